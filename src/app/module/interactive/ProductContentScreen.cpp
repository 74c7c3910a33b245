#include "app/module/interactive/ProductContentScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/ProductDetailScreen.h"
#include "app/module/interactive/ProductDiscussScreen.h"
#include "app/module/interactive/ProductIntroductionScreen.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

namespace {

constexpr std::int32_t kMallTab = 2;

// The goods' name the opener handed over: the record's title, or a plain data object's `title`.
std::string titleOf(const platform::runtime::Value& data) {
  if (auto record = data.as<InteractiveVO>()) return record->title;
  const auto title = data.get("title");
  return title.isString() ? title.asString() : std::string();
}

}  // namespace

ProductContentScreen::ProductContentScreen() {
  auto& assets = AssetsManager::getInstance();
  // Each page is made the first time its tab is selected and kept for the run.
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(assets.getLanguage(kBasicTabId), std::string(ScreenName::PRODUCT_DETAIL_SCREEN),
                      ScreenClass::of<ProductDetailScreen>(), false),
      TabScreenDataVO(assets.getLanguage(kIntroductionTabId), std::string(ScreenName::PRODUCT_INTRODUCTION_SCREEN),
                      ScreenClass::of<ProductIntroductionScreen>(), false),
      TabScreenDataVO(assets.getLanguage(kCommentsTabId), std::string(ScreenName::PRODUCT_DISCUSS_SCREEN),
                      ScreenClass::of<ProductDiscussScreen>(), false),
  };
}

ProductContentScreen::~ProductContentScreen() = default;

void ProductContentScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &ProductContentScreen::onBackTriggered);
  collectBtn_ = iconButton("mainIcon", kCollectIcon);
  collectBtn_->addEventListener(display::Event::TRIGGERED, this, &ProductContentScreen::onCollectTriggered);
  addTopHeader(title_, std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{collectBtn_});
  TabScreen::initialize();
}

void ProductContentScreen::setData(Value data) {
  const std::string name = titleOf(data);
  title_ = name.empty() ? AssetsManager::getInstance().getLanguage(kIntroductionTabId) : name;
  if (_topHeader) _topHeader->setTitle(title_);
  TabScreen::setData(std::move(data));
  // A product always opens on its basic information: the next layout selects it. The page the
  // member left last goes first, so that it does not come back on the stage and ask for the new goods.
  newShow_ = true;
  if (_navigator && _navigator->activeScreenID() != ScreenName::PRODUCT_DETAIL_SCREEN) _navigator->clearScreen();
  invalidate();
}

void ProductContentScreen::initSelect() {
  if (!newShow_ && _btnGroup->selectedIndex() >= 0) return;
  newShow_ = false;
  TabScreen::initSelect();
}

void ProductContentScreen::draw() {
  TabScreen::draw();
  // The pages reach down to the bottom bar, which stays shown.
  if (_navigator) _navigator->setHeight(viewportHeight() - _navigator->y() - BOTTOM_HEIGHT);
}

void ProductContentScreen::dispatchBackHandler() {
  auto& locator = InteractiveModelLocator::getInstance();
  if (locator.driverGoodsBack == 1) {
    // The favourites screen opens on its goods page when its data holds the key `goods`.
    UIManager::getInstance().showScreen(ScreenName::MY_CONCERN_SCREEN, Value::object({{"goods", ""}}));
    return;
  }
  locator.interactiveVO->backIndex = kMallTab;
  UIManager::getInstance().showScreen(ScreenName::INTERACTIVE_SCREEN, Value(locator.interactiveVO));
}

void ProductContentScreen::onBackTriggered(display::Event&) { dispatchBackHandler(); }

void ProductContentScreen::onCollectTriggered(display::Event&) {
  const auto fid = InteractiveModelLocator::getInstance().interactiveVO->fid;
  MvcEventDispatcher::dispatch(
      std::make_shared<CommunityEvent>(CommunityEvent::MALL_COLLECT_EVENT, Value::object({{"pid", fid}})));
}

}  // namespace app
