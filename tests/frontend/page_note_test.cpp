// A web page button says on screen where its page is: opening it in the
// browser, or that no browser opened (none can start, or the run has none).
#include <gtest/gtest.h>

#include "frontend/front_end_helpers.h"
#include "host/services/web_pages.h"
#include "host/ui/text.h"
#include "tests/frontend/front_end_world.h"

namespace groundworks {
namespace {

using testing_support::FrontEndWorld;

struct FakeOpener : host::UrlOpener {
  bool works = true;
  std::vector<std::string> opened;
  bool open(const std::string& address) override {
    opened.push_back(address);
    return works;
  }
};

TEST(PageNote, TheNoteSaysWhereThePageIsAndWhetherABrowserOpened) {
  struct Case {
    int opener;  // 0: none, 1: one that starts, 2: one that fails
    const char* said;
  };
  const Case cases[] = {
      {0, "No browser opened. The page is https://example.com/privacy"},
      {1, "Opening https://example.com/privacy in your browser"},
      {2, "No browser opened. The page is https://example.com/privacy"},
  };
  for (const Case& c : cases) {
    FrontEndWorld w;
    FakeOpener opener;
    opener.works = c.opener == 1;
    if (c.opener) w.engine.services.setUrlOpener(&opener);
    w.engine.settings["webPages.privacyPolicy"] = "https://example.com/privacy";
    host::SceneObject& o = w.held("PageNote");
    host::Text& text = o.addComponent<host::Text>();
    frontend::PageNote& note = o.addComponent<frontend::PageNote>();
    o.setActive(true);
    host::SceneObject& caller = w.engine.scene.createObject("Menu");
    host::Text& any = caller.addComponent<host::Text>();
    frontend::openWebPage(any, frontend::kMenuPrivacyPage);
    EXPECT_EQ(text.text(), c.said) << c.opener;
    for (int i = 0; i < 60 * static_cast<int>(note.seconds) + 30; ++i) w.frame();
    EXPECT_EQ(text.text(), "") << "gone after its seconds";
    w.engine.services.setUrlOpener(nullptr);
  }
}

}  // namespace
}  // namespace groundworks
