// WaterFlow: the texture offset follows game time times the speeds; an "Over"
// object entering fails the level; a scene without a controller says so once.
#include <gtest/gtest.h>

#include "host/engine/engine.h"
#include "host/kits/mesh_renderer.h"
#include "missions/register.h"
#include "missions/water_flow.h"
#include "tests/missions/contact_world.h"

namespace groundworks {
namespace {

using testing_support::ContactWorld;

// A bare engine: no controller in the scene, frames of 0.1 s.
struct Pond {
  host::Engine engine;
  std::vector<std::string> lines;
  host::SceneObject& water = engine.scene.createObject("Water");
  host::MeshRenderer& renderer = water.addComponent<host::MeshRenderer>();
  WaterFlow& flow = water.addComponent<WaterFlow>();

  Pond() {
    registerMissionKinds(engine.registry);
    engine.log.addSink([this](const host::LogLine& l) { lines.push_back(l.text); });
  }
  void seconds(int tenths) {
    for (int i = 0; i < tenths; ++i) host::runFrame(engine, 0.1);
  }
};

struct OffsetCase {
  bool defaults;  // speeds left as the component sets them
  float u, v;
  int tenths;  // game time since start, in tenths of a second
  host::Vec2 offset;
};

TEST(WaterFlow, TheOffsetIsGameTimeTimesTheSpeeds) {
  const OffsetCase cases[] = {
      {true, 0, 0, 100, {1.0f, -1.0f}},
      {true, 0, 0, 1, {0.01f, -0.01f}},
      {false, 0.5f, 0.25f, 40, {2.0f, 1.0f}},
  };
  for (const OffsetCase& c : cases) {
    SCOPED_TRACE(c.tenths);
    Pond p;
    if (!c.defaults) p.flow.m_SpeedU = c.u, p.flow.m_SpeedV = c.v;
    p.seconds(c.tenths);
    const host::Vec2 got = p.renderer.material().mainTextureOffset();
    EXPECT_NEAR(got.x, c.offset.x, 1e-5);
    EXPECT_NEAR(got.y, c.offset.y, 1e-5);
  }
}

TEST(WaterFlow, AnOverObjectEnteringFailsTheLevel) {
  struct Case {
    const char* tag;
    bool fails;
  } cases[] = {{"Over", true}, {"over", false}, {"Untagged", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    ContactWorld w(4);
    auto& flow = w.add<WaterFlow>("Water");
    host::SceneObject& load = w.engine.scene.createObject("Load");
    load.setTag(c.tag);
    flow.onTriggerEnter(load);
    EXPECT_EQ(w.gm->isOver(), c.fails);
  }
}

TEST(WaterFlow, WithoutAControllerTheFailIsSaidOnce) {
  Pond p;
  host::SceneObject& load = p.engine.scene.createObject("Load");
  load.setTag("Over");
  p.flow.onTriggerEnter(load);
  p.flow.onTriggerEnter(load);
  ASSERT_EQ(p.lines.size(), 1u);
  EXPECT_EQ(p.lines[0], "WaterFlow on \"Water\": the scene has no GameManager; the level cannot fail");
}

}  // namespace
}  // namespace groundworks
