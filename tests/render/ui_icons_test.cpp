// The vector icons: every name has a picture inside its unit square, fills
// the draw list can fill (convex, clockwise on screen), pictures that differ,
// and arrows that point the way they are named.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "render/ui_icons.h"

namespace render {
namespace {

using host::IconKind;
using host::Vec2;

// Twice the signed area; positive is clockwise with y down.
float turning(const std::vector<Vec2>& p, std::size_t i) {
  // The cross product of two neighbouring edges, with the indices wrapping so the last corners use
  // the first points again. For (0,0), (1,0), (1,1) it is 1 * 1 - 0 * 0 = 1, a right turn on
  // screen.
  const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
  return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

TEST(UiIcons, EveryIconIsDrawnInsideItsSquareWithFillsTheDrawListCanFill) {
  const auto names = host::iconNames();
  for (std::size_t k = 0; k < names.size(); ++k) {
    SCOPED_TRACE(std::string(names[k]));
    // The position in the name list is used as the enum's value, so the names and IconKind must
    // keep the same order.
    const auto& paths = iconPaths(static_cast<IconKind>(k));
    ASSERT_FALSE(paths.empty());
    for (const IconPath& p : paths) {
      const float reach = p.fill ? 0.0f : p.width * 0.5f;
      for (Vec2 v : p.points) {
        EXPECT_LE(std::abs(v.x) + reach, 0.5f + 1e-4f) << v.x << ", " << v.y;
        EXPECT_LE(std::abs(v.y) + reach, 0.5f + 1e-4f) << v.x << ", " << v.y;
      }
      if (!p.fill) {
        EXPECT_GE(p.points.size(), 2u);
        EXPECT_GT(p.width, 0.0f);
        // Strokes may bend either way; only fills go on to the convexity check.
        continue;
      }
      ASSERT_GE(p.points.size(), 3u);
      // Every corner is tested, including those across the closing edge. The small negative limit
      // lets straight runs of points and rounding errors through.
      for (std::size_t i = 0; i < p.points.size(); ++i)
        EXPECT_GE(turning(p.points, i), -1e-6f) << "a fill turns left (concave or counter-clockwise) at point " << i;
    }
  }
}

TEST(UiIcons, NoTwoNamesShareAPicture) {
  std::set<std::vector<float>> seen;
  for (std::size_t k = 0; k < host::iconNames().size(); ++k) {
    // The picture as a flat list: x and y in thousandths, then whether the path is filled, for
    // each point. Stroke width is left out, so icons that differ only in width count as the same
    // picture.
    std::vector<float> key;
    for (const IconPath& p : iconPaths(static_cast<IconKind>(k)))
      for (Vec2 v : p.points) key.insert(key.end(), {std::round(v.x * 1000), std::round(v.y * 1000), p.fill ? 1.0f : 0.0f});
    EXPECT_TRUE(seen.insert(key).second) << host::iconNames()[k] << " looks like an earlier icon";
  }
}

TEST(UiIcons, ArrowsPointTheWayTheyAreNamed) {
  // The head is the filled piece; with y down, up is negative y.
  const struct {
    IconKind kind;
    Vec2 way;
  } arrows[] = {{IconKind::ArrowLeft, {-1, 0}}, {IconKind::ArrowRight, {1, 0}},
                {IconKind::ArrowUp, {0, -1}}, {IconKind::ArrowDown, {0, 1}}};
  for (const auto& a : arrows) {
    SCOPED_TRACE(host::iconNames()[static_cast<std::size_t>(a.kind)]);
    // The average of the filled points stands for the arrow's head; the stroked paths are skipped
    // so that they don't pull it towards the middle.
    Vec2 head(0.0f);
    int n = 0;
    for (const IconPath& p : iconPaths(a.kind))
      if (p.fill)
        for (Vec2 v : p.points) head += v, ++n;
    // Without a filled path there would be no points, and the average below would divide by zero.
    ASSERT_GT(n, 0);
    head /= static_cast<float>(n);
    // The directions are unit vectors, so the dot product is how far the head lies from the centre
    // that way. A head centred at (-0.25, 0) scores 0.25 for left and -0.25 for right.
    EXPECT_GT(glm::dot(head, a.way), 0.15f);
  }
}

TEST(UiIcons, SceneFilesNameOnlyKnownIconsAndShapes) {
  std::string why;
  EXPECT_TRUE(host::checkIconName("pause", why));
  EXPECT_TRUE(host::checkIconName("arrow-left", why));
  EXPECT_FALSE(host::checkIconName("paws", why));
  EXPECT_NE(why.find("unknown icon \"paws\" (pause, play, help"), std::string::npos) << why;
  EXPECT_TRUE(host::checkImageShape("rounded", why));
  EXPECT_FALSE(host::checkImageShape("Circle", why));
  // The comparison is exact, so the message must replace the earlier icon error in the same
  // string, not be added to it. Shape names are case-sensitive.
  EXPECT_EQ(why, "unknown image shape \"Circle\" (rect, rounded or circle)");
  host::Icon icon;
  EXPECT_FALSE(icon.setName("paws"));
  // A refused name leaves this new icon at Play.
  EXPECT_EQ(icon.kind(), IconKind::Play);
  EXPECT_TRUE(icon.setName("lock"));
  EXPECT_EQ(icon.kind(), IconKind::Lock);
}

}  // namespace
}  // namespace render
