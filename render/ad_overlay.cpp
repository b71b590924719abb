/*
 * Runs the interstitial's countdown and paints the card and the banner from the state it holds.
 * The card's whole state is interstitialLeft_: showing fills it, advance() drains it, takeClick()
 * empties it and draw() only reads it. The banner has its own flag, so the two can be up together.
 */
#include "render/ad_overlay.h"

#include <algorithm>
#include <cstdio>

#include "render/banner_area.h"

namespace render {

bool AdOverlay::takeClick() {
  if (!interstitialShown()) return false;
  interstitialLeft_ = 0.0;
  return true;
}

void AdOverlay::advance(double realSeconds) {
  // Stops at zero: a 0.5 s frame with 0.2 s left ends at 0, not below.
  interstitialLeft_ = std::max(0.0, interstitialLeft_ - realSeconds);
}

void AdOverlay::draw(ImDrawList& list, ImVec2 screen, ImFont* font) const {
  const float unit = std::max(screen.y / 720.0f, 0.5f);
  if (banner_) {
    const host::Rect2 r = bannerRect({screen.x, screen.y}, position_);  // y up: turned for the draw list
    const ImVec2 size(r.size().x, r.size().y);
    // The draw list's y runs down: on a 720-pixel-high screen a bottom banner has r.max.y = 58, so
    // its top edge is y = 662.
    const float x = r.min.x, y = screen.y - r.max.y;
    list.AddRectFilled(ImVec2(x, y), ImVec2(x + size.x, y + size.y), IM_COL32(250, 250, 245, 235), 6 * unit);
    list.AddRect(ImVec2(x, y), ImVec2(x + size.x, y + size.y), IM_COL32(40, 90, 160, 255), 6 * unit, 0, 2 * unit);
    list.AddText(font, 18 * unit, ImVec2(x + 12 * unit, y + 15 * unit), IM_COL32(40, 90, 160, 255),
                 "Ad  |  Your banner could be here");
  }
  // The card comes after the banner in the same list, so its dark backdrop covers the banner.
  if (!interstitialShown()) return;
  list.AddRectFilled(ImVec2(0, 0), screen, IM_COL32(10, 14, 22, 235));
  const ImVec2 card(screen.x * 0.5f, screen.y * 0.55f);
  const ImVec2 lo((screen.x - card.x) * 0.5f, (screen.y - card.y) * 0.5f);
  const ImVec2 hi(lo.x + card.x, lo.y + card.y);
  list.AddRectFilled(lo, hi, IM_COL32(245, 200, 40, 255), 16 * unit);
  list.AddText(font, 44 * unit, ImVec2(lo.x + 32 * unit, lo.y + 32 * unit), IM_COL32(30, 30, 30, 255),
               "Advertisement");
  // The line wraps inside the card's margins, so a narrow window keeps it on the card.
  const char* body = "A placeholder for the ad network on this desktop build.";
  list.AddText(font, 22 * unit, ImVec2(lo.x + 32 * unit, lo.y + 100 * unit), IM_COL32(30, 30, 30, 255), body,
               nullptr, card.x - 64 * unit);
  char closes[64];
  std::snprintf(closes, sizeof closes, "Closes in %.1f s, or click anywhere", interstitialLeft_);
  list.AddText(font, 20 * unit, ImVec2(lo.x + 32 * unit, hi.y - 52 * unit), IM_COL32(60, 60, 60, 255), closes);
}

}  // namespace render
