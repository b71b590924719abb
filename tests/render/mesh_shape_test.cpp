// Mesh shapes named in content: the names and parameters that parse, their
// normal form (one mesh for one shape however it is written), and the faults
// a scene file is refused for, with the place named.
#include "host/kits/mesh_shape.h"

#include <gtest/gtest.h>

#include "host/content/loader.h"
#include "host/engine/engine.h"
#include "host/kits/mesh_renderer.h"
#include "host/kits/register.h"

namespace host {
namespace {

// Holds the parser of mesh names to its rules: an accepted text has one normal form which reads
// back as the same shape, and a refused one gives a reason and leaves the caller's shape alone.
// Tables pair each text with the normal form or the part of the message expected. Further tests
// compare the parser with the table of shape kinds and with the older primitive names. The last
// goes the whole way through a scene: kinds are registered, the text is prepared, and only then
// are its objects made.
struct Good {
  const char* text;
  const char* normal;
};

TEST(MeshShape, NamesParseToTheirNormalForm) {
  // The normal form writes out each parameter, defaults included, in the kind's own order:
  // "roundedBox(segments=2, radius=0)" comes back with radius first. A track loop of length 0.8
  // and radius 0.4 is the shortest that fits, its two ends taking 2·0.4.
  const Good cases[] = {
      {"box", "box"},
      {"  box ", "box"},
      {"box()", "box"},
      {"cylinder", "cylinder(segments=24)"},
      {"cylinder(segments=8)", "cylinder(segments=8)"},
      {"cylinder( segments = 8 )", "cylinder(segments=8)"},
      {"cone(segments=3)", "cone(segments=3)"},
      {"roundedBox(radius=0.1)", "roundedBox(radius=0.1, segments=3)"},
      {"roundedBox(segments=2, radius=0)", "roundedBox(radius=0, segments=2)"},
      {"ring(inner=0.35, segments=32)", "ring(inner=0.35, segments=32)"},
      {"tyre(rim=0.5, width=0.4)", "tyre(width=0.4, tread=24, rim=0.5)"},
      {"tyre(tread=0)", "tyre(width=0.35, tread=0, rim=0.6)"},
      {"trackLoop(length=3.6, radius=0.4, links=44)",
       "trackLoop(length=3.6, radius=0.4, links=44, width=0.6, rollers=4)"},
      {"trackLoop(length=0.8, radius=0.4)", "trackLoop(length=0.8, radius=0.4, links=44, width=0.6, rollers=4)"},
      {"lattice(sections=3)", "lattice(sections=3, chord=0.08, brace=0.04)"},
      {"bucket(teeth=0)", "bucket(teeth=0, wall=0.04)"},
      {"sprocket(teeth=12)", "sprocket(teeth=12, width=0.2)"},
      {"wedge", "wedge"},
      {"hemisphere", "hemisphere(segments=24)"},
  };
  for (const Good& c : cases) {
    MeshShape s;
    std::string error;
    ASSERT_TRUE(parseMeshShape(c.text, s, error)) << c.text << ": " << error;
    EXPECT_EQ(s.normalName(), c.normal) << c.text;
    // The normal form reads back as the same shape.
    MeshShape again;
    // Fails if the normal form drops a parameter or prints a number too coarsely to read back
    // equal.
    ASSERT_TRUE(parseMeshShape(s.normalName(), again, error)) << s.normalName() << ": " << error;
    EXPECT_EQ(again, s) << c.text;
  }
}

TEST(MeshShape, ParametersAreReadByName) {
  MeshShape s;
  std::string error;
  ASSERT_TRUE(parseMeshShape("tyre(width=0.4, tread=20)", s, error)) << error;
  EXPECT_EQ(s.kind, ShapeKind::Tyre);
  EXPECT_FLOAT_EQ(s.param("width"), 0.4f);
  EXPECT_EQ(s.count("tread"), 20);
  EXPECT_FLOAT_EQ(s.param("rim"), 0.6f);  // its default
  // A name the kind does not have reads as 0 without a fault, so a misspelt name in calling code
  // looks like a real zero.
  EXPECT_EQ(s.param("segments"), 0.0f);  // not a tyre's
}

struct Bad {
  const char* text;
  const char* says;  // part of the message
};

TEST(MeshShape, FaultsAreRefusedWithTheReason) {
  // Some messages follow from how the text is split. Without a comma, "0.4 tread=20" is taken
  // whole as the width and is no number. The track loop's length of 0.7 fails against its radius,
  // since two ends of 0.4 need 0.8.
  const Bad cases[] = {
      {"", "no mesh named"},
      {"teapot", "unknown mesh \"teapot\""},
      {"Box", "unknown mesh \"Box\""},
      {"cylinder(segments=24", "missing \")\""},
      {"cylinder(segments=24))", "unexpected parenthesis"},
      {"cylinder(segments=24) x", "missing \")\""},
      {"box(size=2)", "box takes no parameters"},
      {"cylinder(sides=8)", "cylinder: no parameter \"sides\"; it takes segments"},
      {"cylinder(segments)", "expected name=value"},
      {"cylinder(segments=)", "segments= is not a number"},
      {"cylinder(segments=eight)", "segments=eight is not a number"},
      {"cylinder(segments=8m)", "segments=8m is not a number"},
      {"cylinder(segments=nan)", "is not a number"},
      {"cylinder(segments=2)", "segments=2 is out of range 3..64"},
      {"cylinder(segments=65)", "out of range 3..64"},
      {"cylinder(segments=7.5)", "must be a whole number"},
      {"cylinder(segments=8, segments=9)", "\"segments\" given twice"},
      {"cylinder(segments=8,)", "nothing after the last \",\""},
      {"ring(inner=0.5)", "inner=0.5 is out of range 0..0.49"},
      {"roundedBox(radius=-0.1)", "out of range"},
      {"tyre(width=0.4 tread=20)", "is not a number"},
      {"trackLoop(length=0.7, radius=0.4)", "shorter than its two ends"},
  };
  for (const Bad& c : cases) {
    // Starts as a sphere, which no row names, so anything written before the refusal would show in
    // the comparison below.
    MeshShape s = defaultMeshShape(ShapeKind::Sphere);
    std::string error;
    EXPECT_FALSE(parseMeshShape(c.text, s, error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " said: " << error;
    EXPECT_EQ(s, defaultMeshShape(ShapeKind::Sphere)) << c.text << " changed the shape it was refused for";
  }
}

TEST(MeshShape, EveryKindsDefaultsLieInItsRanges) {
  for (const ShapeKindInfo& k : meshShapeKinds()) {
    // Compares addresses: the lookup must return the table's own entry for the kind, which fails
    // if two entries share a kind or are out of place.
    EXPECT_EQ(&meshShapeInfo(k.kind), &k) << k.name;
    EXPECT_LE(k.params.size(), kMaxShapeParams) << k.name;
    for (const ShapeParam& p : k.params) {
      // A default outside its range would give a shape that its own normal form could not be
      // parsed back into.
      EXPECT_LE(p.min, p.fallback) << k.name << "." << p.name;
      EXPECT_LE(p.fallback, p.max) << k.name << "." << p.name;
    }
    MeshShape s;
    std::string error;
    // The bare name must parse too, so the defaults also have to agree with each other, as a track
    // loop's length and radius must.
    EXPECT_TRUE(parseMeshShape(k.name, s, error)) << k.name << ": " << error;
    EXPECT_EQ(s, defaultMeshShape(k.kind)) << k.name;
  }
}

TEST(MeshShape, TheOldPrimitiveNamesKeepTheirPrimitives) {
  const std::pair<const char*, PrimitiveMesh> cases[] = {
      {"box", PrimitiveMesh::Box},         {"cylinder", PrimitiveMesh::Cylinder},
      {"sphere", PrimitiveMesh::Sphere},   {"capsule", PrimitiveMesh::Capsule},
      {"plane", PrimitiveMesh::Plane},     {"cone", PrimitiveMesh::Cone},
      {"cylinder(segments=6)", PrimitiveMesh::Cylinder}};
  // A primitive carries no parameters, so a cylinder of six segments still maps to the plain
  // Cylinder.
  for (const auto& [name, primitive] : cases) {
    PrimitiveMesh p = PrimitiveMesh::Plane;
    EXPECT_TRUE(primitiveMeshFromName(name, p)) << name;
    EXPECT_EQ(p, primitive) << name;
  }
  PrimitiveMesh p;
  // A shape without a primitive is reported by the return value; p is not read afterwards.
  EXPECT_FALSE(primitiveMeshFromName("wedge", p));
}

// A scene file with a faulty mesh name is refused when it is read, and the
// fault says which file, object, component and field.
TEST(MeshShape, ASceneFileWithABadShapeIsRefusedAtLoad) {
  Engine engine;
  // The loader works from this registry, so the kinds go in before any scene text is read.
  registerKitKinds(engine.registry);
  SceneLoader loader(engine.registry, GW_RENDER_TEST_DIR "/content");
  std::vector<ContentError> errors;
  const char* scene = R"json({"objects": [
    {"name": "Loader", "children": [
      {"name": "Wheel", "components": [{"kind": "MeshRenderer", "fields": {"mesh": "tyre(width=0.4)"}}]},
      {"name": "Tyre", "components": [{"kind": "MeshRenderer", "fields": {"mesh": "tyre(width=2)"}}]}]}]})json";
  // One bad field refuses the whole scene, though the wheel beside it is sound, and the single
  // error expected below shows that the wheel raised none.
  EXPECT_EQ(loader.prepareText(scene, "shapes.json", errors), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "shapes.json");
  // The path joins the names from the top object down, which tells apart objects of one name under
  // different parents.
  EXPECT_EQ(errors[0].objectPath, "Loader/Tyre");
  EXPECT_EQ(errors[0].component, "MeshRenderer");
  EXPECT_EQ(errors[0].field, "mesh");
  EXPECT_NE(errors[0].message.find("width=2 is out of range"), std::string::npos) << errors[0].describe();
  EXPECT_GT(errors[0].line, 0) << "the line of the value";

  // The same list is used again, and the message below prints its first entry, which would
  // otherwise be the old fault.
  errors.clear();
  auto good = loader.prepareText(
      R"json({"objects": [{"name": "Wheel", "components": [{"kind": "MeshRenderer", "fields": {"mesh": "tyre(width=0.4)"}}]}]})json",
      "shapes.json", errors);
  ASSERT_NE(good, nullptr) << (errors.empty() ? "" : errors[0].describe());
  // Preparing only reads and checks the text; the objects enter the scene here, so the lookup that
  // follows depends on this step.
  ASSERT_TRUE(loader.instantiate(*good, engine.scene, errors));
  const MeshRenderer* r = engine.scene.find("Wheel")->getComponent<MeshRenderer>();
  EXPECT_EQ(r->shapeName(), "tyre(width=0.4, tread=24, rim=0.6)");
  // A tyre has no primitive of its own, so code that can work only with primitives is given a box.
  EXPECT_EQ(r->primitive(), PrimitiveMesh::Box) << "colliders made after a tyre get a box";
}

}  // namespace
}  // namespace host
