#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GarageFixture.h"
#include "app/device/NativeServiceManager.h"
#include "app/expand/Alert.h"
#include "app/model/general/KStaticVO.h"
#include "app/model/my/AlbumSimpleVO.h"
#include "app/model/my/PicSimpleVO.h"
#include "app/module/app/screen/album/AddPhotoScreen.h"
#include "app/module/app/screen/album/MyAlbumScreen.h"
#include "app/module/app/screen/album/MyphotoScreen.h"
#include "app/module/app/screen/album/PhotoTabScreen.h"
#include "app/module/app/screen/album/PicListScreen.h"
#include "app/module/app/view/album/EditPhotoPanel.h"
#include "app/module/app/view/album/PhotoListItemRenderer.h"
#include "app/module/app/view/album/PicListItemRenderer.h"
#include "platform/controls/Radio.h"
#include "platform/controls/ToggleGroup.h"

namespace app::testing {

// The whole app on the fakes with a member logged in and the application module installed,
// the static tables' privacy choices in the store, and the ways to the albums' screens.
class AlbumsFixture : public GarageFixture {
 protected:
  void SetUp() override {
    GarageFixture::SetUp();
    // The library upload asks the device's picker, which the native services bring, as the document class starts them.
    StageManager::getInstance().useNativeServices = true;
    NativeServiceManager::getInstance().start();
    store().setKStaticVO(KStaticVO::getInstanceByObject(platform::runtime::Value::parse(
        R"({"friend":[{"key":0,"friendname":"所有人可见"},{"key":1,"friendname":"仅好友可见"},{"key":2,"friendname":"仅自己可见"}]})")));
  }

  // `count` albums 301, 302...: "相册1" with `count` pictures each... and the given privacy.
  static std::string albums(int count, int privacy = 0) {
    std::string out = R"({"array":[)";
    for (int i = 1; i <= count; ++i) {
      if (i > 1) out += ",";
      out += R"({"albumid":)" + std::to_string(300 + i) + R"(,"albumname":"相册)" + std::to_string(i) +
             R"(","picnum":)" + std::to_string(i) + R"(,"pic":"attachment/album/)" + std::to_string(300 + i) +
             R"(/1.jpg","depict":"描述)" + std::to_string(i) + R"(","friend":)" + std::to_string(privacy) + "}";
    }
    return out + "]}";
  }
  // `count` pictures of an album, numbered from `first`.
  static std::string pictures(int albumid, int count, int first = 1) {
    std::string out = R"({"array":[)";
    for (int i = 0; i < count; ++i) {
      if (i) out += ",";
      const std::string n = std::to_string(first + i);
      out += R"({"albumid":)" + std::to_string(albumid) + R"(,"picid":)" + std::to_string(albumid * 100 + first + i) +
             R"(,"filename":"IMG_)" + n + R"(.jpg","title":"照片)" + n + R"(","pic":"attachment/album/p)" + n + R"(.jpg"})";
    }
    return out + "]}";
  }

  PhotoTabScreen* frame() const { return dynamic_cast<PhotoTabScreen*>(mainUI()->navigator()->activeScreen().get()); }
  MyphotoScreen* myPhotos() const {
    auto* f = frame();
    return f ? dynamic_cast<MyphotoScreen*>(f->navigator()->activeScreen().get()) : nullptr;
  }
  AddPhotoScreen* upload() const {
    auto* f = frame();
    return f ? dynamic_cast<AddPhotoScreen*>(f->navigator()->activeScreen().get()) : nullptr;
  }
  MyAlbumScreen* albumList() const {
    auto* tab = myPhotos();
    return tab ? dynamic_cast<MyAlbumScreen*>(tab->navigator()->activeScreen().get()) : nullptr;
  }
  PicListScreen* pictureList() const {
    auto* tab = myPhotos();
    return tab ? dynamic_cast<PicListScreen*>(tab->navigator()->activeScreen().get()) : nullptr;
  }

  // Selects a tab of the albums' frame, as a tap on its button does.
  void toTab(int index) {
    frame()->btnGroup()->setSelectedIndex(index);
    settle();
  }
  // Opens the albums and answers the album list's first page.
  std::vector<PhotoListItemRenderer*> openAlbums(const std::string& reply) {
    showScreen(ScreenName::PHOTO_TAB_SCREEN);
    EXPECT_TRUE(answer("album/index", reply));
    settle();
    return albumList() ? rowsOf<PhotoListItemRenderer>(*albumList()->list()) : std::vector<PhotoListItemRenderer*>{};
  }
  // Taps a tile's picture and answers the album's first page of pictures.
  std::vector<PicListItemRenderer*> openPictures(PhotoListItemRenderer& tile, const std::string& reply) {
    trigger(*tile.pictureButton());
    settle();
    EXPECT_TRUE(answer("album/lists", reply));
    settle();
    return pictureRows();
  }
  std::vector<PicListItemRenderer*> pictureRows() {
    return pictureList() ? rowsOf<PicListItemRenderer>(*pictureList()->list()) : std::vector<PicListItemRenderer*>{};
  }
  static std::vector<int> picids(const std::vector<PicListItemRenderer*>& rows) {
    std::vector<int> out;
    for (auto* row : rows) out.push_back(row->picture()->picid);
    return out;
  }

  static void trigger(platform::display::DisplayObject& target) {
    target.dispatchEventWith(platform::display::Event::TRIGGERED);
  }
  // Answers the open message box with its confirm button.
  void confirm() {
    ASSERT_TRUE(isOpen(Alert::instance().get()));
    trigger(*Alert::instance()->okButton());
    settle(300);
  }
  static EditPhotoPanel& panel() { return *EditPhotoPanel::instance(); }
};

}  // namespace app::testing
