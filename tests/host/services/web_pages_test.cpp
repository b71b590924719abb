// Opening web pages: the address reaches the opener as one argument, whatever
// it holds; a headless run records it and opens nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/engine/engine.h"
#include "host/services/scratch_dir.h"
#include "host/services/web_pages.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// A stand-in opener that writes each of its arguments, NUL-terminated, to a file.
struct FakeOpener {
  // Declared before script and out because members initialise in declaration order and both paths
  // are built from it.
  ScratchDir dir{"gw-opener"};
  fs::path script = dir.path() / "opener.sh";
  fs::path out = dir.path() / "argv";
  FakeOpener() {
    std::ofstream s(script);
    // The shell's printf turns \0 into a NUL byte, which no argument can contain, so spaces, tabs
    // and quotes can't blur where one ends. The redirection creates the file even with no
    // arguments, so its existence alone shows that the script ran.
    s << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" << out.string() << "'\n";
    // Closing flushes the buffered text, so the script is complete before anything runs it.
    s.close();
    fs::permissions(script, fs::perms::owner_all);
  }
  // Splits the file at each NUL. An empty argument stays as an empty string, bytes after the last
  // NUL are dropped, and a missing file gives an empty list.
  std::vector<std::string> args() const {
    std::ifstream in(out, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::string> v;
    std::string cur;
    for (char c : ss.str()) {
      if (c == '\0') {
        v.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    return v;
  }
};

TEST(WebPages, AnAddressFullOfShellCharactersReachesTheOpenerAsOneUnchangedArgument) {
  FakeOpener fake;
  const std::string address = "https://x.test/a;rm -rf ~ $(id) `id` |&><'\"\\ *\t?";
  SystemUrlOpener opener(fake.script.string());
  ASSERT_TRUE(opener.open(address)) << opener.lastError();
  // The script writes its file from its own process, so reading the arguments has to come after
  // this wait.
  opener.waitAll();
  EXPECT_EQ(fake.args(), std::vector<std::string>{address});
}

TEST(WebPages, OnlyWebAddressesAreOpened) {
  // Among these are a scheme with no host and a valid address followed by a newline and a second
  // one.
  for (const char* bad : {"", "file:///etc/passwd", "-x", "--help", "javascript:alert(1)", "https://",
                          "ftp://x.test", "https://x.test/\nfile:///x"})
    EXPECT_FALSE(isWebAddress(bad)) << bad;
  for (const char* good : {"https://x.test", "http://x.test/a?b=c", "HTTPS://X.TEST/"})
    EXPECT_TRUE(isWebAddress(good)) << good;
  FakeOpener fake;
  SystemUrlOpener opener(fake.script.string());
  EXPECT_FALSE(opener.open("--help"));
  // Waiting first gives the missing file its meaning: a script started by mistake would have
  // written it by now.
  opener.waitAll();
  EXPECT_FALSE(fs::exists(fake.out));
}

class Recorder : public EventSink {
 public:
  std::vector<std::string> lines;
  void record(std::string_view type, const nlohmann::json& data) override {
    // One line per event: the type, a space, then compact JSON, whose keys nlohmann sorts by name,
    // so kind comes before position.
    lines.push_back(std::string(type) + " " + data.dump());
  }
};

TEST(Services, HeadlessRequestsAreRecordedAndNothingOpens) {
  Engine engine;
  Recorder events;
  engine.events = &events;
  EXPECT_TRUE(engine.services.openUrl("https://x.test/privacy"));
  EXPECT_FALSE(engine.services.openUrl("file:///etc/passwd"));
  engine.services.showBanner();
  engine.services.showInterstitial();
  engine.services.setAdsEnabled(false);  // --no-ads
  // With ads off this call adds neither an event nor a count, hence one interstitial line and a
  // total of 1 below.
  engine.services.showInterstitial();
  EXPECT_FALSE(engine.quitRequested());
  engine.services.quit();
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(events.lines, (std::vector<std::string>{
                              R"(url {"url":"https://x.test/privacy"})",
                              R"(ad {"kind":"banner","position":"top-right"})",
                              R"(ad {"kind":"interstitial"})",
                              R"(quit {})",
                          }));
  EXPECT_EQ(engine.services.interstitialsShown(), 1);
}

}  // namespace
}  // namespace host
