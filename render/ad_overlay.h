#pragma once
// The desktop's stand-in for the advertising service: a full-screen card for
// an interstitial, which closes after two seconds or on a click, and a small
// banner (render/banner_area.h says where). While the card shows it takes
// every click, as a real interstitial does.
#include <imgui.h>

#include "host/services/advertising.h"

namespace render {

class AdOverlay final : public host::AdPresenter {
 public:
  static constexpr double kInterstitialSeconds = 2.0;

  void showInterstitial() override { interstitialLeft_ = kInterstitialSeconds; }
  void showBanner(host::BannerPosition position) override {
    banner_ = true;
    position_ = position;
  }
  void hideBanner() override { banner_ = false; }

  bool interstitialShown() const { return interstitialLeft_ > 0.0; }
  bool bannerShown() const { return banner_; }
  // A click while the card shows closes it; returns whether it took the click.
  bool takeClick();
  // Unscaled seconds pass (the card's timer does not follow the game's time scale).
  void advance(double realSeconds);
  void draw(ImDrawList& list, ImVec2 screen, ImFont* font) const;

 private:
  double interstitialLeft_ = 0.0;
  bool banner_ = false;
  host::BannerPosition position_ = host::BannerPosition::TopRight;
};

}  // namespace render
