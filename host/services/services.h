#pragma once
// The outside services a game reaches through its engine
// (engine().services): analytics, advertising, web pages and quitting.
//
// Every request is recorded for the headless event log (types "ad", "url",
// "quit"; analytics records its own) and then handed to the part that acts on
// this machine, if one is installed: a headless run installs none, so no page
// opens and no ad shows. The installed parts are owned by whoever built the
// engine and must outlive it.
#include <memory>
#include <string_view>

#include "host/services/advertising.h"
#include "host/services/service_context.h"

namespace host {

class Analytics;
class UrlOpener;

class Services {
 public:
  explicit Services(const ServiceContext& context);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  Analytics& analytics() { return *analytics_; }

  // Advertising. With ads off (`--no-ads`) requests are ignored and not recorded.
  void setAdsEnabled(bool on) { adsEnabled_ = on; }
  bool adsEnabled() const { return adsEnabled_; }
  void setAdPresenter(AdPresenter* presenter) { ads_ = presenter; }
  void showInterstitial();
  void showBanner(BannerPosition position = BannerPosition::TopRight);
  void hideBanner();
  int interstitialsShown() const { return interstitials_; }
  bool bannerShown() const { return bannerShown_; }

  // Web pages. Returns false (and writes a log line) for an address that is
  // not http(s) or when the opener cannot start.
  void setUrlOpener(UrlOpener* opener) { opener_ = opener; }
  // A browser can be asked to show pages (a headless run only records them).
  bool hasUrlOpener() const { return opener_ != nullptr; }
  bool openUrl(std::string_view address);

  // Ends the program at the end of the frame; quit() also records it.
  void quit();
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // The main thread meets outside work here once per frame (the input phase):
  // analytics checks that are due complete.
  void pump();

 private:
  void record(std::string_view type, const char* key, std::string_view value);

  ServiceContext context_;
  std::unique_ptr<Analytics> analytics_;
  AdPresenter* ads_ = nullptr;
  UrlOpener* opener_ = nullptr;
  bool adsEnabled_ = true;
  bool bannerShown_ = false;
  int interstitials_ = 0;
  bool quitRequested_ = false;
};

}  // namespace host
