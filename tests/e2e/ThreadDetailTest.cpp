#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

// The demo club's forum (tools/demo-server/fixtures/community): the board that lists the thread,
// the thread with pictures and emoticons, a line of its first post and one of its second page.
const std::string kFirstHotSubject = "S7四驱模式冬天实测，雪地表现超出预期";
const std::string kBoard = "S7用车心得";
const std::string kThread = "S7四驱模式冬天实测，雪地表现超出预期";
const int kTid = 8126;
const std::string kFirstPostLine = "去年十二月提的S7四驱版";
const std::string kBoardLine = "板块 :S7用车心得";
// The floor labels of the first and last posts of the second page.
const std::string kSecondPageFirst = "7楼";
const std::string kSecondPageLast = "12楼";

const std::string kMyTab = "tap 560 1086\n";
const std::string kInteractiveTab = "tap 240 1086\n";
const std::string kLoggedOut = "点击登录Kavlo关爱俱乐部账号";
const std::string kWelcome = "欢迎您  kavlo_demo 点击退出";
// The favourite button, the first of the two icons at the right of the detail's header.
const std::string kFavouriteButton = "tap 518 38\n";

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

nlohmann::json readJson(const fs::path& file) {
  std::ifstream in(file);
  return in.good() ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

// Whether some node of the dump satisfies `test`.
bool any(const nlohmann::json& node, const std::function<bool(const nlohmann::json&)>& test) {
  if (node.is_array()) {
    for (const auto& c : node)
      if (any(c, test)) return true;
    return false;
  }
  if (!node.is_object()) return false;
  if (test(node)) return true;
  for (const auto& [key, value] : node.items())
    if ((value.is_object() || value.is_array()) && any(value, test)) return true;
  return false;
}

// A label of a post body with an emoticon picture over its text.
bool hasInlineEmoticon(const nlohmann::json& dump) {
  return any(dump, [](const nlohmann::json& n) {
    if (n.value("class", "") != "TextAndImageSprite") return false;
    return any(n.value("children", nlohmann::json::array()), [](const nlohmann::json& label) {
      if (!label.contains("text")) return false;
      for (const auto& c : label.value("children", nlohmann::json::array()))
        if (c.value("class", "") == "Image" && c["bounds"].value("width", 0.0) > 0) return true;
      return false;
    });
  });
}

// A picture of a post body, drawn at its own place between the paragraphs.
bool hasBodyPicture(const nlohmann::json& dump) {
  return any(dump, [](const nlohmann::json& n) {
    if (n.value("class", "") != "TextAndImageSprite") return false;
    for (const auto& c : n.value("children", nlohmann::json::array()))
      if (c.value("class", "") == "Image" && c.value("name", "").rfind("Child", 0) == 0) return true;
    return false;
  });
}

class ThreadDetail : public ServerTest {};

TEST_F(ThreadDetail, AMemberReadsAThreadPageByPageAndKeepsItAsAFavourite) {
  Device phone("thread-detail");
  std::string script = "wait 1500\n" + leaveGuide() + "wait 2500\n" + kMyTab + "wait-text " + kLoggedOut +
                       " 5000\ntap-text " + kLoggedOut + "\nwait 800\n" +
                       "tap-text 用户名/邮箱/手机\ntype kavlo_demo\ntap-text 请输入密码\ntype sorvani2014\ntap-text 登陆\n" +
                       "wait-text " + kWelcome + " 5000\nwait 2500\n" + kInteractiveTab + "wait-text " +
                       kFirstHotSubject + " 5000\nwait 1500\nsettle\n" + "tap-text 论坛版块\nwait-text " + kBoard +
                       " 5000\nwait 1000\nsettle\ntap-text " + kBoard + "\nwait-text " + kThread +
                       " 5000\nwait 2000\nsettle\ntap-text " + kThread + "\nwait-text " + kBoardLine +
                       " 5000\nwait 4000\n" + shot("thread_detail.png") + "dump " + phone.file("detail.json").string() +
                       "\n";
  // Down the first page, a pull past its end for the second, and down to its posts.
  for (int i = 0; i < 6; ++i) script += "drag 320 1000 320 400 250\nwait 600\n";
  script += "drag 320 1000 320 500 800\nwait 3500\n";
  for (int i = 0; i < 2; ++i) script += "drag 320 1000 320 400 250\nwait 600\n";
  script += "settle\ndump " + phone.file("page2.json").string() + "\n" + kFavouriteButton + "wait 1000\ndump " +
            phone.file("favourite.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  const nlohmann::json detail = readJson(phone.file("detail.json"));
  const Seen seen = readDump(phone.file("detail.json"));
  EXPECT_TRUE(seen.hasClass("PostDetailsListItemRenderer")) << phone.log();
  EXPECT_TRUE(seen.hasText("板块 :" + kBoard));
  EXPECT_TRUE(seen.hasText(kFirstPostLine));
  EXPECT_TRUE(hasInlineEmoticon(detail)) << "an emoticon code shows as its picture";
  EXPECT_TRUE(hasBodyPicture(detail)) << "the picture between the first paragraphs";
  const Seen page2 = readDump(phone.file("page2.json"));
  for (const std::string& floor : {kSecondPageFirst, kSecondPageLast})
    EXPECT_NE(std::find(page2.texts.begin(), page2.texts.end(), floor), page2.texts.end()) << floor;
  EXPECT_TRUE(readDump(phone.file("favourite.json")).hasText("添加关注帖子成功")) << phone.log();

  bool first = false, second = false;
  for (const auto& body : bodiesOf(*server, "community", "viewthread")) {
    if (body.value("tid", nlohmann::json()) != nlohmann::json(kTid)) continue;
    EXPECT_EQ(body.value("num", nlohmann::json()), nlohmann::json(6));
    first = first || body.value("page", nlohmann::json()) == nlohmann::json(1);
    second = second || body.value("page", nlohmann::json()) == nlohmann::json(2);
  }
  EXPECT_TRUE(first);
  EXPECT_TRUE(second) << "page 2 by pulling up";
  const auto favourites = bodiesOf(*server, "community", "fav");
  ASSERT_EQ(favourites.size(), 1u);
  EXPECT_EQ(favourites[0].value("tid", nlohmann::json()), nlohmann::json(kTid));
  EXPECT_EQ(favourites[0].value("userid", nlohmann::json()), nlohmann::json(10086)) << "the member, not 1";
  EXPECT_EQ(favourites[0].value("uid", nlohmann::json()), nlohmann::json("10086"));
}

}  // namespace
}  // namespace e2e
