/*
 * Walks the outermost canvases in sorting order and turns their active elements into ImGui draw
 * calls. draw collects the canvases, drawTree goes from parent to child while narrowing the clip
 * box, and drawImage, drawIcon and drawText paint, sharing the draw list and pixel-to-point
 * mapping in Frame. lookOf reads a button's state, which then scales the colours and shadow of its
 * image or icon. Text passes through textRuns, pieces and wrap before it is placed line by line.
 * Without a regular font from setFonts, texts are skipped.
 */
#include "render/ui_drawer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cmath>
#include <string>
#include <vector>

#include "host/engine/engine.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "host/ui/rect_mask.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "host/ui/ui.h"
#include "render/text_runs.h"
#include "render/ui_icons.h"
#include "render/ui_shapes.h"

namespace render {
namespace {

constexpr float kPi = 3.14159265f;

ImU32 toColor(host::Color c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f)));
}

// Looks for the words anywhere in the name and in any case, so "JoystickBase" counts as round.
bool roundSprite(const std::string& name) {
  std::string n = name;
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* word : {"circle", "round", "knob", "joystick", "dot", "thumb"})
    if (n.find(word) != std::string::npos) return true;
  return false;
}

}  // namespace

struct UiDrawer::Frame {
  ImDrawList* list;
  host::Ui* ui;
  float points;   // points per pixel
  float height;   // screen height in pixels
  // World y grows upwards and ImGui's downwards, hence the flip. With height 800 and points 0.5,
  // (100, 700) lands at (50, 50).
  ImVec2 at(host::Vec3 p) const { return ImVec2(p.x * points, (height - p.y) * points); }
};

void UiDrawer::draw(ImDrawList& list, host::Ui& ui, float pointsPerPixel) {
  Frame f{&list, &ui, pointsPerPixel, ui.screenSize().y};
  std::vector<host::Canvas*> canvases;
  // A canvas nested in another is left out here because drawTree reaches it through its ancestor;
  // listing it too would draw it twice.
  for (host::Canvas* c : ui.engine().scene.findObjectsOfType<host::Canvas>())
    if (c->enabled() && !(c->object().parent() && c->object().parent()->getComponentInParent<host::Canvas>()))
      canvases.push_back(c);
  // The stable sort keeps canvases of equal order in the order the scene returned them.
  std::stable_sort(canvases.begin(), canvases.end(), [](const host::Canvas* a, const host::Canvas* b) {
    return a->sortingOrder() < b->sortingOrder();
  });
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  for (host::Canvas* c : canvases) drawTree(c->object(), f, ImVec4(0, 0, size.x, size.y), c->scaleFactor());
}

void UiDrawer::drawTree(host::SceneObject& o, Frame& f, ImVec4 clip, float canvasScale) {
  // An inactive object hides its whole subtree, as the children are not visited.
  if (!o.activeInHierarchy()) return;
  bool clipped = false;
  if (o.getComponent<host::RectMask2D>() && o.getComponent<host::RectMask2D>()->enabled()) {
    if (const host::RectTransform* r = o.getComponent<host::RectTransform>()) {
      const host::Rect2 b = r->worldBounds();
      // The flip swaps top and bottom, so the upper-left point comes from min.x and max.y.
      const ImVec2 lo = f.at({b.min.x, b.max.y, 0}), hi = f.at({b.max.x, b.min.y, 0});
      // clip is this call's own copy, already cut by the masks above. Narrowing it affects the
      // object and its children but not its siblings.
      clip = ImVec4(std::max(clip.x, lo.x), std::max(clip.y, lo.y), std::min(clip.z, hi.x), std::min(clip.w, hi.y));
      // With nothing left to see the subtree is skipped. Returning before the push keeps pushes
      // and pops paired.
      if (clip.z <= clip.x || clip.w <= clip.y) return;
      // The box already includes the outer masks, so ImGui need not intersect it again.
      f.list->PushClipRect(ImVec2(clip.x, clip.y), ImVec2(clip.z, clip.w), false);
      clipped = true;
    }
  }
  // Within one object images lie under icons and icons under texts; the children then cover them.
  for (const host::Image* img : o.getComponents<host::Image>())
    if (img->enabled()) drawImage(*img, f);
  for (const host::Icon* i : o.getComponents<host::Icon>())
    if (i->enabled()) drawIcon(*i, f);
  for (const host::Text* t : o.getComponents<host::Text>())
    if (t->enabled()) drawText(*t, f, canvasScale);
  for (std::size_t i = 0; i < o.children().size(); ++i) drawTree(*o.children()[i], f, clip, canvasScale);
  if (clipped) f.list->PopClipRect();
}

namespace {

using ButtonLook = UiDrawer::ButtonLook;

// The order of the tests sets the priority: unusable beats held, and held beats hovered. No button
// at all gives the neutral look.
ButtonLook lookOf(const host::Button* b, host::Ui& ui) {
  if (!b) return {};
  if (!b->usable()) return {0.6f, 0.7f, 0.5f};
  if (b->held()) return {0.8f, 1.0f, 0.3f};
  if (ui.pointer().hovered() == &b->object()) return {1.08f, 1.0f, 1.0f};
  return {};
}

// The cap matters for the hover shade: 0.95 * 1.08 would be 1.026 and becomes 1.
host::Color shaded(host::Color c, const ButtonLook& look) {
  return {std::min(c.r * look.shade, 1.0f), std::min(c.g * look.shade, 1.0f), std::min(c.b * look.shade, 1.0f),
          c.a * look.alpha};
}

bool skinned(const host::Image& image) {
  return image.shape() != host::ImageShape::Rect || image.outlineWidth() > 0.0f || image.shadow() > 0.0f ||
         image.shine() || image.picture();
}

// A ring or a frame: no fill, but an outline to see.
bool outlineOnly(const host::Image& image) {
  return image.alpha() <= 0.0f && image.outlineWidth() > 0.0f && image.outlineColor().a > 0.0f;
}

// The screen box of an element, when it is upright (not turned).
bool uprightBox(const host::RectTransform& rect, const UiDrawer::Frame& f, ImVec2& lo, ImVec2& hi, ImVec2 (&p)[4]) {
  const auto corners = rect.worldCorners();  // bottom-left, top-left, top-right, bottom-right
  for (int i = 0; i < 4; ++i) p[i] = f.at(corners[static_cast<std::size_t>(i)]);
  // Corners 0 and 2 are opposite, and min and max keep the box the right way round for a mirrored
  // element. For a turned element lo and hi are still written but do not enclose it.
  lo = ImVec2(std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y));
  hi = ImVec2(std::max(p[0].x, p[2].x), std::max(p[0].y, p[2].y));
  // Upright means the left edge is vertical and the bottom edge level to within half a point,
  // which absorbs rounding.
  return std::abs(p[0].x - p[1].x) < 0.5f && std::abs(p[0].y - p[3].y) < 0.5f;
}

}  // namespace

void UiDrawer::drawImage(const host::Image& image, const Frame& f) {
  const host::RectTransform* rect = image.rect();
  // A fully clear image is still drawn when it has a visible outline, as a ring does.
  if (!rect || (image.alpha() <= 0.0f && !outlineOnly(image))) return;
  const host::Button* button = image.object().getComponent<host::Button>();
  const ButtonLook look = lookOf(button, *f.ui);
  const host::Color c = shaded(image.color(), look);
  const ImU32 col = toColor(c);
  ImVec2 p[4], lo, hi;
  const bool upright = uprightBox(*rect, f, lo, hi, p);
  const float fill = image.type() == host::ImageType::Filled ? image.fillAmount() : 1.0f;
  if (fill <= 0.0f) return;
  // The steps below need an upright box, so a turned image is painted from its four corners as a
  // flat quad.
  if (!upright) {
    f.list->AddQuadFilled(p[1], p[2], p[3], p[0], col);
    return;
  }
  // The pie starts at the top and runs clockwise, since y points down: a fill of 0.25 ends at
  // angle 0, on the right. This is tested before the skin, so a radial fill is drawn as a plain
  // pie.
  if (image.type() == host::ImageType::Filled && image.fillMethod() == host::FillMethod::Radial360) {
    const ImVec2 centre((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
    const float radius = std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f;
    f.list->PathLineTo(centre);
    f.list->PathArcTo(centre, radius, -kPi / 2, -kPi / 2 + 2 * kPi * fill, 48);
    f.list->PathFillConvex(col);
    return;
  }
  if (skinned(image)) {
    drawSkinned(image, f, lo, hi, c, look, fill);
    return;
  }
  if (image.type() == host::ImageType::Filled) {
    // A vertical fill keeps the bottom: for y from 100 to 200 and fill 0.3, lo.y becomes 170.
    // Other fills keep the left side.
    if (image.fillMethod() == host::FillMethod::Vertical) lo.y = hi.y - (hi.y - lo.y) * fill;
    else hi.x = lo.x + (hi.x - lo.x) * fill;
  }
  const float w = hi.x - lo.x, h = hi.y - lo.y;
  if (roundSprite(image.sprite().name)) {
    paintBox(*f.list, lo, hi, {host::ImageShape::Circle, 0.0f, col});
    return;
  }
  // The corner radius is at most 8 pixels, turned into points, and at most a quarter of the
  // shorter side, so a bar 20 points high gets no more than 5. An image without a sprite stays
  // square.
  const float rounding = image.sprite().empty() ? 0.0f : std::min(8.0f * f.points, std::min(w, h) * 0.25f);
  f.list->AddRectFilled(lo, hi, col, rounding);
  // A button gets a darker frame, unless it is too faint for one.
  if (button && c.a > 0.3f)
    f.list->AddRect(lo, hi, toColor({c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}), rounding, 0, 1.5f);
}

// Expects an upright box and the full lo and hi, not yet cut to the fill, because the rounded
// shape is laid out over the whole element.
void UiDrawer::drawSkinned(const host::Image& image, const Frame& f, ImVec2 lo, ImVec2 hi, host::Color c,
                           const ButtonLook& look, float fill) {
  // Canvas units to points: the element's world scale holds the canvas's.
  const float unit = std::abs(image.transform().lossyScale().x) * f.points;
  const host::Color o = image.outlineColor();
  // The outline fades with the button's look but is not darkened. Held, a shadow of 10 points
  // shrinks to 3.
  const BoxStyle style{image.shape(),
                       image.cornerRadius() * unit,
                       toColor(c),
                       toColor({o.r, o.g, o.b, o.a * look.alpha}),
                       image.outlineWidth() * unit,
                       image.shadow() * unit * look.shadow,
                       image.shine()};
  if (const host::SceneObject* model = image.picture()) {
    const host::Vec2 screen = f.ui->screenSize();
    const unsigned picture = pictures_.texture(*model, static_cast<int>(screen.x), static_cast<int>(screen.y),
                                               f.ui->engine().log);
    // A zero texture falls through to the ordinary box.
    if (picture) {
      paintPictureBox(*f.list, lo, hi, style, reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(picture)),
                      toColor(c));
      return;
    }
  }
  const bool cut = image.type() == host::ImageType::Filled && fill < 1.0f;
  if (cut) {
    // A filled bar keeps its rounded ends: the whole shape, clipped to the share.
    ImVec2 clipLo = lo, clipHi = hi;
    if (image.fillMethod() == host::FillMethod::Vertical) clipLo.y = hi.y - (hi.y - lo.y) * fill;
    else clipHi.x = lo.x + (hi.x - lo.x) * fill;
    // Passing true intersects with the clip in force, so a bar inside a RectMask2D stays inside
    // it.
    f.list->PushClipRect(clipLo, clipHi, true);
  }
  paintBox(*f.list, lo, hi, style);
  if (cut) f.list->PopClipRect();
}

void UiDrawer::drawIcon(const host::Icon& icon, const Frame& f) {
  const host::RectTransform* rect = icon.object().getComponent<host::RectTransform>();
  if (!rect || icon.color().a <= 0.0f) return;
  // The button the icon is drawn on: on its own object or its parent's.
  const host::Button* button = icon.object().getComponent<host::Button>();
  if (!button && icon.object().parent()) button = icon.object().parent()->getComponent<host::Button>();
  const ButtonLook look = lookOf(button, *f.ui);
  const host::Rect2 b = rect->worldBounds();
  const ImVec2 lo = f.at({b.min.x, b.max.y, 0}), hi = f.at({b.max.x, b.min.y, 0});
  // Icons are square: the shorter side sets the size and the icon sits in the middle of the box.
  const float size = std::min(hi.x - lo.x, hi.y - lo.y);
  if (size <= 0.0f) return;
  // The qualifier is needed, as a plain drawIcon here would name this member function.
  render::drawIcon(*f.list, icon.kind(), host::Vec2((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f), size,
                   toColor(shaded(icon.color(), look)));
}

namespace {

// One word (or space) of a run, measured, placed on a line.
struct Piece {
  std::string text;
  // Points into the vector given to pieces(), which must outlive the pieces; drawText keeps it in
  // a local.
  const TextRun* run;
  ImFont* font;
  float size;  // points
  float width;
  bool space;
};

struct Line {
  std::vector<Piece> pieces;
  float width = 0.0f;
  float height = 0.0f;
};

// Cuts each run into words, stretches of spaces and single newlines, so "Hi  you" gives "Hi", two
// spaces as one piece, and "you". Pieces do not cross runs, so each has one font and colour.
std::vector<Piece> pieces(const std::vector<TextRun>& runs, const UiFonts& fonts, float scale) {
  std::vector<Piece> out;
  for (const TextRun& r : runs) {
    ImFont* font = r.bold && fonts.bold ? fonts.bold : fonts.regular;
    const float size = r.size * scale;
    std::size_t i = 0;
    while (i < r.text.size()) {
      const char c = r.text[i];
      std::size_t j = i + 1;
      if (c == '\n') {
        out.push_back({"\n", &r, font, size, 0.0f, false});
        i = j;
        continue;
      }
      const bool space = c == ' ';
      while (j < r.text.size() && r.text[j] != '\n' && (r.text[j] == ' ') == space) ++j;
      std::string word = r.text.substr(i, j - i);
      // The huge maximum width and the wrap width of 0 make ImGui measure the word on one line;
      // breaking is left to wrap.
      const float w = font->CalcTextSizeA(size, 1e9f, 0.0f, word.c_str()).x;
      out.push_back({std::move(word), &r, font, size, w, space});
      i = j;
    }
  }
  return out;
}

// Fills lines greedily. With maxWidth 100, a word of 60, a space of 5 and a word of 50 would make
// 115, so the second word moves down and the first line is trimmed back to 60.
std::vector<Line> wrap(std::vector<Piece> all, float maxWidth) {
  std::vector<Line> lines(1);
  for (Piece& p : all) {
    Line* line = &lines.back();
    // Spaces never force a break. A word wider than the line stays whole, and the test for pieces
    // stops an empty line from appearing before it.
    if (p.text == "\n" || (!p.space && line->width + p.width > maxWidth && !line->pieces.empty())) {
      // A newline lends its size to the line it ends, so a blank line keeps its height.
      line->height = std::max(line->height, p.size);
      lines.emplace_back();
      line = &lines.back();
      if (p.text == "\n") continue;
    }
    // This also drops spaces at the start of the text and after a newline.
    if (p.space && line->pieces.empty()) continue;  // no leading space on a wrapped line
    line->width += p.width;
    line->height = std::max(line->height, p.size);
    line->pieces.push_back(std::move(p));
  }
  // Trailing spaces go so that centred and right-aligned lines are placed by their visible width.
  for (Line& l : lines)
    while (!l.pieces.empty() && l.pieces.back().space) {
      l.width -= l.pieces.back().width;
      l.pieces.pop_back();
    }
  return lines;
}

}  // namespace

void UiDrawer::drawText(const host::Text& text, const Frame& f, float canvasScale) {
  const host::RectTransform* rect = text.object().getComponent<host::RectTransform>();
  if (!rect || !fonts_.regular || text.alpha() <= 0.0f || text.text().empty()) return;
  const host::Rect2 b = rect->worldBounds();
  const ImVec2 lo = f.at({b.min.x, b.max.y, 0}), hi = f.at({b.max.x, b.min.y, 0});
  const float scale = canvasScale * f.points;
  const std::vector<TextRun> runs = textRuns(text.text(), text.richText(), text.color(), static_cast<float>(text.fontSize()));
  std::vector<Line> lines = wrap(pieces(runs, fonts_, scale), std::max(hi.x - lo.x, 1.0f));
  float total = 0.0f;
  for (Line& l : lines) {
    // A line with no pieces, such as the one after a final newline, takes the base font height.
    if (l.height <= 0.0f) l.height = static_cast<float>(text.fontSize()) * scale;
    total += l.height * 1.15f;
  }
  // The value counts along rows of three: 5 gives column 2 and row 1, right and middle.
  const int a = static_cast<int>(text.alignment());
  const int column = a % 3, row = a / 3;  // left/centre/right, upper/middle/lower
  // Two lines of size 20 total 46, so in a box from 0 to 100 a middle row starts at 27. Text
  // taller than its box gets a start above lo.y here.
  float y = row == 0 ? lo.y : row == 1 ? (lo.y + hi.y - total) * 0.5f : hi.y - total;
  // The slack of a whole text height above and below lets tall text run over its box, while the
  // mask's clip still applies.
  f.list->PushClipRect(ImVec2(lo.x - 4 * scale, lo.y - total), ImVec2(hi.x + 4 * scale, hi.y + total), true);
  for (const Line& l : lines) {
    float x = column == 0 ? lo.x : column == 1 ? (lo.x + hi.x - l.width) * 0.5f : hi.x - l.width;
    for (const Piece& p : l.pieces) {
      if (!p.space) {
        // Smaller pieces are lowered to share the line's bottom: size 20 on a line of height 30
        // moves down by 10.
        const ImVec2 at(x, y + (l.height - p.size));
        const ImU32 col = toColor(p.run->color);
        const host::Color& c = p.run->color;
        if (0.3f * c.r + 0.6f * c.g + 0.1f * c.b > 0.6f) {  // light letters keep a soft shadow, to read over the world
          const float d = std::max(1.0f, 0.05f * p.size);
          f.list->AddText(p.font, p.size, ImVec2(at.x + d, at.y + d), toColor({0, 0, 0, 0.45f * c.a}), p.text.c_str());
        }
        f.list->AddText(p.font, p.size, at, col, p.text.c_str());
        if (p.run->bold && p.font == fonts_.regular)  // no bold face: a second pass a hair to the right
          f.list->AddText(p.font, p.size, ImVec2(at.x + 0.06f * p.size, at.y), col, p.text.c_str());
      }
      // Spaces are not drawn but still move the pen.
      x += p.width;
    }
    // The same 1.15 spacing went into total; the two must agree or the vertical alignment drifts.
    y += l.height * 1.15f;
  }
  f.list->PopClipRect();
}

}  // namespace render
