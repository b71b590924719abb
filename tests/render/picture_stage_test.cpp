// The stage of a model's picture: what of the model is copied, and a camera
// that has every mesh in view and the model filling a good part of it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/engine/engine.h"
#include "host/kits/camera.h"
#include "host/kits/mesh_renderer.h"
#include "render/picture_stage.h"

namespace render {
namespace {

// Builds a small model in one engine, has stagePicture() copy it into the scene of a second, and
// checks the copies and the camera by arithmetic, with nothing drawn. The model's root is switched
// off before parts are hung under it, so its renderers stay asleep while the copies wake. The
// copies are gathered by walking the picture's scene, and the tests rely on the order of that
// walk.
struct Model {
  host::Engine engine;
  // Made from the engine's scene, so engine must stay declared above it: members are initialised
  // in that order.
  host::SceneObject& root = engine.scene.createObject("Loader");
  Model() { root.setActive(false); }  // kept switched off, as in a menu
  host::SceneObject& part(const char* name, host::SceneObject& parent, const char* mesh, host::Vec3 at,
                          host::Vec3 scale, host::Color colour) {
    host::SceneObject& o = engine.scene.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(scale);
    auto& r = o.addComponent<host::MeshRenderer>();
    // Only sets the fields. A renderer turns them into its shape and material when it wakes, which
    // here happens in the copy.
    r.mesh = mesh;
    r.color = colour;
    return o;
  }
};

std::vector<host::MeshRenderer*> renderers(const host::Scene& scene) {
  std::vector<host::MeshRenderer*> out;
  scene.visit([&](host::SceneObject& o) {
    for (host::MeshRenderer* r : o.getComponents<host::MeshRenderer>()) out.push_back(r);
  });
  return out;
}

TEST(PictureStage, CopiesTheShownMeshesAwakeAndLeavesTheModelAsItWas) {
  Model m;
  host::SceneObject& body = m.part("Body", m.root, "box", {0, 1, 0}, {2, 1, 3}, {1, 0.8f, 0.1f, 1});
  host::SceneObject& arm = m.part("Arm", body, "cylinder(segments=8)", {0, 1, 1}, {0.3f, 1, 0.3f}, {0.2f, 0.2f, 0.2f, 1});
  m.part("Spare", m.root, "sphere", {4, 0, 0}, {1, 1, 1}, {1, 0, 0, 1}).setActive(false);
  host::Engine picture;
  ASSERT_TRUE(stagePicture(m.root, picture.scene, 1.5f));
  const auto copies = renderers(picture.scene);
  ASSERT_EQ(copies.size(), 2u) << "the switched-off spare stays out";
  EXPECT_EQ(copies[0]->object().path(), "Loader/Body");
  EXPECT_EQ(copies[0]->material().color, (host::Color{1, 0.8f, 0.1f, 1})) << "awake: the colour became its material";
  EXPECT_NE(copies[1]->shapeName(), "box") << "the cylinder's own mesh, read when it woke";
  // The arm's place passes through its parent's scale and position: (0, 1, 1) times (2, 1, 3) is
  // (0, 1, 3), and adding (0, 1, 0) gives (0, 2, 3).
  EXPECT_EQ(copies[1]->object().transform().position(), host::Vec3(0, 2, 3));
  EXPECT_FALSE(m.root.activeSelf());
  // Its mesh field names a cylinder, so "box" here is the shape held before waking.
  EXPECT_EQ(arm.getComponent<host::MeshRenderer>()->shapeName(), "box") << "the model's own renderer never woke";
}

TEST(PictureStage, TheCameraSeesEveryMeshAndTheModelFillsThePicture) {
  const float aspects[] = {1.45f, 0.8f, 2.2f};
  for (float aspect : aspects) {
    SCOPED_TRACE(aspect);
    Model m;
    m.part("Tracks", m.root, "box", {0, 0.5f, 0}, {2.4f, 1, 4}, {0.1f, 0.1f, 0.1f, 1});
    m.part("Boom", m.root, "box", {0, 2.5f, 3}, {0.4f, 0.4f, 5}, {1, 0.8f, 0.1f, 1});
    host::Engine picture;
    ASSERT_TRUE(stagePicture(m.root, picture.scene, aspect));
    const host::Camera* camera = host::Camera::main(picture.scene);
    ASSERT_NE(camera, nullptr);
    const host::Transform& eye = camera->transform();
    // Half the picture's height at one metre from the eye; times the aspect, half its width.
    const float t = std::tan(glm::radians(camera->fieldOfView * 0.5f));
    float reach = 0.0f;
    for (const host::MeshRenderer* r : renderers(picture.scene))
      for (int k = 0; k < 8; ++k) {
        // The three bits of k choose the sides of a unit box: 5 gives (0.5, -0.5, 0.5).
        const host::Vec3 corner((k & 1) ? 0.5f : -0.5f, (k & 2) ? 0.5f : -0.5f, (k & 4) ? 0.5f : -0.5f);
        const host::Vec3 d = r->transform().transformPoint(corner) - eye.position();
        const float z = glm::dot(d, eye.forward());
        // Stops the test before the division by z below, which would mean nothing for a corner
        // beside or behind the eye.
        ASSERT_GT(z, camera->nearClipPlane);
        // Scaled so that the picture's edges lie at -1 and 1 on both axes, whatever the aspect.
        const float x = glm::dot(d, eye.right()) / z / (t * aspect), y = glm::dot(d, eye.up()) / z / t;
        EXPECT_LE(std::abs(x), 1.0f);
        EXPECT_LE(std::abs(y), 1.0f);
        reach = std::max({reach, std::abs(x), std::abs(y)});
      }
    // Takes the farthest corner on either axis, since a long model fills a narrow picture in one
    // direction only.
    EXPECT_GT(reach, 0.55f) << "the model is not lost in the middle of the picture";
    // The camera looks towards -Z, so it stands on the model's +Z side.
    EXPECT_GT(glm::dot(eye.forward(), host::Vec3(0, 0, -1)), 0.3f) << "seen from its front (+Z)";
    EXPECT_LT(eye.forward().y, -0.2f) << "seen from above";
  }
}

TEST(PictureStage, AModelWithoutMeshesGivesNoPicture) {
  Model m;
  // An object with no renderer, so the model has a part but no mesh to frame.
  m.engine.scene.createObject("Pivot", &m.root);
  host::Engine picture;
  EXPECT_FALSE(stagePicture(m.root, picture.scene, 1.5f));
}

}  // namespace
}  // namespace render
