/*
 * Follows the pictures of an album through paging, setting a cover, deleting, a change of member
 * and uploading. A test first opens the album list and answers it, then taps a tile and answers
 * the first page of pictures; later pages are asked for through the list's page property. Rows are
 * read back from the screen after each reply, while sentOf shows what was asked. The upload test
 * also puts a real image codec into the runtime, so that the bytes sent can be decoded and
 * searched.
 */
#include <gtest/gtest.h>

#include <string>

#include "AlbumsFixture.h"
#include "app/core/CameraManager.h"
#include "app/event/AlbumEvent.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/runtime/Base64.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

class AlbumPictures : public AlbumsFixture {
 protected:
  // The bytes of the picture an upload sent, decoded from its `picbit`.
  std::string sentPicture(const Value& body) {
    const auto bytes = platform::runtime::Base64::decode(body.get("picbit").toString());
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }
  // A JPEG file as a phone stores it: the picture with an Exif block that names where it was taken.
  platform::runtime::Bytes phoneFile(const platform::display::Bitmap& picture) {
    auto jpeg = *codec_.encodeJpeg(picture, 90);
    // The lengths are given because both pieces hold zero bytes, at which a plain C string would
    // end.
    const std::string exif = std::string("\xFF\xE1\x00\x1C", 4) + std::string("Exif\0\0", 6) + "GPS 31.2304N 121.4737E";
    // The block goes in after the first two bytes, the FF D8 marker that opens a JPEG.
    jpeg.insert(jpeg.begin() + 2, exif.begin(), exif.end());
    return jpeg;
  }

  // The upload test hands the runtime a pointer to this codec, so it has to live as long as the
  // app may use it.
  platform::qt::QtImageCodec codec_;
};

TEST_F(AlbumPictures, AnotherAlbumStartsFromItsFirstPageAndAStaleOrEmptyReplyIsHandled) {
  auto tiles = openAlbums(albums(3));
  auto rows = openPictures(*tiles[0], pictures(301, 10));
  ASSERT_EQ(rows.size(), 10u);
  const auto first = sentOf("album/lists");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].get("albumid").toInt32(), 301);
  EXPECT_EQ(first[0].get("num").toInt32(), 10);
  EXPECT_NE(pictureList()->photoListTitle()->text().find("相册1"), std::string::npos);
  // The next page is asked for and added.
  pictureList()->list()->pageProperty()->pageIndex = 2;
  pictureList()->list()->pageProperty()->request();
  settle(100);
  // Numbers 11 to 13 follow the ten on show, giving 13 rows; a reply that replaced them would
  // leave 3.
  ASSERT_TRUE(answer("album/lists", pictures(301, 3, 11)));
  settle(1500);
  ASSERT_EQ(pictureRows().size(), 13u);

  // The only way back to the album list: deleting the album, from its picture list.
  trigger(*pictureList()->deltaBtn());
  settle(300);
  EXPECT_EQ(Alert::instance()->titleField()->text(), "确认删除相册");
  confirm();
  const auto deletes = sentOf("album/delalbum");
  ASSERT_EQ(deletes.size(), 1u);
  EXPECT_EQ(deletes[0].get("albumid").toInt32(), 301);
  ASSERT_TRUE(answer("album/delalbum", R"({"return":"相册已删除"})"));
  EXPECT_EQ(notice(), "相册已删除");
  ASSERT_NE(albumList(), nullptr) << "the album list is back";
  // Returning to the list sent a new album/index request, which needs its own answer before there
  // are tiles to tap.
  ASSERT_TRUE(answer("album/index", albums(3)));
  settle();

  // Another album: page 1 again, and none of the last album's rows while its own are asked for.
  tiles = rowsOf<PhotoListItemRenderer>(*albumList()->list());
  trigger(*tiles[1]->pictureButton());
  settle();
  // Checked before album 302 is answered, so rows of 301 still held by the screen would show up
  // here.
  EXPECT_TRUE(pictureRows().empty());
  const auto second = sentOf("album/lists").back();
  EXPECT_EQ(second.get("albumid").toInt32(), 302);
  EXPECT_EQ(second.get("page").toInt32(), 1);
  // A reply for the album before is not this album's.
  MvcEventDispatcher::dispatch(std::make_shared<AlbumEvent>(
      AlbumEvent::LISTS_EVENT, Value::object({{"albumid", 301}, {"page", 1}, {"num", 100}})));
  settle(100);
  ASSERT_TRUE(answer("album/lists", pictures(301, 4)));
  settle();
  EXPECT_TRUE(pictureRows().empty());
  // An album without pictures shows an empty list.
  pictureList()->list()->pageProperty()->request();
  settle(100);
  ASSERT_TRUE(answer("album/lists", pictures(302, 2)));
  settle();
  ASSERT_EQ(pictureRows().size(), 2u);
  // Two rows are on show and page 1 is asked for again, so the empty reply must clear them rather
  // than add nothing to them.
  pictureList()->list()->pageProperty()->pageIndex = 1;
  pictureList()->list()->pageProperty()->request();
  settle(100);
  ASSERT_TRUE(answer("album/lists", R"({"array":[]})"));
  settle();
  EXPECT_TRUE(pictureRows().empty());
}

TEST_F(AlbumPictures, ACoverIsSetAtOnceAndADeletedPictureReloadsTheAlbumFromItsStart) {
  auto tiles = openAlbums(albums(2));
  auto rows = openPictures(*tiles[1], pictures(302, 10));
  ASSERT_EQ(rows.size(), 10u);
  trigger(*rows[4]->coverButton());
  settle(100);
  const auto covers = sentOf("album/setpic");
  ASSERT_EQ(covers.size(), 1u);
  // The fifth row: a picid is albumid * 100 plus the picture's number, so 302 * 100 + 5.
  EXPECT_EQ(covers[0].get("picid").toInt32(), 30205);
  EXPECT_EQ(covers[0].get("albumid").toInt32(), 302);
  ASSERT_TRUE(answer("album/setpic", R"({"return":"已设为相册封面"})"));
  EXPECT_EQ(notice(), "已设为相册封面");

  // Two pages on show; a delete asks first, then reloads a hundred from the start, which replace the rows.
  pictureList()->list()->pageProperty()->pageIndex = 2;
  pictureList()->list()->pageProperty()->request();
  settle(100);
  ASSERT_TRUE(answer("album/lists", pictures(302, 2, 11)));
  settle(1500);
  ASSERT_EQ(pictureRows().size(), 12u);
  trigger(*pictureRows()[2]->deleteButton());
  settle(300);
  EXPECT_EQ(Alert::instance()->titleField()->text(), "确认删除照片");
  confirm();
  const auto deletes = sentOf("album/delpic");
  ASSERT_EQ(deletes.size(), 1u);
  EXPECT_EQ(deletes[0].get("picid").toInt32(), 30203);
  // The delete carries a requestObj whose num of 100 matches the reload that follows; with twelve
  // rows on show, a page of ten would lose the last ones.
  EXPECT_EQ(deletes[0].get("requestObj").get("num").toInt32(), 100);
  ASSERT_TRUE(answer("album/delpic", R"({"return":"照片已删除"})"));
  EXPECT_EQ(notice(), "") << "a deleted picture shows no notice";
  const auto reload = sentOf("album/lists").back();
  EXPECT_EQ(reload.get("albumid").toInt32(), 302);
  EXPECT_EQ(reload.get("page").toInt32(), 1);
  EXPECT_EQ(reload.get("num").toInt32(), 100);
  std::string left = R"({"array":[)";
  // Written out by hand because pictures() numbers without gaps, and number 3 has to be missing.
  for (int i : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    if (i != 1) left += ",";
    left += R"({"albumid":302,"picid":)" + std::to_string(30200 + i) + R"(,"title":"照片","pic":"p.jpg"})";
  }
  ASSERT_TRUE(answer("album/lists", left + "]}"));
  settle(1500);
  // Eleven ids in order; if the reload were added to the old rows there would be 23.
  EXPECT_EQ(picids(pictureRows()), (std::vector<int>{30201, 30202, 30204, 30205, 30206, 30207, 30208, 30209, 30210,
                                                     30211, 30212}));
}

TEST_F(AlbumPictures, TheNextMemberFindsNeitherTheLastMembersPicturesNorTheirAlbumOpen) {
  auto tiles = openAlbums(albums(2));
  ASSERT_EQ(openPictures(*tiles[0], pictures(301, 3)).size(), 3u);
  // The first member leaves from the upload tab, with a picture list last open under the albums
  // tab; the next member must start at the album list.
  toTab(PhotoTabScreen::kUploadTab);
  ASSERT_TRUE(answer("album/index", albums(2)));
  showScreen(ScreenName::NEWS_HOME_SCREEN);
  Data::getInstance().endSession();
  settle();
  logIn("77", "k2", "老王爱自驾");
  showScreen(ScreenName::PHOTO_TAB_SCREEN);
  toTab(PhotoTabScreen::kAlbumsTab);
  EXPECT_EQ(pictureList(), nullptr);
  ASSERT_NE(albumList(), nullptr);

  // Looked at before the new member's album/index is answered, when tiles kept from the last
  // session would still be visible.
  EXPECT_EQ(albumList()->list()->dataProvider(), nullptr) << "no tiles of the member before";
  EXPECT_TRUE(answer("album/index", R"({"array":[]})"));
}

// A picture from the library leaves as a JPEG of its pixels, without the file's Exif block.
TEST_F(AlbumPictures, AnUploadSendsTheChosenAlbumAJpegOfThePictureWithoutTheFilesMetadata) {
  rt->runtime().images = &codec_;
  openAlbums(albums(3));
  toTab(PhotoTabScreen::kUploadTab);
  ASSERT_TRUE(answer("album/index", albums(3)));
  upload()->photoPicklist()->setSelectedIndex(2);
  const platform::display::Bitmap picture(64, 48, 0xFF3366CCu);
  const auto file = phoneFile(picture);
  // Makes sure the chosen file does contain the block; otherwise its absence from the upload would
  // prove nothing.
  ASSERT_NE(std::string(file.begin(), file.end()).find("Exif"), std::string::npos);

  ASSERT_EQ(upload()->photoPicklist()->selectedIndex(), 2);
  trigger(*upload()->choseformListbtn());
  settle(100);
  ASSERT_EQ(rt->imagePicker.openCount(), 1);
  // The picker hands over both the pixels and the file's own bytes; the checks below tell which of
  // them the upload was made from.
  ASSERT_TRUE(rt->imagePicker.choose({picture, file}));
  settle(100);
  const auto sent = sentOf("album/addpic");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].get("albumid").toInt32(), 303);
  const std::string bytes = sentPicture(sent[0]);
  ASSERT_GT(bytes.size(), 4u);
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(bytes.find("Exif"), std::string::npos);
  EXPECT_EQ(bytes.find("GPS"), std::string::npos);
  // Decoding shows that the upload is a readable picture and not just bytes with a JPEG start.
  const auto decoded = codec_.decode(platform::runtime::Bytes(bytes.begin(), bytes.end()));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 64);
  ASSERT_TRUE(answer("album/addpic", R"({"return":"照片上传成功"})"));
  EXPECT_EQ(notice(), "照片上传成功");

  // Each tap opens one picker, however often the tab was shown.
  toTab(PhotoTabScreen::kAlbumsTab);
  toTab(PhotoTabScreen::kUploadTab);
  // The count is taken after the tab was shown again, so a tap handled once per showing would open
  // more than one picker.
  const int opened = rt->imagePicker.openCount();
  trigger(*upload()->choseformListbtn());
  settle(100);
  EXPECT_EQ(rt->imagePicker.openCount(), opened + 1);
  rt->imagePicker.cancel();
  settle(100);

  // Without albums neither way sends anything: the library does not open, the camera's shot goes nowhere.
  toTab(PhotoTabScreen::kAlbumsTab);
  toTab(PhotoTabScreen::kUploadTab);
  ASSERT_TRUE(answer("album/index", R"({"array":[]})"));
  trigger(*upload()->choseformListbtn());
  settle(100);
  EXPECT_EQ(rt->imagePicker.openCount(), opened + 1);
  trigger(*upload()->choseformCamarebtn());
  settle(100);
  ASSERT_NE(CameraManager::getInstance().cameraUI(), nullptr);
  EXPECT_NE(CameraManager::getInstance().cameraUI()->stage(), nullptr) << "the camera opens all the same";
  // okFun is called directly in place of taking a shot, with the same file and picture as the
  // library upload; the count of 1 below is that earlier upload.
  CameraManager::getInstance().cameraUI()->okFun(file, picture);
  settle(100);
  EXPECT_EQ(sentOf("album/addpic").size(), 1u);
}

}  // namespace
}  // namespace app::testing
