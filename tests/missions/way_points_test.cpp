// WayPoints collects its points; FollowWayPoints drives round them, and
// stays sound on the paths a plain follower would break on: speed 0, one
// point, no points, an index outside the path, a path that is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/content/loader.h"
#include "missions/follow_way_points.h"
#include "missions/way_points.h"
#include "tests/missions/motion_world.h"

namespace groundworks {
namespace {

using testing_support::degreesBetween;
using testing_support::finite;
using testing_support::MotionWorld;

// The WayPoints tests fill or load a path and compare its points by name through names(). The
// FollowWayPoints tests build on PathWorld, which makes a path, its points and a follower named
// Car, and holds the car inactive until go(). A test therefore sets speed, index or rotation speed
// first, calls go(), steps frames and then reads the car's transform and the follower's index.
// Frames last 1/60 s, so the expected positions and angles follow from speed times frame time.
std::vector<std::string> names(const WayPoints& path) {
  std::vector<std::string> out;
  for (const auto& p : path.paht_objs) out.push_back(p ? p->object().name() : "<gone>");
  return out;
}

// The expected order is depth first: A's children come before its sibling B, and the path object
// itself is not a point. Off is inactive, so UnderOff is left out too although its own flag is on.
// B1off is skipped without losing B2 after it.
TEST(WayPoints, FillsItselfWithItsActiveDescendantsInHierarchyOrder) {
  MotionWorld w;
  host::SceneObject& path = w.held("Path");
  auto& points = path.addComponent<WayPoints>();
  host::SceneObject& a = w.engine.scene.createObject("A", &path);
  w.engine.scene.createObject("A1", &a);
  w.engine.scene.createObject("A2", &a);
  host::SceneObject& off = w.held("Off", &path);
  w.engine.scene.createObject("UnderOff", &off);
  host::SceneObject& b = w.engine.scene.createObject("B", &path);
  w.held("B1off", &b);
  w.engine.scene.createObject("B2", &b);
  // The path is held until here because it fills itself on activation; children added later would
  // not be in the list the test expects.
  path.setActive(true);
  EXPECT_EQ(names(points), (std::vector<std::string>{"A", "A1", "A2", "B", "B2"}));
  EXPECT_EQ(points.rayColor, (host::Color{1, 0, 0, 1}));
}

TEST(WayPoints, KeepsAListContentGives) {
  MotionWorld w;
  host::SceneObject& elsewhere = w.engine.scene.createObject("Elsewhere");
  host::SceneObject& path = w.held("Path");
  w.engine.scene.createObject("Child", &path);
  auto& points = path.addComponent<WayPoints>();
  // The list is set before activation, while Child stands ready as an active descendant. If the
  // path filled itself regardless, Child would show up in the names.
  points.paht_objs = {&elsewhere.transform()};
  path.setActive(true);
  EXPECT_EQ(names(points), std::vector<std::string>{"Elsewhere"});
}

TEST(WayPoints, ContentFillsOrKeepsThePointsAndFollowersFindThePath) {
  MotionWorld w;
  host::SceneLoader loader(w.engine.registry, "content");
  std::vector<host::ContentError> errors;
  // Given names P1, a point that belongs to Loop, so its list must come from the reference and not
  // from its own hierarchy. Its rayColor has three numbers, and the alpha expected below is 1.
  auto scene = loader.prepareText(R"json({"objects": [
    {"name": "Loop", "components": [{"kind": "WayPoints"}],
     "children": [{"name": "P0", "position": [0, 0, 5]}, {"name": "P1", "position": [5, 0, 5]}]},
    {"name": "Given", "components": [{"kind": "WayPoints", "fields": {"paht_objs": ["/Loop/P1"], "rayColor": [0, 0, 1]}}]},
    {"name": "Car", "components": [{"kind": "FollowWayPoints",
      "fields": {"pathToFollow": "/Loop", "speed": 4, "rotationSpeed": 2, "currentWayPointID": 1}}]}
  ]})json", "motion.json", errors);
  ASSERT_NE(scene, nullptr) << errors[0].describe();
  ASSERT_TRUE(loader.instantiate(*scene, w.engine.scene, errors));
  auto* loop = w.engine.scene.find("Loop")->getComponent<WayPoints>();
  auto* given = w.engine.scene.find("Given")->getComponent<WayPoints>();
  auto* car = w.engine.scene.find("Car")->getComponent<FollowWayPoints>();
  EXPECT_EQ(names(*loop), (std::vector<std::string>{"P0", "P1"}));
  EXPECT_EQ(names(*given), std::vector<std::string>{"P1"});
  EXPECT_EQ(given->rayColor, (host::Color{0, 0, 1, 1}));
  EXPECT_EQ(car->pathToFollow.get(), loop);
  EXPECT_EQ(car->currentWayPointID, 1);

  // Cleared so that errors[0] below can only come from the second scene, whose follower leaves out
  // pathToFollow.
  errors.clear();
  EXPECT_EQ(loader.prepareText(R"json({"objects": [{"name": "Car", "components": [{"kind": "FollowWayPoints"}]}]})json",
                               "motion.json", errors),
            nullptr)
      << "a follower needs its path";
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0].field, "pathToFollow");
}

// A path of points at the given world positions and a follower at `start`.
struct PathWorld : MotionWorld {
  // Members are initialised in the order they are declared, after the MotionWorld base. Each
  // object must stay above the component that is added to it.
  host::SceneObject& pathObject = held("Path");
  WayPoints& path = pathObject.addComponent<WayPoints>();
  host::SceneObject& car = held("Car");
  FollowWayPoints& follower = car.addComponent<FollowWayPoints>();

  PathWorld(std::vector<host::Vec3> points, host::Vec3 start, float speed) {
    // The points become children before the path is activated, so the path lists them as P0, P1
    // and so on, and an index into `points` is also the follower's way point index. With no points
    // the list stays empty.
    for (std::size_t i = 0; i < points.size(); ++i)
      engine.scene.createObject("P" + std::to_string(i), &pathObject).transform().setPosition(points[i]);
    pathObject.setActive(true);
    car.transform().setPosition(start);
    // The car is still inactive here, so a test can change these fields after construction and
    // before go().
    follower.pathToFollow = &path;
    follower.speed = speed;
  }
  void go() { car.setActive(true); }
  host::Vec3 position() const { return car.transform().position(); }
};

TEST(FollowWayPoints, StepsAtItsSpeedTakesTheNextPointWithinReachAndLoops) {
  PathWorld w({{0, 0, 6}, {6, 0, 6}}, {0, 0, 0}, 6.0f);
  w.go();
  // At speed 6 a frame moves the car 6 / 60 = 0.1, so half a second covers 3 of the 6 units to the
  // first point, and the index is still 0.
  w.seconds(0.5);
  EXPECT_NEAR(w.position().z, 3.0f, 0.01f);
  EXPECT_NEAR(w.position().x, 0.0f, 1e-5f);
  EXPECT_EQ(w.follower.currentWayPointID, 0);
  std::vector<int> visited{0};
  // 240 frames at 0.1 each allow 24 units. The 3 left to the first point and the 6 to the second
  // need at most 9, so the wrap back to index 0 falls well inside the loop.
  for (int i = 0; i < 240; ++i) {
    // Taken before the frame because the index changes during it; the reach is measured from where
    // the car stood when it switched.
    const host::Vec3 before = w.position();
    w.frame();
    if (w.follower.currentWayPointID != visited.back()) {
      visited.push_back(w.follower.currentWayPointID);
      // This is the point just left, not the new target: index 1 now means point 0 was reached,
      // and index 0 means point 1 was.
      const host::Vec3 point = visited.back() == 1 ? host::Vec3(0, 0, 6) : host::Vec3(6, 0, 6);
      EXPECT_LE(glm::distance(before, point), FollowWayPoints::kReachDistance) << "switched within reach";
    }
    const host::Vec3 p = w.position();
    ASSERT_TRUE(p.x >= -1e-4f && p.x <= 6.0001f && p.z >= 0.0f && p.z <= 6.0001f) << "never past a point";
  }
  EXPECT_GE(visited.size(), 3u);
  EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 3), (std::vector<int>{0, 1, 0}))
      << "after the last point, the first";
}

TEST(FollowWayPoints, TurnsTowardsThePointByFrameTimeTimesRotationSpeed) {
  // Speed 0 keeps the car at the origin, so the direction to the point stays the same and only the
  // turning is measured.
  PathWorld w({{10, 0, 0}}, {0, 0, 0}, 0.0f);
  w.follower.rotationSpeed = 6.0f;  // a tenth of the way each 1/60 s frame
  w.go();
  w.frame();
  const host::Quat faceX = host::quatFromEuler({0, 90, 0});
  // The car starts facing forward and the point is 90 degrees to the side. One frame turns it 6 /
  // 60 = 0.1 of that, which is 9 degrees. Later frames take a tenth of what remains, so the angle
  // shrinks towards zero without passing it.
  EXPECT_NEAR(degreesBetween(w.car.transform().rotation(), host::identityQuat()), 9.0f, 0.01f);
  w.seconds(3.0);
  EXPECT_LT(degreesBetween(w.car.transform().rotation(), faceX), 0.01f);
}

TEST(FollowWayPoints, AtSpeedZeroNeverMovesAndAdvancesOnlyWithinReach) {
  struct Case {
    host::Vec3 start;
    int nextPoint;
  };
  // From z 0 the first point is 5 away and the index stays 0. From z 4.2 it is 0.8 away, which
  // counts as reached, so the index becomes 1 although the car cannot move. The next point is
  // about 5 away, so one frame advances one index only.
  for (const Case& c : {Case{{0, 0, 0}, 0}, Case{{0, 0, 4.2f}, 1}}) {
    PathWorld w({{0, 0, 5}, {5, 0, 5}, {5, 0, 0}}, c.start, 0.0f);
    w.go();
    w.frame();
    EXPECT_EQ(w.position(), c.start);
    EXPECT_EQ(w.follower.currentWayPointID, c.nextPoint) << "from z " << c.start.z;
  }
}

TEST(FollowWayPoints, OnAOnePointPathReachesItAndKeepsItsRotationThere) {
  // The point is 5 units away (3, 4, 5), so speed 10 arrives after about 0.5 s and the rest of the
  // 2 s is spent standing on it. The next index after 0 wraps to 0 again.
  PathWorld w({{3, 0, 4}}, {0, 0, 0}, 10.0f);
  w.follower.rotationSpeed = 30.0f;
  w.go();
  w.seconds(2.0);
  // The comparison is exact: the last step must end on the point, neither short of it nor swinging
  // about it.
  EXPECT_EQ(w.position(), host::Vec3(3, 0, 4));
  EXPECT_EQ(w.follower.currentWayPointID, 0);
  const host::Quat facing = w.car.transform().rotation();
  ASSERT_TRUE(finite(facing));
  // Facing the point it came to: along (3, 0, 4).
  EXPECT_NEAR(glm::dot(facing * host::kForward, glm::normalize(host::Vec3(3, 0, 4))), 1.0f, 1e-3f);
  w.seconds(1.0);
  // On the point the direction to it has no length, so no rotation can be derived from it. Exact
  // equality shows that the old rotation is kept.
  EXPECT_EQ(w.car.transform().rotation(), facing);
}

TEST(FollowWayPoints, APointStraightAboveIsFacedWithoutNaN) {
  // The direction to this point is parallel to the up axis, the case in which a look rotation
  // built from forward and up has no defined sideways axis.
  PathWorld w({{0, 10, 0}}, {0, 0, 0}, 1.0f);
  w.go();
  w.seconds(1.0);
  ASSERT_TRUE(finite(w.car.transform().rotation()));
  ASSERT_TRUE(finite(w.position()));
  // Speed 1 for 1 s gives a height of 1; the 0.02 tolerance leaves room for one frame's step of
  // 1/60.
  EXPECT_NEAR(w.position().y, 1.0f, 0.02f);
  EXPECT_GT(glm::dot(w.car.transform().forward(), host::kUp), 0.99f) << "pitched up towards it";
}

TEST(FollowWayPoints, AnIndexOutsideThePathStartsAgainAtTheFirstPoint) {
  // With three points the valid indices are 0 to 2, so 3 is just past the end, 7 is far past it
  // and -1 lies before the start.
  for (int index : {3, 7, -1}) {
    PathWorld w({{0, 0, 5}, {5, 0, 5}, {5, 0, 0}}, {0, 0, 0}, 6.0f);
    w.follower.currentWayPointID = index;
    w.go();
    w.frame();
    EXPECT_EQ(w.follower.currentWayPointID, 0) << index;
    // The 0.1 moved is a full frame at speed 6, so the index is corrected and the step taken in
    // the same frame. Nothing is logged, unlike a path with no points.
    EXPECT_NEAR(w.position().z, 0.1f, 1e-4f) << "heading for point 0 from index " << index;
    EXPECT_TRUE(w.lines.empty());
  }
}

TEST(FollowWayPoints, NothingToFollowStandsStillAndLogsOnce) {
  struct Case {
    const char* name;
    const char* line;
  };
  const Case cases[] = {{"empty", "FollowWayPoints on Car: the path has no points"},
                        {"noPath", "FollowWayPoints on Car: no path to follow"},
                        {"pointGone", "FollowWayPoints on Car: point 0 of the path is gone"}};
  for (const Case& c : cases) {
    const std::string name = c.name;
    PathWorld w(name == "empty" ? std::vector<host::Vec3>{} : std::vector<host::Vec3>{{0, 0, 5}},
                {1, 0, 1}, 5.0f);
    // Only the component is destroyed and its object stays, so the follower's reference no longer
    // finds a path. The next case keeps the path but destroys its one point, leaving an entry in
    // the list that leads nowhere.
    if (name == "noPath") w.engine.scene.destroy(w.path);
    if (name == "pointGone") w.engine.scene.destroy(*w.pathObject.child(0));
    w.frame();
    w.go();
    w.frames(10);
    EXPECT_EQ(w.position(), host::Vec3(1, 0, 1)) << name;
    EXPECT_EQ(w.car.transform().rotation(), host::identityQuat()) << name;
    EXPECT_EQ(w.count(c.line), 1) << name;
    // One line in total over ten frames: the message is not repeated, and no other case's message
    // appears beside it.
    EXPECT_EQ(w.lines.size(), 1u) << name;
  }
}

}  // namespace
}  // namespace groundworks
