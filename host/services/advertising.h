#pragma once
// Advertising: a full-screen interstitial and a banner. Requests go through
// Services, which records them for the headless event log and hands them to a
// presenter when there is one (the desktop's placeholder overlay). Nothing is
// ever read back by the game.
namespace host {

enum class BannerPosition { TopRight, TopLeft, Top, Bottom };

const char* bannerPositionName(BannerPosition p);

class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void showInterstitial() = 0;
  virtual void showBanner(BannerPosition position) = 0;
  virtual void hideBanner() = 0;
};

}  // namespace host
