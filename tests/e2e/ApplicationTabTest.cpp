#include <gtest/gtest.h>

#include <string>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

// The bottom bar's third button.
const std::string kApplicationTab = "tap 400 1086\n";
// The captions of the twelve feature buttons (assets/language.xml).
const char* const kFeatures[] = {"我的爱车", "K卡会员", "推荐购车", "经销商", "服务站", "预约保养",
                                 "配件查询", "违章查询", "爱车课堂", "行车助手", "云相册", "服务热线"};

class ApplicationTab : public ServerTest {};

TEST_F(ApplicationTab, TheTabShowsItsBannerAndTwelveButtonsAndOpensTheMyCarHub) {
  Device phone("application-tab");
  const auto shots = shotDir();
  // The tab as anyone sees it; then the hub of a member with cars (the demo member's
  // S7 and S3): a hub without a session would be sent on to the login and the garage.
  const std::string script = "wait 1500\n" + leaveGuide() + "wait 2000\n" + kApplicationTab +
                             "wait-text 车主专享 5000\nwait 2500\nsettle\n" + "shot " +
                             (shots / "application_tab.png").string() + "\n" + "dump " +
                             phone.file("tab.json").string() + "\n" + logInFromMyTab(kDemoMember) +
                             kApplicationTab + "wait-text 车主专享 5000\nsettle\n" +
                             "tap-text 我的爱车\nwait-text 爱车信息 5000\nwait-text Kavlo S7 四驱旗舰型 5000\nwait 1000\nsettle\n" +
                             "shot " + (shots / "love_car_hub.png").string() + "\n" + "dump " +
                             phone.file("hub.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  const Seen tab = readDump(phone.file("tab.json"));
  for (const char* caption : kFeatures) EXPECT_TRUE(tab.hasText(caption)) << caption << "\n" << phone.log();
  EXPECT_TRUE(tab.hasText("车主专享"));
  EXPECT_TRUE(tab.hasText("日常工具"));
  EXPECT_TRUE(tab.hasClass("AppHotspotListItemRenderer")) << "the banner shows the adverts";
  const auto adverts = bodiesOf(*server, "general", "appadv");
  bool askedForTheTabsAdverts = false;
  for (const auto& body : adverts) askedForTheTabsAdverts = askedForTheTabsAdverts || body.value("cate", 0) == 1;
  EXPECT_TRUE(askedForTheTabsAdverts);
  // The banner's pictures were fetched from the server.
  bool pictureFetched = false;
  for (const auto& line : server->requestLog())
    pictureFetched = pictureFetched || line.dump().find("attachment/adv/app-") != std::string::npos;
  EXPECT_TRUE(pictureFetched);

  const Seen hub = readDump(phone.file("hub.json"));
  EXPECT_TRUE(hub.hasClass("LoveCarScreen")) << phone.log();
  for (const char* text : {"爱车信息", "我的车库", "我要记账", "费用明细", "维保记录", "爱车平均油耗", "爱车上花费"})
    EXPECT_TRUE(hub.hasText(text)) << text;
  // The hub takes the member's first car and asks for its figures.
  const auto figures = bodiesOf(*server, "car", "info");
  ASSERT_FALSE(figures.empty()) << phone.log();
  EXPECT_EQ(figures.back().value("carid", 0), 301);
}

}  // namespace
}  // namespace e2e
