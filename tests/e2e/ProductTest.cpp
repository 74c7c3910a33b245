#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

// The demo member of tools/demo-server/fixtures/session.json.
const std::string kMember = "kavlo_demo";
const std::string kPassword = "sorvani2014";
const std::string kMemberUid = "10086";
const std::string kLoggedOut = "点击登录Kavlo关爱俱乐部账号";
const std::string kWelcome = "欢迎您  kavlo_demo 点击退出";

// The first hot goods of the demo mall (tools/demo-server/fixtures/mall) and its product record.
const std::string kHotGoods = "车载无线充电支架";
const int kPid = 2001;
const std::string kGoodsSn = "商品货号: KV014020";
const std::string kFirstPicture = "/mall/product/2001-1.png";
const std::string kSecondPicture = "/mall/product/2001-2.png";
// The introduction's pictures in their order; the middle one does not exist on the server.
const std::vector<std::string> kIntroduction = {"/mall/product/intro-1.png", "/mall/product/missing-2001.png",
                                                "/mall/product/intro-2.png"};
// The newest comment the demo gives these goods (its pool of details.json, from the goods' own start).
const std::string kFirstComment = "说明书只有英文，其他都挺好。";
const std::string kCollected = "关注成功，可在“我的关注”中查看";

// Buttons that show no text: the bottom bar's second and fourth buttons, the mall's picture
// tab under the interactive header, the pager's right arrow and the header's favourite icon.
const std::string kInteractiveTab = "tap 240 1086\n";
const std::string kMyTab = "tap 560 1086\n";
const std::string kMallTab = "tap 400 115\n";
const std::string kPagerRight = "tap 564 338\n";
const std::string kFavourite = "tap 590 44\n";

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

// The paths the server was asked for with a GET, in order.
std::vector<std::string> picturesAsked(const platform::testing::DemoServerProcess& server) {
  std::vector<std::string> out;
  for (const auto& line : server.requestLog())
    if (line.value("method", "") == "GET") out.push_back(line.value("path", ""));
  return out;
}

long indexOf(const std::vector<std::string>& all, const std::string& item) {
  const auto it = std::find(all.begin(), all.end(), item);
  return it == all.end() ? -1 : long(it - all.begin());
}

// The left edge of the pager's first picture in a dump: 0 on the first page, one viewport
// further left for each page turned.
double firstPictureLeft(const fs::path& file) {
  std::ifstream in(file);
  if (!in.good()) return 1e9;
  double left = 1e9;
  auto walk = [&](const nlohmann::json& node, auto&& self) -> void {
    if (node.is_array()) {
      for (const auto& c : node) self(c, self);
      return;
    }
    if (!node.is_object()) return;
    if (node.value("class", "") == "GoodsDetailsImageListItemRenderer")
      left = std::min(left, node["bounds"].value("x", 1e9));
    for (const auto& [key, value] : node.items())
      if (value.is_object() || value.is_array()) self(value, self);
  };
  walk(nlohmann::json::parse(in, nullptr, false), walk);
  return left;
}

// How many objects of class `what` a dump shows inside objects of class `within`.
int countWithin(const fs::path& file, const std::string& within, const std::string& what) {
  std::ifstream in(file);
  if (!in.good()) return -1;
  int n = 0;
  auto walk = [&](const nlohmann::json& node, bool inside, auto&& self) -> void {
    if (node.is_array()) {
      for (const auto& c : node) self(c, inside, self);
      return;
    }
    if (!node.is_object()) return;
    const std::string cls = node.value("class", "");
    n += inside && cls == what;
    for (const auto& [key, value] : node.items())
      if (value.is_object() || value.is_array()) self(value, inside || cls == within, self);
  };
  walk(nlohmann::json::parse(in, nullptr, false), false, walk);
  return n;
}

class Product : public ServerTest {};

TEST_F(Product, AMemberPagesAProductReadsItsIntroductionAndCommentsAndKeepsIt) {
  Device phone("product");
  std::string script = "wait 1500\n" + leaveGuide() + "wait 1500\n" + kMyTab + "wait-text " + kLoggedOut +
                       " 5000\ntap-text " + kLoggedOut + "\nwait 800\ntap-text 用户名/邮箱/手机\ntype " + kMember +
                       "\ntap-text 请输入密码\ntype " + kPassword + "\ntap-text 登陆\nwait-text " + kWelcome +
                       " 5000\nwait 1000\n" + kInteractiveTab + "wait 2500\n" + kMallTab + "wait-text " + kHotGoods +
                       " 5000\nwait 2000\nsettle\ntap-text " + kHotGoods + "\nwait-text " + kGoodsSn +
                       " 5000\nwait 2500\n" + shot("product_page_app.png") + "dump " + phone.file("first.json").string() +
                       "\n" + kPagerRight + "wait 1500\n" + shot("product_page_second_app.png") + "dump " +
                       phone.file("second.json").string() + "\ntap-text 商品介绍\nwait 4000\n" +
                       shot("product_introduction_app.png") + "dump " + phone.file("introduction.json").string() +
                       "\ntap-text 用户评论\nwait 3000\n" + shot("product_comments_app.png") + "dump " +
                       phone.file("comments.json").string() + "\n";
  // To the end of the first page of comments, then a pull past it.
  for (int i = 0; i < 6; ++i) script += "drag 320 900 320 300 250\nwait 500\n";
  script += "drag 320 900 320 400 800\nwait 3000\n" + kFavourite + "wait-text " + kCollected + " 5000\n" + "dump " +
            phone.file("collected.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  // One detail request, for the goods tapped.
  const auto details = bodiesOf(*server, "mall", "detail");
  ASSERT_EQ(details.size(), 1u) << phone.log();
  EXPECT_EQ(details[0].value("pid", nlohmann::json()), nlohmann::json(kPid));

  // The right arrow turned the pager to the second picture, which the server was asked for.
  const auto asked = picturesAsked(*server);
  EXPECT_GE(indexOf(asked, kFirstPicture), 0);
  EXPECT_GE(indexOf(asked, kSecondPicture), 0);
  EXPECT_EQ(firstPictureLeft(phone.file("first.json")), 0);
  EXPECT_EQ(firstPictureLeft(phone.file("second.json")), -640) << "the right arrow turned one page";

  // The introduction asked each picture in turn, the ones after the broken address too.
  const long first = indexOf(asked, kIntroduction[0]);
  const long broken = indexOf(asked, kIntroduction[1]);
  const long after = indexOf(asked, kIntroduction[2]);
  EXPECT_GE(first, 0);
  EXPECT_GT(broken, first);
  EXPECT_GT(after, broken);
  EXPECT_EQ(countWithin(phone.file("introduction.json"), "ProductIntroductionScreen", "Image"), 2)
      << "the two pictures that exist stand in the column";

  // The comments of page 1 are on show, and the pull past them asked page 2.
  const Seen comments = readDump(phone.file("comments.json"));
  EXPECT_TRUE(comments.hasClass("ProductDiscussListItemRenderer")) << phone.log();
  EXPECT_TRUE(comments.hasText(kFirstComment));
  std::vector<int> pages;
  for (const auto& body : bodiesOf(*server, "mall", "comment")) {
    EXPECT_EQ(body.value("pid", nlohmann::json()), nlohmann::json(kPid));
    pages.push_back(body.value("page", 0));
  }
  // The demo has 25 comments for these goods: the short second page is the last one asked.
  EXPECT_EQ(pages, (std::vector<int>{1, 2})) << phone.log();

  // The favourite: one request for these goods in the member's name, and the server's word on show.
  const auto collects = bodiesOf(*server, "mall", "collect");
  ASSERT_EQ(collects.size(), 1u) << phone.log();
  EXPECT_EQ(collects[0].value("pid", nlohmann::json()), nlohmann::json(kPid));
  EXPECT_EQ(collects[0].value("uid", nlohmann::json()), nlohmann::json(kMemberUid));
  EXPECT_TRUE(readDump(phone.file("collected.json")).hasText(kCollected));
}

}  // namespace
}  // namespace e2e
