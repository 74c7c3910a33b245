/*
 * Runs the photo album actions of the demo server as one logged-in member: listing and paging,
 * creating, editing and deleting albums, and uploading, covering and deleting pictures. Each test
 * logs in during SetUp, and asDemo adds that session to its requests, while a plain call without
 * it stands for a stranger. After a change the tests ask for the lists again, so they check what
 * the server keeps and not only what it answered. A reset ends the session, so logIn has to run
 * again before the next asDemo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/Base64.h"
#include "integration/DemoServerSuite.h"

// The demo club server's photo albums, asked as the app asks them, against the real server process.
namespace {

using nlohmann::json;
using namespace demosuite;

// The demo member's albums at the start: 川藏线自驾 (12 pictures, cover 3102), 我的S7, 车友会聚会.
constexpr int kRoadTrip = 301;
// Used below as a picture that exists but lies in another album.
constexpr int kRoadTripCover = 3102;
constexpr int kMyCar = 302;

class DemoServerAlbumsTest : public DemoServerSuite<DemoServerAlbumsTest> {
 protected:
  static void SetUpTestSuite() { startServer({.log = tempLog("albums")}); }
  // The base SetUp runs first. A fatal failure inside it only returns from that function, so it is
  // checked here before a login is tried.
  void SetUp() override {
    DemoServerSuite::SetUp();
    if (HasFatalFailure()) return;
    logIn();
  }
  // A function of its own that returns void, as ASSERT requires, so that a test can call it again
  // after a reset.
  void logIn() {
    const json s = loginReply(kDemoName, kDemoPassword);
    ASSERT_TRUE(s.contains("passkey")) << s.dump();
    demo = sessionOf(s);
  }

  json asDemo(const std::string& action, json body = json::object()) const {
    return call(action, std::move(body), demo);
  }
  // Asks for 100 albums a page so that one reply holds them all.
  json albums() const { return asDemo("album/index", {{"page", 1}, {"num", 100}})["array"]; }
  // Null stands for an album that is not listed, which the tests use to see that a deleted one is
  // gone.
  json albumOf(int albumid) const {
    for (const auto& a : albums())
      if (a.value("albumid", 0) == albumid) return a;
    return nullptr;
  }
  json pictures(int albumid, int page = 1, int num = 100) const {
    return asDemo("album/lists", {{"albumid", albumid}, {"page", page}, {"num", num}}).value("array", json::array());
  }
  static std::vector<int> picids(const json& rows) {
    std::vector<int> out;
    for (const auto& p : rows) out.push_back(p.value("picid", 0));
    return out;
  }
  // Reads a seeded picture in binary mode, so the bytes can be compared exactly with what the
  // server sends back. A file that cannot be opened gives an empty string, which the caller's size
  // check stops.
  static std::string pictureBytes() {
    std::ifstream in(std::string(SORVANI_BINARY_DIR) + "/tools/demo-server/fixtures/pictures/attachment/album/302/1.jpg",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The session pair that asDemo sends; logIn replaces it.
  json demo;
};

TEST_F(DemoServerAlbumsTest, TheSeededAlbumsListWithTheirCoversAndTheirPicturesComeInPages) {
  EXPECT_EQ(call("album/index", {{"page", 1}, {"num", 10}})["error"].value("debug", ""), "needlogin");

  const json all = albums();
  ASSERT_EQ(all.size(), 3u);
  const json trip = albumOf(kRoadTrip);
  EXPECT_EQ(trip.value("albumname", ""), "川藏线自驾");
  EXPECT_EQ(trip.value("picnum", 0), 12);
  EXPECT_EQ(trip.value("pic", ""), "attachment/album/301/2.jpg") << "the chosen cover";
  EXPECT_EQ(albumOf(kMyCar).value("pic", ""), "attachment/album/302/1.jpg") << "without a cover, the first picture";
  EXPECT_EQ(albumOf(kMyCar).value("friend", -1), 1);

  // Page 2 with 10 a page of 12 pictures holds numbers 11 and 12, so two rows are due and the
  // second is the last picture of the trip.
  const json second = pictures(kRoadTrip, 2, 10);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].value("albumid", 0), kRoadTrip);
  EXPECT_EQ(second[1].value("title", ""), "到达拉萨");
  EXPECT_EQ(server->get("/" + second[1].value("pic", "")).status, 200);
  EXPECT_EQ(refusalOf(asDemo("album/lists", {{"albumid", 4242}, {"page", 1}, {"num", 10}})), "相册不存在或已被删除");
}

TEST_F(DemoServerAlbumsTest, AnAlbumIsCreatedEditedAndDeletedForItsMemberOnly) {
  // A name made of a blank alone counts as empty.
  EXPECT_EQ(refusalOf(asDemo("album/create", {{"albumname", " "}, {"depict", "x"}, {"friend", 0}})), "相册名称不能为空");
  const json made = asDemo("album/create", {{"albumname", "周末钓鱼"}, {"depict", "淀山湖"}, {"friend", 1}});
  EXPECT_EQ(made.value("return", ""), "创建相册成功");
  const int id = made.value("albumid", 0);
  const json fresh = albumOf(id);
  ASSERT_TRUE(fresh.is_object());
  EXPECT_EQ(fresh.value("picnum", -1), 0);
  // The default "?" tells a missing pic from an empty one; the -1 defaults around it do the same
  // for the numbers.
  EXPECT_EQ(fresh.value("pic", "?"), "");
  EXPECT_EQ(fresh.value("friend", -1), 1);

  EXPECT_EQ(asDemo("album/editealbum", {{"albumid", id}, {"albumname", "周末夜钓"}, {"depict", "淀山湖北岸"}, {"friend", 0}})
                .value("return", ""),
            "相册信息修改成功");
  EXPECT_EQ(albumOf(id).value("albumname", ""), "周末夜钓");
  EXPECT_EQ(albumOf(id).value("depict", ""), "淀山湖北岸");
  EXPECT_EQ(albumOf(id).value("friend", -1), 0);

  // Another member sees none of them and cannot touch them.
  const json other = loginReply("kavlo_new", "sorvani2015");
  // One body serves both requests: the listing reads the page fields and the deletion the albumid.
  const json asOther = {{"uid", other["uid"]}, {"passkey", other["passkey"]}, {"albumid", id}, {"page", 1}, {"num", 10}};
  EXPECT_TRUE(call("album/index", asOther)["array"].empty());
  EXPECT_EQ(refusalOf(call("album/delalbum", asOther)), "相册不存在或已被删除");

  // That the owner can still delete the album shows that the other member's attempt did not.
  EXPECT_EQ(asDemo("album/delalbum", {{"albumid", id}}).value("return", ""), "相册已删除");
  EXPECT_TRUE(albumOf(id).is_null());
  EXPECT_EQ(albums().size(), 3u);

  // A reset forgets the run's albums.
  asDemo("album/create", {{"albumname", "临时相册"}, {"depict", ""}, {"friend", 0}});
  // Makes sure the extra album was really there, so that the count after the reset means
  // something.
  ASSERT_EQ(albums().size(), 4u);
  ASSERT_TRUE(server->control({{"reset", true}}));
  logIn();
  EXPECT_EQ(albums().size(), 3u);
}

TEST_F(DemoServerAlbumsTest, AnUploadIsDecodedLoggedServedBackAndCanBecomeTheCover) {
  const std::string bytes = pictureBytes();
  ASSERT_GT(bytes.size(), 100u);
  // Two kinds of bad data get the same refusal: text that is not Base64, and valid Base64 whose
  // content is no picture.
  EXPECT_EQ(refusalOf(asDemo("album/addpic", {{"albumid", kMyCar}, {"picbit", "不是Base64!"}})), "图片数据有误，请重新选择图片");
  EXPECT_EQ(refusalOf(asDemo("album/addpic", {{"albumid", kMyCar}, {"picbit", platform::runtime::Base64::encode(
                                                                                  std::string_view("plain text"))}})),
            "图片数据有误，请重新选择图片");

  const json sent = asDemo("album/addpic", {{"albumid", kMyCar},
                                            {"picbit", platform::runtime::Base64::encode(std::string_view(bytes))}});
  EXPECT_EQ(sent.value("return", ""), "照片上传成功");
  const json listed = pictures(kMyCar);
  // Three seeded pictures and the new one, which is expected at the end of the list.
  ASSERT_EQ(listed.size(), 4u);
  const json& added = listed.back();
  EXPECT_EQ(added.value("picid", 0), sent.value("picid", -1));
  const auto served = server->get("/" + added.value("pic", ""));
  EXPECT_EQ(served.status, 200);
  EXPECT_EQ(served.body, bytes);
  const auto log = server->requestLog();
  // The byte count singles out this upload: "plain text" has 10 bytes, the picture more than 100.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [&](const json& line) {
                            return line.value("note", "") == "picbit decoded" && line.value("bytes", 0u) == bytes.size();
                          }),
            1);

  EXPECT_EQ(asDemo("album/setpic", {{"albumid", kMyCar}, {"picid", added["picid"]}}).value("return", ""), "已设为相册封面");
  EXPECT_EQ(albumOf(kMyCar).value("pic", ""), added.value("pic", ""));
  EXPECT_EQ(albumOf(kMyCar).value("picnum", 0), 4);

  // Deleting the cover gives the album its first picture back as cover.
  EXPECT_EQ(asDemo("album/delpic", {{"albumid", kMyCar}, {"picid", added["picid"]}}).value("return", ""), "照片已删除");
  // Deleting the upload must leave the seeded pictures with their ids and their order.
  EXPECT_EQ(picids(pictures(kMyCar)), (std::vector<int>{3021, 3022, 3023}));
  EXPECT_EQ(albumOf(kMyCar).value("pic", ""), "attachment/album/302/1.jpg");
  EXPECT_EQ(refusalOf(asDemo("album/setpic", {{"albumid", kMyCar}, {"picid", kRoadTripCover}})), "照片不存在或已被删除");
}

}  // namespace
