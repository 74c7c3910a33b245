#include <gtest/gtest.h>

#include <string>

#include "e2e/AppRun.h"
#include "platform/runtime/Base64.h"

namespace e2e {
namespace {

// The demo member's albums (tools/demo-server/fixtures/albums.json), newest first.
const std::string kNewestSeeded = "车友会聚会 (2)";
const std::string kAlbum = "周末钓鱼";

// Where the parts without a text of their own stand on the 640 x 1136 window: the first
// album tile's picture, and the delete button of an album's one picture (its tile centred).
const std::string kFirstAlbumPicture = "tap 164 274\n";
const std::string kFirstPictureDelete = "tap 388 430\n";

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

class Albums : public ServerTest {};

TEST_F(Albums, AMemberCreatesAnAlbumUploadsAPictureMakesItTheCoverAndDeletesBoth) {
  Device phone("albums");
  const fs::path picture =
      fs::path(DEMO_SERVER_BINARY).parent_path() / "fixtures/pictures/attachment/forum/thread/mod-wheel.jpg";
  ASSERT_TRUE(fs::exists(picture)) << picture;
  phone.answerDialogs(picture.string());
  const std::string script =
      "wait 1500\n" + leaveGuide() + "wait 1500\n" + logInFromMyTab(kDemoMember) +
      // The application tab's album button opens the albums on the member's own.
      "tap 400 1086\nwait-text 车主专享 5000\nsettle\ntap-text 云相册\nwait-text " + kNewestSeeded + " 5000\nwait 1500\n" +
      shot("albums.png") + "dump " + phone.file("albums.json").string() + "\n" +
      // A new album from the upload tab's create choice.
      "tap-text 上传图片\nwait-text 从相册上传 3000\nwait 800\nsettle\n" + shot("album_upload.png") +
      "tap-text 创建新相册\nwait-text 确定创建 3000\nwait 500\nsettle\n" + "tap-text 请输入相册名字\ntype " + kAlbum +
      "\ntap-text 相册描述……\ntype 淀山湖的周末\nwait 300\n" + shot("album_create.png") +
      "tap-text 确定创建\nwait-text 创建相册成功 5000\nwait-text " + kAlbum + " 5000\nwait 800\nsettle\n" +
      "dump " + phone.file("upload.json").string() + "\n" +
      // A picture from the library into it.
      "tap-text 从相册上传\nwait-text 照片上传成功 6000\nwait 2500\n" +
      // Its picture list shows the picture; it becomes the cover, is deleted, and the album goes.
      "tap-text 我的相册\nwait-text " + kAlbum + " (1) 5000\nwait 1500\nsettle\n" + kFirstAlbumPicture +
      "wait-text 手机上传 5000\nwait 1500\n" + shot("album_pictures.png") + "dump " + phone.file("pictures.json").string() +
      "\n" + "tap-text 设为封面\nwait-text 已设为相册封面 5000\nwait 2600\n" + kFirstPictureDelete +
      "wait-text 确认删除照片 3000\nwait 500\ntap-text 确定\nwait 2500\nsettle\n" + "dump " +
      phone.file("emptied.json").string() + "\n" + "tap-text 删除\nwait-text 确认删除相册 3000\nwait 500\ntap-text 确定\n" +
      "wait-text 相册已删除 5000\nwait-text " + kNewestSeeded + " 5000\nwait 1500\nsettle\n" + "dump " +
      phone.file("after.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  EXPECT_TRUE(readDump(phone.file("albums.json")).hasClass("PhotoListItemRenderer")) << phone.log();
  const auto created = bodiesOf(*server, "album", "create");
  ASSERT_EQ(created.size(), 1u) << phone.log();
  EXPECT_EQ(created[0].value("albumname", ""), kAlbum);
  EXPECT_EQ(created[0].value("depict", ""), "淀山湖的周末");
  EXPECT_EQ(created[0].value("friend", -1), 0);

  // The picture went to the new album, as a JPEG that the server decoded and noted by its size.
  const auto uploads = bodiesOf(*server, "album", "addpic");
  ASSERT_EQ(uploads.size(), 1u) << phone.log();
  const int albumid = uploads[0].value("albumid", 0);
  EXPECT_GE(albumid, 9001) << "an album made in this run";
  ASSERT_TRUE(uploads[0]["picbit"].is_string());
  const auto decoded = platform::runtime::Base64::decode(uploads[0]["picbit"].get<std::string>());
  ASSERT_TRUE(decoded && decoded->size() > 2);
  EXPECT_EQ((*decoded)[0], 0xFF);
  EXPECT_EQ((*decoded)[1], 0xD8);
  bool noted = false;
  for (const auto& line : server->requestLog())
    noted = noted || (line.value("note", "") == "picbit decoded" && line.value("bytes", 0u) == decoded->size());
  EXPECT_TRUE(noted) << phone.log();

  // The album's picture list showed the uploaded picture.
  const Seen pictures = readDump(phone.file("pictures.json"));
  EXPECT_TRUE(pictures.hasClass("PicListItemRenderer")) << phone.log();
  EXPECT_TRUE(pictures.hasText("手机上传"));
  const auto lists = bodiesOf(*server, "album", "lists");
  ASSERT_FALSE(lists.empty());
  EXPECT_EQ(lists.front().value("albumid", 0), albumid);

  const auto covers = bodiesOf(*server, "album", "setpic");
  ASSERT_EQ(covers.size(), 1u) << phone.log();
  EXPECT_EQ(covers[0].value("albumid", 0), albumid);
  const auto deletes = bodiesOf(*server, "album", "delpic");
  ASSERT_EQ(deletes.size(), 1u) << phone.log();
  EXPECT_EQ(deletes[0].value("picid", 0), covers[0].value("picid", -1));
  EXPECT_FALSE(readDump(phone.file("emptied.json")).hasText("手机上传")) << "the list was emptied";

  const auto gone = bodiesOf(*server, "album", "delalbum");
  ASSERT_EQ(gone.size(), 1u) << phone.log();
  EXPECT_EQ(gone[0].value("albumid", 0), albumid);
  const Seen after = readDump(phone.file("after.json"));
  EXPECT_TRUE(after.hasText(kNewestSeeded));
  EXPECT_FALSE(after.hasText(kAlbum + " (0)"));
}

}  // namespace
}  // namespace e2e
