/*
 * Builds a horizontal pager of full-screen pictures with an unseen button above it that leads into
 * the app. initialize reads the viewport once, makes one data item per page and puts a handler on
 * the last item; running that handler calls showMainBtn, after which a trigger of the button
 * reaches onEnter. draw only sizes and places the list and button that initialize made, using the
 * stored viewport size.
 */
#include "app/module/main/WelcomeUI.h"

#include <string>

#include "app/core/AppConfig.h"
#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/expand/InitLoading.h"
#include "app/module/main/GuideListItemRenderer.h"
#include "app/themes/PackagedFiles.h"
#include "app/utils/LocalStoreManager.h"
#include "app/utils/Log.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/runtime/ImageCodec.h"

namespace app {
namespace {

using platform::runtime::Value;

// The guide's page picture "adNN.jpg" as a texture, or null when it is missing or does not decode.
std::shared_ptr<platform::display::Texture> pagePicture(int page) {
  // The prefix carries a single zero, so the two-digit form holds for pages 1 to 9: page 3 gives
  // "ad03.jpg", while 10 would give "ad010.jpg".
  const std::string name = "ad0" + std::to_string(page) + ".jpg";
  const auto bytes = PackagedFiles::read(name);
  // A file that cannot be read and bytes that do not decode both end as an empty bitmap, so one
  // check covers both.
  auto bitmap = bytes ? platform::runtime::decodePicture(*bytes) : std::nullopt;
  if (!bitmap) {
    Log::print("WelcomeUI", "the guide page", name, "does not load");
    return nullptr;
  }
  return platform::display::Texture::fromBitmap(std::move(*bitmap));
}

}  // namespace

void WelcomeUI::initialize() {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  aWidth_ = viewPort.width;
  aHeight_ = viewPort.height;

  platform::runtime::ValueList items;
  for (int page = 1; page <= kPages; ++page) {
    Value item = Value::object();
    // A page whose picture fails still gets its item, only without "image". The page count stays
    // at kPages and the last page keeps its handler.
    if (auto texture = pagePicture(page)) item.set("image", Value(std::make_shared<platform::display::Image>(texture)));
    if (page == kPages) {
      // The handler is stored in an item of collection_, which this object owns; a strong pointer
      // here would close a cycle and keep the guide alive.
      std::weak_ptr<WelcomeUI> self = std::static_pointer_cast<WelcomeUI>(shared_from_this());
      item.set("showHandler", Value::function([self](std::span<const Value>) {
                 if (auto ui = self.lock()) ui->showMainBtn(true);
                 return Value();
               }));
    }
    items.push_back(std::move(item));
  }
  collection_ = std::make_shared<platform::controls::ListCollection>(std::move(items));

  auto layout = std::make_shared<platform::controls::TiledRowsLayout>();
  layout->setPaging(platform::controls::TiledRowsLayout::Paging::Horizontal);
  layout->setUseSquareTiles(false);
  layout->setHorizontalAlign(platform::controls::HorizontalAlign::Left);
  // Pages get their item as they come into view; the fifth one then enables the entry.
  layout->setUseVirtualLayout(true);
  guideList_ = std::make_shared<platform::controls::List>();
  guideList_->setLayout(layout);
  guideList_->setHasElasticEdges(false);
  guideList_->setSnapToPages(true);
  guideList_->setItemRendererType<GuideListItemRenderer>();
  guideList_->setDataProvider(collection_);
  addChild(guideList_);

  mainBtn_ = std::make_shared<platform::controls::Button>();
  // Alpha 0 hides the button from the eye only. Whether it can be tapped is decided by its visible
  // flag, which showMainBtn sets.
  mainBtn_->setAlpha(0);
  addChild(mainBtn_);
  mainBtn_->addEventListener(platform::display::Event::TRIGGERED, this, &WelcomeUI::onEnter);
  showMainBtn(false);
}

void WelcomeUI::draw() {
  BaseControl::draw();
  guideList_->setSize(aWidth_, aHeight_);
  mainBtn_->setSize(kButtonWidth, kButtonHeight);
  // In a viewport 640 wide this gives (640 - 500) / 2 = 70.
  mainBtn_->setX((aWidth_ - kButtonWidth) / 2);
  mainBtn_->setY(aHeight_ - kButtonHeight);
  setSizeInternal(aWidth_, aHeight_);
}

void WelcomeUI::showMainBtn(bool flag) {
  // The method is public, so it may be called before initialize has made the button.
  if (mainBtn_) mainBtn_->setVisible(flag);
}

void WelcomeUI::onEnter(platform::display::Event&) {
  InitLoading::show();
  // A failed write still enters the app; the guide then shows again next start.
  LocalStoreManager::write(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, UIManager::FIRST_IN, Value(true));
  UIManager::getInstance().showMainUI();
}

}  // namespace app
