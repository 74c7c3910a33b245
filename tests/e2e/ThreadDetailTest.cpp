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

// A thread of the same board the demo member does not follow at the start
// (fixtures/community/favthread.json lists 8126-8129); its four posts fit one page.
const std::string kOtherThread = "全景天窗异响，4S店给出的解决办法分享";
const int kOtherTid = 8123;
// Its header's reply count, which only its detail shows.
const std::string kOtherReplies = "回复 :3";
const std::string kReply = "我的也是过减速带响，照这个办法处理好了";
// After the reply: the header's count and the reply's floor.
const std::string kRepliedCount = "回复 :4";
const std::string kReplyFloor = "5楼";

const std::string kInteractiveTab = "tap 240 1086\n";
// The detail's header icons (no text of their own): back on the left; favourite and write on the right.
const std::string kBackButton = "tap 40 38\n";
const std::string kFavouriteButton = "tap 518 38\n";
const std::string kWriteButton = "tap 590 38\n";
// The reply editor: its text box (100 down to 586), the emoticon button 10 below it, the
// panel's first cell ("[微笑]") and its close button, and the send icon of the header.
const std::string kReplyText = "tap 320 300\n";
const std::string kFaceButton = "tap 60 626\n";
const std::string kFirstEmoticon = "tap 64 796\n";
const std::string kFaceClose = "tap 610 730\n";
const std::string kSendButton = "tap 590 38\n";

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

// A post body with an emoticon picture over a label's text; with `part`, the body that shows it.
bool hasInlineEmoticon(const nlohmann::json& dump, const std::string& part = {}) {
  return any(dump, [&part](const nlohmann::json& n) {
    if (n.value("class", "") != "TextAndImageSprite") return false;
    const nlohmann::json labels = n.value("children", nlohmann::json::array());
    const bool shown = part.empty() || any(labels, [&part](const nlohmann::json& label) {
      return label.value("text", "").find(part) != std::string::npos;
    });
    return shown && any(labels, [](const nlohmann::json& label) {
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

TEST_F(ThreadDetail, AMemberReadsAThreadPageByPageFollowsAnotherAndRepliesToIt) {
  Device phone("thread-detail");
  std::string script = "wait 1500\n" + leaveGuide() + "wait 2500\n" + logInFromMyTab(kDemoMember) + "wait 2500\n" +
                       kInteractiveTab + "wait-text " + kFirstHotSubject + " 5000\nwait 1500\nsettle\n" +
                       "tap-text 论坛版块\nwait-text " + kBoard + " 5000\nwait 1000\nsettle\ntap-text " + kBoard +
                       "\nwait-text " + kThread + " 5000\nwait 2000\nsettle\ntap-text " + kThread + "\nwait-text " +
                       kBoardLine + " 5000\nwait 4000\n" + shot("thread_detail.png") + "dump " +
                       phone.file("detail.json").string() + "\n";
  // Down the first page, a pull past its end for the second, and down to its posts.
  for (int i = 0; i < 6; ++i) script += "drag 320 1000 320 400 250\nwait 600\n";
  script += "drag 320 1000 320 500 800\nwait 3500\n";
  for (int i = 0; i < 2; ++i) script += "drag 320 1000 320 400 250\nwait 600\n";
  // The member follows this thread from the start: the server's refusal shows.
  script += "settle\ndump " + phone.file("page2.json").string() + "\n" + kFavouriteButton + "wait 1000\ndump " +
            phone.file("followed.json").string() + "\n";
  // Back to the board, another thread, followed; then a reply with an emoticon from the panel.
  script += kBackButton + "wait-text " + kOtherThread + " 5000\nwait 1000\nsettle\ntap-text " + kOtherThread +
            "\nwait-text " + kOtherReplies + " 5000\nwait 1500\n" + kFavouriteButton + "wait 1000\ndump " +
            phone.file("favourite.json").string() + "\n" + kWriteButton + "wait 1200\nsettle\n" + kReplyText +
            "type " + kReply + "\n" + kFaceButton + "wait 500\n" + kFirstEmoticon + "wait 300\n" + kFaceClose +
            "wait 300\n" + kSendButton + "wait-text " + kRepliedCount + " 6000\nwait 1500\n";
  // The refreshed thread, down to its last floor (rows below the window are not laid out).
  for (int i = 0; i < 4; ++i) script += "drag 320 1000 320 400 250\nwait 600\n";
  script += "wait-text " + kReplyFloor + " 3000\nwait 800\n" + shot("thread_detail_reply.png") + "dump " +
            phone.file("replied.json").string() + "\nquit\n";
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
  EXPECT_TRUE(readDump(phone.file("followed.json")).hasText("该帖子已在您的关注列表中")) << phone.log();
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
  // Both taps carried the session's member; the second one is the thread it did not follow.
  const auto favourites = bodiesOf(*server, "community", "fav");
  ASSERT_EQ(favourites.size(), 2u) << phone.log();
  EXPECT_EQ(favourites[0].value("tid", nlohmann::json()), nlohmann::json(kTid));
  EXPECT_EQ(favourites[1].value("tid", nlohmann::json()), nlohmann::json(kOtherTid));
  for (const auto& favourite : favourites) {
    EXPECT_EQ(favourite.value("userid", nlohmann::json()), nlohmann::json(10086)) << "the member, not 1";
    EXPECT_EQ(favourite.value("uid", nlohmann::json()), nlohmann::json("10086"));
  }

  // One reply, to the thread on show, with the text and the emoticon's code.
  const auto replies = bodiesOf(*server, "community", "replythread");
  ASSERT_EQ(replies.size(), 1u) << phone.log();
  EXPECT_EQ(replies[0].value("tid", nlohmann::json()), nlohmann::json(kOtherTid));
  EXPECT_EQ(replies[0].value("message", ""), kReply + "[微笑]");
  // The detail asked for its first page again on the return and shows the reply on the next floor.
  int otherFirstPages = 0;
  for (const auto& body : bodiesOf(*server, "community", "viewthread"))
    otherFirstPages += body.value("tid", nlohmann::json()) == nlohmann::json(kOtherTid) &&
                       body.value("page", nlohmann::json()) == nlohmann::json(1);
  EXPECT_GE(otherFirstPages, 2) << "the opening and the refresh after the reply";
  const nlohmann::json replied = readJson(phone.file("replied.json"));
  const Seen after = readDump(phone.file("replied.json"));
  EXPECT_TRUE(after.hasText(kReply)) << phone.log();
  EXPECT_TRUE(after.hasText(kReplyFloor));
  EXPECT_TRUE(hasInlineEmoticon(replied, kReply)) << "the reply's code shows as its picture";
}

}  // namespace
}  // namespace e2e
