/*
 * Checks the app's start and its news tabs by running tap scripts against the demo server, then
 * reading the screen dumps and the logged request bodies. The first test runs one Device twice,
 * because the second start skips the guide only on a phone that has already been through it. The
 * second test scrolls the video list to its end and looks for the request for the next page.
 */
#include <gtest/gtest.h>

#include "e2e/AppRun.h"

namespace {

using e2e::Device;
using e2e::kFirstTitle;
using e2e::leaveGuide;
using e2e::readDump;

class NewsStart : public e2e::ServerTest {};

TEST_F(NewsStart, FirstStartShowsTheGuideThenTheNewsTabAndLaterStartsSkipIt) {
  Device phone("first-start");
  const auto shots = e2e::shotDir();
  const std::string script = "wait 1500\n"
                             "dump " + phone.file("guide.json").string() + "\n"
                             "shot " + (shots / "guide_first_page.png").string() + "\n" +
                             leaveGuide() +
                             "wait 2500\n"
                             "dump " + phone.file("news.json").string() + "\n"
                             "shot " + (shots / "news_home.png").string() + "\n"
                             "quit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();
  const auto guide = readDump(phone.file("guide.json"));
  EXPECT_TRUE(guide.hasClass("WelcomeUI"));
  const auto news = readDump(phone.file("news.json"));
  EXPECT_FALSE(news.hasClass("WelcomeUI"));
  EXPECT_TRUE(news.hasClass("NewsHomeScreen"));
  EXPECT_TRUE(news.hasClass("NewsTitleHotspotSprite"));
  EXPECT_TRUE(news.hasText(kFirstTitle)) << phone.log();
  // Checked before the second run adds its own requests to the same log, so these two belong to
  // the first start.
  EXPECT_FALSE(e2e::bodiesOf(*server, "news", "index").empty());
  EXPECT_FALSE(e2e::bodiesOf(*server, "news", "recommend").empty());

  // The same phone again: straight to the news; then a tap on the first title opens it.
  const std::string again = "wait 2000\n"
                            "dump " + phone.file("again.json").string() + "\n"
                            "tap 300 630\nwait 2500\n"
                            "dump " + phone.file("article.json").string() + "\n"
                            "shot " + (shots / "news_article.png").string() + "\n"
                            "quit\n";
  ASSERT_EQ(phone.run(again, server->baseUrl()), 0) << phone.log();
  const auto second = readDump(phone.file("again.json"));
  EXPECT_FALSE(second.hasClass("WelcomeUI"));
  EXPECT_TRUE(second.hasText(kFirstTitle));
  EXPECT_TRUE(readDump(phone.file("article.json")).hasClass("NewsVideoDetailScreen"));
  const auto details = e2e::bodiesOf(*server, "news", "detail");
  // back() on an empty vector is undefined, so the test must stop here if no article was
  // requested. The last request is the one compared, as a number: a string "3124" would not match.
  ASSERT_FALSE(details.empty());
  EXPECT_EQ(details.back().value("aid", nlohmann::json()), nlohmann::json(3124));
}

TEST_F(NewsStart, VideoAndActivityTabsAndAPullUpLoadsTheSecondPage) {
  Device phone("video-tab");
  const auto shots = e2e::shotDir();
  std::string script = "wait 1500\n" + leaveGuide() + "wait 2500\n"
                       "tap 320 113\nwait 2500\n"
                       "shot " + (shots / "news_video_tab.png").string() + "\n";
  // Up to the end of the first page, then a pull past it.
  for (int i = 0; i < 8; ++i) script += "drag 320 900 320 300 250\nwait 500\n";
  // The eight drags before this one move 600 each, from y 900 to 300, or 4800 together. If the
  // first page grows much longer than that, more of them are needed for this last pull to start at
  // its end.
  script += "drag 320 900 320 400 800\nwait 3000\n"
            "tap 530 113\nwait 2500\n"
            "shot " + (shots / "news_activity_tab.png").string() + "\n"
            "dump " + phone.file("activity.json").string() + "\n"
            "quit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();
  // Both the category and the page must match in one body, so a first page of the videos or a
  // second page of another list does not count.
  bool secondPage = false;
  for (const auto& body : e2e::bodiesOf(*server, "news", "lists"))
    if (body.value("catid", nlohmann::json()) == nlohmann::json(2) && body.value("page", nlohmann::json()) == nlohmann::json(2))
      secondPage = true;
  EXPECT_TRUE(secondPage) << phone.log();
  EXPECT_TRUE(readDump(phone.file("activity.json")).hasClass("NewsActivityScreen"));
}

}  // namespace
