#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "e2e/AppRun.h"
#include "platform/runtime/Base64.h"

namespace e2e {
namespace {

const std::string kFirstHotSubject = "S7四驱模式冬天实测，雪地表现超出预期";
// A small board of the demo forum and one of its threads that the search finds.
const std::string kBoard = "S7改装交流";
const int kBoardFid = 112;
const std::string kBoardThread = "S7升级原厂20寸轮毂，效果图来了";
const int kBoardThreadTid = 8122;

// Where the parts without a text of their own stand on the 640 x 1136 window: header icons,
// the bottom bar's pictures, the editor's empty fields (a new thread: the text box from 200
// down to 686, its buttons 10 below it, the emoticon panel over the bottom 430) and the search
// pop-up's empty field.
const std::string kWriteButton = "tap 590 38\n";  // the thread list's header, on the right
const std::string kSendButton = "tap 590 38\n";   // the editor's header, on the right
const std::string kSubjectField = "tap 320 140\n";
const std::string kTextField = "tap 320 400\n";
const std::string kFaceButton = "tap 60 726\n";
const std::string kAlbumButton = "tap 200 726\n";
const std::string kFirstEmoticon = "tap 64 796\n";  // "[微笑]", the first cell of the panel
const std::string kFaceClose = "tap 610 730\n";
const std::string kBackButton = "tap 40 38\n";
const std::string kKeywordField = "tap 400 530\n";  // the search pop-up's one field, centred on the window
const std::string kSearchButton = "tap 590 38\n";  // the interactive tab's header, on the forum tab

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first start through the guide to the "my" tab, a login, then the forum's board.
std::string loggedInToBoard() {
  return "wait 1500\n" + leaveGuide() + "wait 1500\n" + logInFromMyTab(kDemoMember) + "tap 240 1086\nwait-text " +
         kFirstHotSubject + " 5000\nwait 1000\n" + "tap-text 论坛版块\nwait-text " + kBoard +
         " 5000\nwait 1000\nsettle\n" + "tap-text " + kBoard + "\nwait-text " + kBoardThread +
         " 5000\nwait 1000\nsettle\n";
}

class PostEditor : public ServerTest {};

TEST_F(PostEditor, ANewThreadWithAnEmoticonAThreadWithAPictureAndASearchThatFindsIt) {
  Device phone("post-editor");
  const fs::path picture =
      fs::path(DEMO_SERVER_BINARY).parent_path() / "fixtures/pictures/attachment/forum/thread/mod-wheel.jpg";
  ASSERT_TRUE(fs::exists(picture)) << picture;
  phone.answerDialogs(picture.string());
  const std::string emoticonThread = "冬季更换雪地胎的心得";
  const std::string pictureThread = "晒晒新装的原厂轮毂";
  const std::string script =
      loggedInToBoard() +
      // A new thread: subject, text and an emoticon from the panel.
      kWriteButton + "wait 1200\nsettle\n" + kSubjectField + "type " + emoticonThread + "\n" + kTextField +
      "type 换了雪地胎，冰面刹车稳多了\n" + kFaceButton + "wait 500\n" + kFirstEmoticon + "wait 300\n" +
      shot("post_editor_emoticons.png") + "dump " + phone.file("editor.json").string() + "\n" + kFaceClose +
      "wait 300\n" + kSendButton + "wait-text " + emoticonThread + " 6000\nwait 1500\nsettle\n" +
      "dump " + phone.file("after-post.json").string() + "\n" +
      // A second thread with a picture from the album.
      kWriteButton + "wait 1200\nsettle\n" + kSubjectField + "type " + pictureThread + "\n" + kTextField +
      "type 原厂20寸，效果如图\n" + kAlbumButton + "wait 1500\nsettle\n" + shot("post_editor_picture.png") +
      kSendButton + "wait-text " + pictureThread + " 6000\nwait 1500\nsettle\n" +
      // The post search from the forum tab.
      kBackButton + "wait-text 论坛版块 5000\nwait 1000\nsettle\n" + kSearchButton +
      "wait-text 关键词 3000\nwait 500\nsettle\n" + kKeywordField + "type 轮毂\ntap-text 搜索\n" +
      "wait-text " + pictureThread + " 5000\nwait 1500\n" + shot("search_results.png") +
      "dump " + phone.file("results.json").string() + "\n" + "tap-text " + kBoardThread +
      "\nwait-text 板块 :" + kBoard + " 5000\nwait 1000\nsettle\ndump " + phone.file("opened.json").string() +
      "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  // The editor showed its panel of emoticons, and the text got the code.
  const Seen editor = readDump(phone.file("editor.json"));
  EXPECT_TRUE(editor.hasClass("FaceBtnPanel")) << phone.log();

  // Each thread reached the server once; the first carried its emoticon code and no picture.
  const auto posts = bodiesOf(*server, "community", "newthread");
  ASSERT_EQ(posts.size(), 2u) << phone.log();
  EXPECT_EQ(posts[0].value("subject", ""), emoticonThread);
  EXPECT_EQ(posts[0].value("message", ""), "换了雪地胎，冰面刹车稳多了[微笑]");
  EXPECT_EQ(posts[0].value("fid", 0), kBoardFid);
  EXPECT_TRUE(posts[0]["picbit"].is_null());
  EXPECT_EQ(posts[1].value("subject", ""), pictureThread);
  // The second one's picture is the chosen file, byte for byte.
  ASSERT_TRUE(posts[1]["picbit"].is_string());
  const auto decoded = platform::runtime::Base64::decode(posts[1]["picbit"].get<std::string>());
  ASSERT_TRUE(decoded);
  const std::string bytes = readAll(picture);
  EXPECT_EQ(std::string(decoded->begin(), decoded->end()), bytes);
  // The server's own note of what it decoded.
  bool noted = false;
  for (const auto& line : server->requestLog())
    noted = noted || (line.value("note", "") == "picbit decoded" && line.value("bytes", 0u) == bytes.size());
  EXPECT_TRUE(noted);

  // After the post the list asked for its page again and showed the new thread.
  EXPECT_TRUE(readDump(phone.file("after-post.json")).hasText(emoticonThread)) << phone.log();
  int boardPages = 0;
  for (const auto& body : bodiesOf(*server, "community", "listthread"))
    boardPages += body.value("fid", 0) == kBoardFid && body.value("page", 0) == 1;
  EXPECT_GE(boardPages, 3) << "the opening and one after each post";

  // The search sent the keywords and listed both matches.
  const auto searches = bodiesOf(*server, "community", "search");
  ASSERT_FALSE(searches.empty()) << phone.log();
  EXPECT_EQ(searches.back().value("keywords", ""), "轮毂");
  const Seen results = readDump(phone.file("results.json"));
  EXPECT_TRUE(results.hasText(pictureThread));
  EXPECT_TRUE(results.hasText(kBoardThread));
  EXPECT_FALSE(results.hasText(emoticonThread));
  // Opening a result asks for its thread and shows the thread's detail.
  bool asked = false;
  for (const auto& body : bodiesOf(*server, "community", "viewthread"))
    asked = asked || (body.value("tid", nlohmann::json()) == nlohmann::json(kBoardThreadTid) &&
                      body.value("page", nlohmann::json()) == nlohmann::json(1));
  EXPECT_TRUE(asked) << phone.log();
  const Seen opened = readDump(phone.file("opened.json"));
  EXPECT_TRUE(opened.hasClass("PostDetailsTopSprite")) << phone.log();
  EXPECT_TRUE(opened.hasText("板块 :" + kBoard));
  EXPECT_TRUE(opened.hasText(kBoardThread)) << "the detail's header names the thread";
}

}  // namespace
}  // namespace e2e
