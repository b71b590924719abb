/*
 * Takes a game's requests through one path: test whether the request applies, update the state,
 * record an event, then call the installed presenter or opener if its pointer is set. The event
 * sink is looked up at each call, so one installed later is used from then on.
 */
#include "host/services/services.h"

#include <nlohmann/json.hpp>

#include "host/core/event_sink.h"
#include "host/core/log.h"
#include "host/time/clock.h"
#include "host/services/analytics.h"
#include "host/services/web_pages.h"

namespace host {

const char* bannerPositionName(BannerPosition p) {
  switch (p) {
    case BannerPosition::TopRight: return "top-right";
    case BannerPosition::TopLeft: return "top-left";
    case BannerPosition::Top: return "top";
    case BannerPosition::Bottom: return "bottom";
  }
  return "?";
}

Services::Services(const ServiceContext& context)
    : context_(context), analytics_(std::make_unique<Analytics>(context)) {}

// Defined here because the header only declares Analytics, and unique_ptr needs the full type to
// delete it.
Services::~Services() = default;

void Services::record(std::string_view type, const char* key, std::string_view value) {
  if (!context_.events) return;
  nlohmann::json data = nlohmann::json::object();
  if (key) data[key] = std::string(value);
  context_.events->record(type, data);
}

void Services::showInterstitial() {
  if (!adsEnabled_) return;
  ++interstitials_;
  record("ad", "kind", "interstitial");
  if (ads_) ads_->showInterstitial();
}

void Services::showBanner(BannerPosition position) {
  if (!adsEnabled_) return;
  bannerShown_ = true;
  if (context_.events)
    context_.events->record("ad", {{"kind", "banner"}, {"position", bannerPositionName(position)}});
  if (ads_) ads_->showBanner(position);
}

void Services::hideBanner() {
  // Tests the banner and not adsEnabled_, so a banner shown before ads were turned off can still
  // be hidden.
  if (!bannerShown_) return;
  bannerShown_ = false;
  record("ad", "kind", "banner-hidden");
  if (ads_) ads_->hideBanner();
}

bool Services::openUrl(std::string_view address) {
  const std::string a(address);
  if (!isWebAddress(a)) {
    context_.log.write("web page refused (not an http or https address): " + a);
    return false;
  }
  record("url", "url", a);
  // With no opener, recording the request counts as success.
  if (!opener_) return true;
  if (opener_->open(a)) return true;
  context_.log.write("web page could not be opened: " + a);
  return false;
}

void Services::quit() {
  record("quit", nullptr, {});
  requestQuit();
}

void Services::pump() { analytics_->pump(); }

}  // namespace host
