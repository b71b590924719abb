// The lifecycle order, recorded hook by hook.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/host/scene/recorder.h"

namespace host {
namespace {

using testing_support::addRecorder;
using testing_support::Journal;
using testing_support::Recorder;
using ::testing::ElementsAre;

// The frame order test counts 0.02 s as one fixed step. 1/60 s is shorter, so a first frame has no
// fixed step and the second, at 0.033 s in total, has one. That is why later frames are compared
// without their "fixed" entries.
constexpr double kFrame = 1.0 / 60.0;

// Keeps only the entries of one hook, to compare orders across objects.
Journal only(const Journal& j, const std::string& hook) {
  Journal out;
  // An entry is an id, a dot and the hook, so the match is on the ending: "start" takes "P.start".
  // The size test comes first because the compare offset is unsigned and would wrap for a shorter
  // entry.
  for (const auto& e : j)
    if (e.size() > hook.size() && e.compare(e.size() - hook.size(), hook.size(), hook) == 0)
      out.push_back(e);
  return out;
}

// The complement of only(): drops what that one keeps and leaves the rest in order.
Journal without(const Journal& j, const std::string& hook) {
  Journal out;
  for (const auto& e : j)
    if (!(e.size() > hook.size() && e.compare(e.size() - hook.size(), hook.size(), hook) == 0))
      out.push_back(e);
  return out;
}

// Deferred objects hold back awake and enable until releaseLifecycle(), so SetUp can put a
// recorder on the whole tree first and a test can still change it before the release. The members
// must stay in this order, since a parent has to exist before its children.
struct LifecycleTest : ::testing::Test {
  Engine engine;
  Journal j;
  // parent -> (child -> grandchild), second child
  SceneObject& parent = engine.scene.createDeferred("Parent");
  SceneObject& child = engine.scene.createDeferred("Child", &parent);
  SceneObject& grandchild = engine.scene.createDeferred("Grandchild", &child);
  SceneObject& second = engine.scene.createDeferred("Second", &parent);

  void SetUp() override {
    addRecorder(parent, j, "P");
    addRecorder(child, j, "C");
    addRecorder(grandchild, j, "G");
    addRecorder(second, j, "S");
  }
};

TEST_F(LifecycleTest, ParentsFirstOnTheWayUpChildrenFirstOnTheWayDown) {
  engine.scene.releaseLifecycle(parent);
  // The walk is depth first, and a component is enabled right after its own awake. G therefore
  // comes before S: the child's subtree is finished before its sibling begins.
  EXPECT_THAT(j, ElementsAre("P.awake", "P.enable", "C.awake", "C.enable", "G.awake",
                             "G.enable", "S.awake", "S.enable"));
  j.clear();
  runFrame(engine, kFrame);
  EXPECT_THAT(only(j, "start"), ElementsAre("P.start", "C.start", "G.start", "S.start"));
  // start() comes before any update of the same frame.
  EXPECT_EQ(j.front(), "P.start");
  j.clear();

  parent.setActive(false);
  // The exact reverse of the enable order.
  EXPECT_THAT(j, ElementsAre("S.disable", "G.disable", "C.disable", "P.disable"));
  j.clear();

  parent.setActive(true);
  EXPECT_THAT(j, ElementsAre("P.enable", "C.enable", "G.enable", "S.enable"))
      << "awake and start happen once only";
  j.clear();

  engine.scene.destroy(parent);
  EXPECT_TRUE(j.empty()) << "destroy waits for the end of the frame";
  runFrame(engine, kFrame);
  // The parent is active again, so this frame logs other hooks too; the filter leaves just the
  // destroys.
  EXPECT_THAT(only(j, "destroy"),
              ElementsAre("S.destroy", "G.destroy", "C.destroy", "P.destroy"));
  EXPECT_EQ(engine.scene.roots().size(), 0u);
}

TEST_F(LifecycleTest, FrameOrderWithinOneFrame) {
  engine.scene.releaseLifecycle(parent);
  runFrame(engine, kFrame);  // starts
  j.clear();
  runFrame(engine, 0.02);    // exactly one fixed step
  // Four recorders times one step. With the first frame's 0.0167 s the total is 0.0367 s, still
  // short of a second step at 0.04.
  EXPECT_THAT(only(j, "fixed").size(), 4u);
  // Fixed steps come before update, update before late update.
  const auto pos = [&](const std::string& e) { return std::find(j.begin(), j.end(), e) - j.begin(); };
  // Compares the last object of one phase with the first of the next, so a walk that ran all hooks
  // object by object would fail.
  EXPECT_LT(pos("S.fixed"), pos("P.update"));
  EXPECT_LT(pos("S.update"), pos("P.late"));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForTheirFirstActivationToAwake) {
  // Done before the release, so the child has never been awake. The grandchild is held back with
  // it although its own flag is untouched.
  child.setActive(false);
  engine.scene.releaseLifecycle(parent);
  EXPECT_THAT(j, ElementsAre("P.awake", "P.enable", "S.awake", "S.enable"));
  j.clear();
  runFrame(engine, kFrame);
  j.clear();
  child.setActive(true);
  EXPECT_THAT(j, ElementsAre("C.awake", "C.enable", "G.awake", "G.enable"));
  j.clear();
  runFrame(engine, kFrame);
  EXPECT_THAT(only(j, "start"), ElementsAre("C.start", "G.start"));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotEnableOrStart) {
  // Only the component is off; its object stays active, so awake still runs and the children are
  // not affected.
  parent.getComponent<Recorder>()->setEnabled(false);
  engine.scene.releaseLifecycle(parent);
  EXPECT_EQ(j.front(), "P.awake");
  // C.awake directly after P.awake shows that no P.enable came between them.
  EXPECT_EQ(j[1], "C.awake");
  runFrame(engine, kFrame);
  EXPECT_EQ(std::count(j.begin(), j.end(), "P.start"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "P.update"), 0);
  j.clear();
  parent.getComponent<Recorder>()->setEnabled(true);
  // Enabling calls the hook inside setEnabled(), while start waits for the next frame.
  EXPECT_THAT(j, ElementsAre("P.enable"));
  runFrame(engine, kFrame);
  EXPECT_EQ(std::count(j.begin(), j.end(), "P.start"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "P.update"), 1);
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
  Engine engine;
  Journal j;
  SceneObject& spawner = engine.scene.createObject("Spawner");
  Recorder& r = addRecorder(spawner, j, "A");
  // Keeps the action from spawning another object in each later frame.
  bool spawned = false;
  r.onUpdateDo = [&](Recorder& self) {
    if (spawned) return;
    spawned = true;
    SceneObject& o = self.scene().createObject("New");
    addRecorder(o, j, "B");
  };
  runFrame(engine, kFrame);
  // B awakes and is enabled inside addRecorder(), in the middle of A's update. It has not started
  // yet, so this frame's late update passes it by.
  EXPECT_THAT(j, ElementsAre("A.awake", "A.enable", "A.start", "A.update", "B.awake",
                             "B.enable", "A.late"));
  j.clear();
  runFrame(engine, kFrame);
  EXPECT_THAT(without(j, "fixed"), ElementsAre("B.start", "A.update", "B.update", "A.late", "B.late"));
}

TEST(Lifecycle, DestroyDuringUpdateRunsAtTheEndOfTheFrameAndKillsRefs) {
  Engine engine;
  Journal j;
  SceneObject& a = engine.scene.createObject("A");
  SceneObject& b = engine.scene.createObject("B");
  Recorder& ra = addRecorder(a, j, "A");
  addRecorder(b, j, "B");
  // Taken while b is alive: after the destroying frame the plain reference b is dangling and only
  // these can be asked.
  Ref<SceneObject> refB(&b);
  Ref<Component> refComp(b.getComponent<Recorder>());
  runFrame(engine, kFrame);
  ra.onUpdateDo = [&](Recorder& self) { self.scene().destroy(b); };
  j.clear();
  runFrame(engine, kFrame);
  // B still updates and late-updates in the frame it was destroyed in.
  EXPECT_THAT(without(j, "fixed"), ElementsAre("A.update", "B.update", "A.late", "B.late", "B.disable",
                             "B.destroy"));
  EXPECT_FALSE(refB);
  EXPECT_FALSE(refComp);
  j.clear();
  // The action captures b by reference and would hand a destroyed object to destroy() in the next
  // frame.
  ra.onUpdateDo = nullptr;
  runFrame(engine, kFrame);
  EXPECT_THAT(without(j, "fixed"), ElementsAre("A.update", "A.late"));
}

TEST(Lifecycle, DeactivationDuringUpdateStopsLaterHooksAtOnce) {
  Engine engine;
  Journal j;
  SceneObject& a = engine.scene.createObject("A");
  SceneObject& b = engine.scene.createObject("B");
  Recorder& ra = addRecorder(a, j, "A");
  addRecorder(b, j, "B");
  runFrame(engine, kFrame);
  // A updates before B, so B loses both its update and its late update in this very frame. Its
  // disable hook runs inside setActive().
  ra.onUpdateDo = [&](Recorder&) { b.setActive(false); };
  j.clear();
  runFrame(engine, kFrame);
  EXPECT_THAT(without(j, "fixed"), ElementsAre("A.update", "B.disable", "A.late"));
}

TEST(Lifecycle, AwakeMayDeactivateItsOwnObject) {
  Engine engine;
  Journal j;
  SceneObject& a = engine.scene.createDeferred("A");
  SceneObject& child = engine.scene.createDeferred("Child", &a);
  Recorder& r = addRecorder(a, j, "A");
  addRecorder(child, j, "C");
  // Runs between A's awake and its enable. A is never enabled, so no disable follows either, and
  // the child does not awake.
  r.onAwakeDo = [](Recorder& self) { self.object().setActive(false); };
  engine.scene.releaseLifecycle(a);
  EXPECT_THAT(j, ElementsAre("A.awake"));
  EXPECT_FALSE(a.activeInHierarchy());
  EXPECT_FALSE(child.activeInHierarchy());
}

TEST(Lifecycle, TimedDestroyWaitsForGameTime) {
  Engine engine;
  SceneObject& a = engine.scene.createObject("A");
  Ref<SceneObject> ref(&a);
  engine.scene.destroy(a, 0.5f);
  // 29 frames make 0.483 s and 31 make 0.517 s. The 30th is not tested on its own, because its sum
  // may round to either side of 0.5.
  for (int i = 0; i < 29; ++i) runFrame(engine, kFrame);
  EXPECT_TRUE(ref);
  for (int i = 0; i < 2; ++i) runFrame(engine, kFrame);
  EXPECT_FALSE(ref);
}

class NoHooks : public Component {};
class OnlyUpdate : public Component {
 public:
  int n = 0;
  void update() override { ++n; }
};
class DerivedUpdate : public OnlyUpdate {};

TEST(Lifecycle, OnlyKindsThatDefineAHookAreDispatched) {
  // The mask is known at compile time and has a bit for an overridden hook, whether the override
  // sits in the class or in its base.
  static_assert(hookMaskOf<NoHooks>() == 0);
  static_assert(hookMaskOf<OnlyUpdate>() == kHookUpdate);
  static_assert(hookMaskOf<DerivedUpdate>() == kHookUpdate, "an inherited override counts");
  Engine engine;
  SceneObject& o = engine.scene.createObject("O");
  o.addComponent<NoHooks>();
  auto& d = o.addComponent<DerivedUpdate>();
  runFrame(engine, kFrame);
  runFrame(engine, kFrame);
  EXPECT_EQ(d.n, 2);
}

}  // namespace
}  // namespace host
