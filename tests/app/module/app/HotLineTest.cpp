/*
 * Checks the hotline page from its general/contact reply to the phone call a row starts. The
 * reply's first entry is the banner and the others become rows, which appear without waiting for
 * the banner's picture. Pictures are requests of their own on the fake HTTP client, so a test can
 * hold one back, look at the page, and then deliver it.
 */
#include <gtest/gtest.h>

#include "GarageFixture.h"
#include "app/module/app/screen/hotline/HotLineScreen.h"
#include "app/module/app/view/hotline/HotLineListItemRenderer.h"
#include "platform/display/Image.h"

namespace app::testing {
namespace {

// The numbers are written in different ways on purpose, with dashes, spaces and an extension, to
// show what becomes of them in a row's tel: address.
constexpr const char* kContacts =
    R"({"array":[{"img":"attachment/hotline/banner.jpg","tel":"110"},
                 {"img":"attachment/hotline/service.png","tel":"400-820-6688"},
                 {"img":"attachment/hotline/rescue.png","tel":"400 820 9911;ext=2"}]})";

class HotLine : public GarageFixture {
 protected:
  // Passing through the application screen makes each visit a new arrival. The result is null when
  // the hotline page is not the one on show.
  HotLineScreen* visit() {
    showScreen(ScreenName::APPLICATION_SCREEN);
    showScreen(ScreenName::HOTLINE_SCREEN);
    return dynamic_cast<HotLineScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  // The path is looked for inside the full request URL, and a request that has already been
  // answered no longer counts.
  bool picturePending(const std::string& path) const {
    for (const auto& sent : rt->http.requests())
      if (sent.state == platform::testing::FakeHttpClient::State::Pending && sent.request.url.find(path) != std::string::npos)
        return true;
    return false;
  }
  void answerPicture(const std::string& path) {
    for (const auto& sent : rt->http.requests())
      if (sent.state == platform::testing::FakeHttpClient::State::Pending && sent.request.url.find(path) != std::string::npos)
        rt->http.replyBytes(sent.id, kPicture);
    settle(100);
  }
};

TEST_F(HotLine, TheRowsAreListedAtOnceAndTheBannerJoinsWhenItArrives) {
  auto* page = visit();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(sentOf("general/contact").size(), 1u);
  ASSERT_TRUE(answer("general/contact", kContacts));
  settle();
  // The banner is still on its way, and the hotlines are there already.
  ASSERT_TRUE(picturePending("attachment/hotline/banner.jpg"));
  EXPECT_FALSE(page->bannerLoaded());
  // Three entries less the banner leave two rows, so rows[0] is the reply's second entry.
  auto rows = rowsOf<HotLineListItemRenderer>(*page->list());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->loadUrl(), "attachment/hotline/service.png");
  // The first entry is the banner: its number is never a row's.
  EXPECT_EQ(rows[0]->telAddress(), "tel:4008206688");
  // Only the digits survive, the extension's included: "400 820 9911;ext=2" becomes 4008209911
  // followed by 2.
  EXPECT_EQ(rows[1]->telAddress(), "tel:40082099112");

  answerPicture("attachment/hotline/banner.jpg");
  EXPECT_TRUE(page->bannerLoaded());
  // The banner's arrival must not turn it into a row or drop one.
  EXPECT_EQ(rowsOf<HotLineListItemRenderer>(*page->list()).size(), 2u);

  tapOn(*rows[0]->button());
  settle();
  EXPECT_EQ(rt->urlOpener.opened(), (std::vector<std::string>{"tel:4008206688"}));
}

TEST_F(HotLine, ABannerThatNeverComesHoldsBackNoRow) {
  auto* page = visit();
  // A banner path without "." is never loaded.
  ASSERT_TRUE(answer("general/contact", R"({"array":[{"img":"nobanner"},{"img":"attachment/hotline/kcard.png","tel":"400-820-6655"}]})"));
  settle();
  EXPECT_FALSE(page->bannerLoaded());
  EXPECT_EQ(rowsOf<HotLineListItemRenderer>(*page->list()).size(), 1u);
}

TEST_F(HotLine, ABannerAloneLeavesNoRowAndTheHeaderButtonsLeadToTheTab) {
  auto* page = visit();
  ASSERT_TRUE(answer("general/contact", R"({"array":[{"img":"attachment/hotline/banner.jpg","tel":"110"}]})"));
  settle();
  // With the banner taken out nothing is left to list, so the no-record label shows although the
  // reply had an entry.
  EXPECT_TRUE(rowsOf<HotLineListItemRenderer>(*page->list()).empty());
  ASSERT_NE(page->list()->noRecordLabel(), nullptr);
  EXPECT_TRUE(page->list()->noRecordLabel()->visible());
  tapOn(*page->homeBtn());
  settle();
  EXPECT_EQ(shownId(), ScreenName::APPLICATION_SCREEN);
  // The home button has left the page, so it is opened again to try the back key from the same
  // place.
  visit();
  backKey();
  settle();
  EXPECT_EQ(shownId(), ScreenName::APPLICATION_SCREEN);
}

}  // namespace
}  // namespace app::testing
