/*
 * Checks the album list, the frame that holds the albums and upload tabs, the panel that creates
 * or edits an album, and the album picker on the upload tab. Opening either tab sends album/index,
 * ten at a time for the list and a hundred for the picker, and the reply fills whichever is on
 * show. The panel opens from a tile's edit button or from the upload tab's radio group, and its
 * submit sends the create or the edit. Only a successful edit reply changes the album held in
 * memory, and it brings a delayed reload of the list.
 */
#include <gtest/gtest.h>

#include <string>

#include "AlbumsFixture.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "platform/controls/TextInput.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

class Albums : public AlbumsFixture {};

TEST_F(Albums, TheAlbumListAsksTenAtATimeAndShowsEachAlbumsTile) {
  const auto tiles = openAlbums(albums(3));
  const auto asked = sentOf("album/index");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].get("page").toInt32(), 1);
  EXPECT_EQ(asked[0].get("num").toInt32(), 10);
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[1]->loadUrl(), "attachment/album/302/1.jpg");
  EXPECT_NE(tiles[1]->titleLabel()->text().find("相册2"), std::string::npos);
  EXPECT_NE(tiles[1]->titleLabel()->text().find("(2)"), std::string::npos);

  // A member without albums sees no tiles and no notice.
  showScreen(ScreenName::NEWS_HOME_SCREEN);
  showScreen(ScreenName::PHOTO_TAB_SCREEN);
  ASSERT_TRUE(answer("album/index", R"({"array":[]})"));
  settle();
  // An empty reply leaves the list without a data provider, not with an empty one.
  EXPECT_EQ(albumList()->list()->dataProvider(), nullptr);
  EXPECT_EQ(notice(), "");
}

TEST_F(Albums, TheFrameOpensOnTheTabItsDataNamesKeepsTheMembersTabAndLeadsBackToTheApplicationTab) {
  standIn(ScreenName::APPLICATION_SCREEN);
  // Of these values only 1 opens the upload tab; null, 7 and 0.5 fall back to tab 0.
  const struct {
    Value data;
    int tab;
  } cases[] = {{Value::null(), 0}, {Value(1), 1}, {Value(0), 0}, {Value(7), 0}, {Value(0.5), 0}};
  for (const auto& c : cases) {
    // Leaving for another screen first makes each row a fresh opening with its own data.
    showScreen(ScreenName::NEWS_HOME_SCREEN);
    showScreen(ScreenName::PHOTO_TAB_SCREEN, c.data);
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->btnGroup()->selectedIndex(), c.tab) << c.data.toString();
    EXPECT_EQ(frame()->navigator()->activeScreenID(), c.tab ? ScreenName::ADDPHOTO_SCREEN : ScreenName::MYPHOTO_SCREEN);
  }
  toTab(PhotoTabScreen::kUploadTab);
  // The last row opened the frame on tab 0, so a layout pass that applied the screen's data again
  // would leave the upload tab.
  frame()->invalidate();
  settle();
  EXPECT_EQ(frame()->navigator()->activeScreenID(), ScreenName::ADDPHOTO_SCREEN) << "a layout pass keeps the tab";
  EXPECT_FALSE(mainUI()->bottomBar()->visible());
  frame()->dispatchBackHandler();
  settle();
  EXPECT_EQ(shownId(), ScreenName::APPLICATION_SCREEN);
}

// The album panel as each of its openers shows it, and what its OK sends.
TEST_F(Albums, TheAlbumPanelPrefillsAnEditStartsACreateEmptyAndSendsThePrivacyItHas) {
  // The albums get privacy 2, which differs from the 0 a new album starts with, so the two cannot
  // be mistaken for each other.
  auto tiles = openAlbums(albums(3, 2));
  ASSERT_EQ(tiles.size(), 3u);
  // Without the static tables the privacy picker stands at -1, yet the edit still sends the
  // album's own 2 and the create sends 0.
  const struct Case {
    const char* name;
    bool create;
    bool staticTables;
    const char* typedName;  // null: keep what the panel shows
    const char* typedDepict;
    std::string wantName, wantDepict;
    int wantFriend;
  } cases[] = {
      {"edit keeps the texts", false, true, nullptr, nullptr, "相册2", "描述2", 2},
      {"edit with new texts", false, true, "周末夜钓", "淀山湖", "周末夜钓", "淀山湖", 2},
      {"edit without the static tables", false, false, nullptr, nullptr, "相册2", "描述2", 2},
      {"create", true, true, "新相册", "新的描述", "新相册", "新的描述", 0},
      {"create without the static tables", true, false, "新相册", "新的描述", "新相册", "新的描述", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.staticTables) store().setKStaticVO(nullptr);
    if (c.create) {
      toTab(PhotoTabScreen::kUploadTab);
      ASSERT_NE(upload(), nullptr);
      // Going to 0 first makes choosing 1 a real change on each pass, even if the group still held
      // 1 from the create before it.
      upload()->radioGroup()->setSelectedIndex(0);
      upload()->radioGroup()->setSelectedIndex(1);
    } else {
      trigger(*tiles[1]->editButton());
    }
    settle(300);
    ASSERT_TRUE(isOpen(EditPhotoPanel::instance().get()));
    EXPECT_EQ(panel().panelTitle(), c.create ? "创建相册" : "编辑相册信息");
    EXPECT_EQ(panel().okButton()->label(), c.create ? "确定创建" : "确定编辑");
    // The edits here get no reply, so the row after the one that typed new texts still finds 相册2:
    // sending alone must not change the album.
    EXPECT_EQ(panel().titleInput()->text(), c.create ? "" : "相册2");
    EXPECT_EQ(panel().depictInput()->text(), c.create ? "" : "描述2");
    if (c.create) {
      EXPECT_EQ(panel().titleInput()->prompt(), "请输入相册名字");
    }
    // The album's own privacy is chosen: "仅自己可见" for the album, the first choice for a new one.
    EXPECT_EQ(panel().privacyPicker()->selectedIndex(), c.staticTables ? (c.create ? 0 : 2) : -1);
    if (c.typedName) panel().titleInput()->setText(c.typedName);
    if (c.typedDepict) panel().depictInput()->setText(c.typedDepict);
    // Earlier rows sent the same action, so the check below is for one more than before.
    const auto before = sentOf(c.create ? "album/create" : "album/editealbum").size();
    panel().submit();
    settle(100);
    EXPECT_FALSE(isOpen(EditPhotoPanel::instance().get()));
    const auto sent = sentOf(c.create ? "album/create" : "album/editealbum");
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().get("albumname").toString(), c.wantName);
    EXPECT_EQ(sent.back().get("depict").toString(), c.wantDepict);
    EXPECT_EQ(sent.back().get("friend").toInt32(), c.wantFriend);
    EXPECT_EQ(sent.back().has("albumid"), !c.create);
    if (!c.create) {
      EXPECT_EQ(sent.back().get("albumid").toInt32(), 302);
    }
    // Puts the tables back, since the next row may expect the privacy choices.
    store().setKStaticVO(KStaticVO::getInstanceByObject(Value::parse(R"({"friend":[{"key":0,"friendname":"所有人可见"},{"key":1,"friendname":"仅好友可见"},{"key":2,"friendname":"仅自己可见"}]})")));
    toTab(PhotoTabScreen::kAlbumsTab);
    tiles = rowsOf<PhotoListItemRenderer>(*albumList()->list());
  }
}

TEST_F(Albums, AnAlbumPanelRefusesEmptyTextsAndASuccessReloadsAHundredAlbumsHalfASecondLater) {
  auto tiles = openAlbums(albums(2));
  trigger(*tiles[0]->editButton());
  settle(300);
  // Spaces alone count as empty, and the name and the description have messages of their own.
  const struct {
    const char* name;
    const char* depict;
    const char* notice;
  } refusals[] = {{"", "描述", "12000020"}, {"  ", "描述", "12000020"}, {"标题", "", "12000021"}};
  for (const auto& r : refusals) {
    panel().titleInput()->setText(r.name);
    panel().depictInput()->setText(r.depict);
    panel().submit();
    settle(100);
    EXPECT_EQ(notice(), language(r.notice)) << r.name << "/" << r.depict;
    EXPECT_TRUE(isOpen(EditPhotoPanel::instance().get()));
  }
  EXPECT_TRUE(sentOf("album/editealbum").empty());

  panel().titleInput()->setText("川西小环线");
  panel().depictInput()->setText("四姑娘山");
  panel().submit();
  settle(100);
  const auto indexBefore = sentOf("album/index").size();
  ASSERT_TRUE(answer("album/editealbum", R"({"return":"相册信息修改成功"})"));
  EXPECT_EQ(notice(), "相册信息修改成功");
  // A reference to the locator's own entry, not a copy of the pointer, so the check after the
  // failed edit reads the album that is current by then.
  const auto& album = AppModelLocator::getInstance().currentAlbum;
  ASSERT_NE(album, nullptr);
  EXPECT_EQ(album->albumname.value_or(""), "川西小环线");
  EXPECT_EQ(album->depict.value_or(""), "四姑娘山");
  EXPECT_EQ(sentOf("album/index").size(), indexBefore) << "not before half a second";
  settle(500);
  const auto asked = sentOf("album/index");
  ASSERT_EQ(asked.size(), indexBefore + 1);
  EXPECT_EQ(asked.back().get("page").toInt32(), 1);
  EXPECT_EQ(asked.back().get("num").toInt32(), 100);

  // A failed edit copies nothing and reloads nothing.
  trigger(*rowsOf<PhotoListItemRenderer>(*albumList()->list())[0]->editButton());
  settle(300);
  EXPECT_EQ(panel().titleInput()->text(), "川西小环线") << "the second edit starts from the first one's values";
  panel().titleInput()->setText("又改了");
  panel().submit();
  settle(100);
  ASSERT_TRUE(answer("album/editealbum", R"({"error":{"Msg":"相册不存在或已被删除"}})"));
  // Longer than the half second a reload waits, so one would have been sent by now.
  settle(600);
  EXPECT_EQ(album->albumname.value_or(""), "川西小环线");
  EXPECT_EQ(sentOf("album/index").size(), indexBefore + 1);
}

// The upload tab chooses the album whose "上传" was tapped, whatever it held before.
TEST_F(Albums, TheUploadTabChoosesTheTappedAlbumByPositionAndEmptiesOnNoAlbums) {
  const auto tiles = openAlbums(albums(5));
  ASSERT_EQ(tiles.size(), 5u);
  // A tapped tile wins over the held choice: {3, 2, 3} ends on 3. The tab's own button keeps what
  // was held, so {-1, 2, 2} stays on 2, and with none held it takes the first album.
  const struct {
    int tile;  // -1: the tab's own button
    int held;  // what the picker held before, -1 none
    int chosen;
  } cases[] = {{3, -1, 3}, {3, 2, 3}, {1, 4, 1}, {-1, -1, 0}, {-1, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tile) + " held " + std::to_string(c.held));
    // From the second row on the upload tab is open; going back asks for the albums, which are
    // answered so that there are tiles to tap.
    if (upload()) {
      toTab(PhotoTabScreen::kAlbumsTab);
      ASSERT_TRUE(answer("album/index", albums(5)));
      settle();
    }
    if (c.tile >= 0) {
      trigger(*rowsOf<PhotoListItemRenderer>(*albumList()->list())[c.tile]->uploadButton());
    } else {
        frame()->btnGroup()->setSelectedIndex(PhotoTabScreen::kUploadTab);
    }
    settle();
    ASSERT_NE(upload(), nullptr);
    // The held choice is set again on the kept picker, as the member left it.
    if (upload()->photoPicklist()->dataProvider()) upload()->photoPicklist()->setSelectedIndex(c.held);
    const auto asked = sentOf("album/index");
    EXPECT_EQ(asked.back().get("num").toInt32(), 100);
    // The final choice is checked after this reply; the held one was put in while the request was
    // still open.
    ASSERT_TRUE(answer("album/index", albums(5)));
    EXPECT_EQ(upload()->photoPicklist()->selectedIndex(), c.chosen);
  }

  // A tile past the hundred albums the picker holds chooses none; no albums empty the picker.
  toTab(PhotoTabScreen::kAlbumsTab);
  ASSERT_TRUE(answer("album/index", albums(5)));
  frame()->showUploadScreen(Value(120));
  settle();
  ASSERT_TRUE(answer("album/index", albums(5)));
  EXPECT_EQ(upload()->photoPicklist()->selectedIndex(), -1);
  toTab(PhotoTabScreen::kAlbumsTab);
  toTab(PhotoTabScreen::kUploadTab);
  ASSERT_TRUE(answer("album/index", R"({"array":[]})"));
  EXPECT_EQ(upload()->photoPicklist()->selectedIndex(), -1);
  // The selection was already -1 after position 120, so it is the missing provider that shows the
  // picker was emptied.
  EXPECT_EQ(upload()->photoPicklist()->dataProvider(), nullptr);
}

}  // namespace
}  // namespace app::testing
