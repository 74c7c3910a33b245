#include <gtest/gtest.h>

#include <string>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

// The bottom bar's third button.
const std::string kApplicationTab = "tap 400 1086\n";
// The viewer's pager: its right button, halfway down the 382-high band below the header.
const std::string kPagerRight = "tap 564 271\n";

class Encyclopedia : public ServerTest {};

TEST_F(Encyclopedia, ACategoryAnEntryPastAMissingPictureAndThePictureViewer) {
  Device phone("encyclopedia");
  const auto shots = shotDir();
  auto shot = [&](const char* name) { return "shot " + (shots / name).string() + "\n"; };
  // The encyclopedia is registered with the application tab, and opened by its id.
  std::string script = "wait 1500\n" + leaveGuide() + "wait 2000\n" + kApplicationTab +
                       "wait-text 车主专享 5000\nsettle\nshow WIKI_TAB_SCREEN\nwait-text 精彩词条 5000\n" +
                       "wait-text S7 智能四驱系统详解 5000\nwait 1500\nsettle\n" + shot("wiki_home.png");
  script += "tap-text 百科分类\nwait-text 智能四驱 5000\nwait 1000\nsettle\n" + shot("wiki_categories.png");
  script += "tap-text 智能四驱\nwait-text S7 智能四驱系统详解 5000\nwait 1500\nsettle\n" + shot("wiki_category_list.png");
  // The body is laid out a block every 0.2 s; its end lies below the window. Until the
  // pager first turns, the viewer's table shows its titles.
  script += "tap-text S7 智能四驱系统详解\nwait 7000\nsettle\n" + shot("wiki_entry.png") +
            "dump " + phone.file("entry.json").string() + "\ndrag 320 1000 320 200 400\nwait 1500\nsettle\n" +
            shot("wiki_entry_end.png");
  script += "show WIKI_TAB_SCREEN\nwait-text 图片百科 5000\nwait 1500\nsettle\ntap-text 图片百科\nwait-text S7 内饰图集 5000\nwait 1500\n" +
            std::string("drag 320 1000 320 500 400\nwait 1500\nsettle\nwait-text 智能四驱结构 5000\ntap-text 智能四驱结构\nwait-text 图片标题: 5000\nwait 2000\nsettle\n") + shot("wiki_viewer.png") +
            kPagerRight + "wait-text 后桥离合器 5000\nwait 1000\nsettle\n" + shot("wiki_viewer_page2.png") + "dump " +
            phone.file("viewer.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  const Seen entry = readDump(phone.file("entry.json"));
  EXPECT_TRUE(entry.hasClass("KwikiDocScreen")) << phone.log();
  // The paragraphs after the picture that is never delivered, and after the one without an address.
  EXPECT_TRUE(entry.hasText("分动箱在湿滑路面上会提前预紧，起步时更加稳定。")) << phone.log();
  EXPECT_TRUE(entry.hasText("冬季在冰面上行驶时，建议打开雪地模式并关闭运动模式。"));
  const auto lists = bodiesOf(*server, "kwiki", "lists");
  ASSERT_FALSE(lists.empty());
  EXPECT_EQ(lists.back().value("cid", 0), 302);
  const auto docs = bodiesOf(*server, "kwiki", "doc");
  ASSERT_FALSE(docs.empty());
  EXPECT_EQ(docs.back().value("did", 0), 3005);
  // The entry's pictures were asked for, the missing one by its source, not its alt text.
  bool missingAsked = false, altAsked = false;
  for (const auto& line : server->requestLog()) {
    missingAsked = missingAsked || line.dump().find("awd-missing.jpg") != std::string::npos;
    altAsked = altAsked || line.dump().find("四驱结构图") != std::string::npos;
  }
  EXPECT_TRUE(missingAsked);
  EXPECT_FALSE(altAsked);

  const Seen viewer = readDump(phone.file("viewer.json"));
  EXPECT_TRUE(viewer.hasClass("ImgInfoScreen")) << phone.log();
  EXPECT_TRUE(viewer.hasText("后桥离合器")) << "the table follows the page on show";
  EXPECT_TRUE(viewer.hasText("600x400px"));
}

}  // namespace
}  // namespace e2e
