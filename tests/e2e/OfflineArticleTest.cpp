/*
 * Checks which article the app shows once its server is gone. An online run opens one article, the
 * server is stopped, and the same Device runs again with kNowhere as the server address, so
 * anything it shows must come from what the phone kept.
 */
#include <gtest/gtest.h>

#include "e2e/AppRun.h"

namespace {

using e2e::Device;
using e2e::kFirstTitle;
using e2e::leaveGuide;
using e2e::readDump;

class OfflineArticle : public e2e::ServerTest {};

// The first official title opened online is the one article the phone keeps; offline a
// tap on the second title must not show it, and a tap on the first still does.
TEST_F(OfflineArticle, ATapOfflineShowsOnlyTheTappedArticleOrSaysTheRequestFailed) {
  Device phone("offline-article");
  // The app is sent to the back before it quits, since that is when it saves the data the offline
  // run relies on.
  const std::string first = "wait 1500\n" + leaveGuide() + "wait 2500\n"
                            "tap 300 630\nwait 2500\n"
                            "dump " + phone.file("online.json").string() + "\n"
                            "deactivate\nwait 300\nquit\n";
  ASSERT_EQ(phone.run(first, server->baseUrl()), 0) << phone.log();
  // Without the article opened online there is no kept copy, and the offline checks would prove
  // nothing.
  ASSERT_TRUE(readDump(phone.file("online.json")).hasText(kFirstTitle)) << phone.log();
  ASSERT_TRUE(server->stop());

  const auto shots = e2e::shotDir();
  // The title that was never opened is tapped first, at y 714, while the kept copy is there to be
  // shown by mistake. Going back then returns to the list for the tap at y 630.
  const std::string second = "wait 1500\n"
                             "tap 300 714\nwait 2500\n"
                             "dump " + phone.file("other.json").string() + "\n"
                             "shot " + (shots / "offline_article_tap.png").string() + "\n"
                             "key back\nwait 2000\n"
                             "tap 300 630\nwait 2500\n"
                             "dump " + phone.file("kept.json").string() + "\n"
                             "shot " + (shots / "offline_article_kept.png").string() + "\n"
                             "quit\n";
  ASSERT_EQ(phone.run(second, e2e::kNowhere, {}, true), 0) << phone.log();
  const auto other = readDump(phone.file("other.json"));
  EXPECT_TRUE(other.hasClass("NewsVideoDetailScreen")) << phone.log();
  EXPECT_FALSE(other.hasText(kFirstTitle)) << "another article's copy is no answer to this tap";
  EXPECT_TRUE(other.hasText("请求超时"));
  const auto kept = readDump(phone.file("kept.json"));
  // The detail screen opens for both taps, so its class alone proves little; the title's text
  // tells the kept article from the failed request.
  EXPECT_TRUE(kept.hasClass("NewsVideoDetailScreen"));
  EXPECT_TRUE(kept.hasText(kFirstTitle)) << phone.log();
}

}  // namespace
