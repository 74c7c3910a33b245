/*
 * Runs the cost book page: a car picker over the banner, and three tabs below it. tabIndex_ is the
 * state that links the parts: setData fills it from the screen data, initSelect applies it to the
 * tab strip, and the change handler updates it after a tap. The tabs call the static
 * setTabAreaHeight to size the area that holds them. Both header buttons and the back handler lead
 * to the same screen.
 */
#include "app/module/app/screen/icar/account/MyIcarAccountScreen.h"

#include <cmath>

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/IconButton.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/TopHeader.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/account/MyAccountAllScreen.h"
#include "app/module/app/screen/icar/account/MyAccountListScreen.h"
#include "app/module/app/screen/icar/account/MyCostDetailsScreen.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace app {

namespace display = platform::display;
using platform::runtime::Value;

namespace {
// Must equal the number of entries in screenVector, as tabIndexOf uses it to bound the index.
constexpr int kTabCount = 3;
// Room for the tab shown before it has measured itself.
constexpr double kFirstTabAreaHeight = 800;
}  // namespace

// The order here defines the tab indexes that setData accepts: 0 to record a cost, 1 for
// statistics, 2 for the entry list.
MyIcarAccountScreen::MyIcarAccountScreen() : BannerTabScreen(std::string()) {
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO("我要记账", std::string(ScreenName::MY_ACCOUNTLIST_SCREEN), ScreenClass::of<MyAccountListScreen>(), false),
      TabScreenDataVO("费用统计", std::string(ScreenName::MY_ACCOUNTALL_SCREEN), ScreenClass::of<MyAccountAllScreen>(), false),
      TabScreenDataVO("费用明细", std::string(ScreenName::MY_COSTDETAILS_SCREEN), ScreenClass::of<MyCostDetailsScreen>(), false),
  };
}

MyIcarAccountScreen::~MyIcarAccountScreen() = default;

int MyIcarAccountScreen::tabIndexOf(const Value& data) {
  double n = 0;
  if (data.isNumber()) {
    n = data.toNumber();
  } else if (data.isString()) {
    const std::string text = data.toString();
    char* end = nullptr;
    n = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "2" gives 2, while "2x" stops the parse before the x and
    // gives 0.
    if (text.empty() || end != text.c_str() + text.size()) n = 0;
  }
  // Rejects NaN, infinities and out of range values before the cast, which would be undefined for
  // values an int can't hold. 3 gives 0, and 1.7 is cut to 1.
  if (!std::isfinite(n) || n < 0 || n >= kTabCount) return 0;
  return int(n);
}

void MyIcarAccountScreen::setData(Value data) {
  // Read before the next line moves the data away.
  tabIndex_ = tabIndexOf(data);
  BannerTabScreen::setData(std::move(data));
  // The strip is laid out again at the next pass, which selects the chosen tab.
  if (isInitialized()) invalidate(INVALIDATION_FLAG_LAYOUT);
}

// The picker and its caption bar must exist before the base initialize runs, since they are handed
// over in overBanner. The scroller and navigator are touched only after it.
void MyIcarAccountScreen::initialize() {
  auto& assets = AssetsManager::getInstance();
  const std::string prompt = assets.getLanguage(kPickerPromptId);
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &MyIcarAccountScreen::onBack);
  homeBtn_ = iconButton("uiImg", "usedcenterIcon");
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &MyIcarAccountScreen::onBack);
  addTopHeader(assets.getLanguage(kTitleId), std::vector<DisplayObjectPtr>{backBtn_},
               std::vector<DisplayObjectPtr>{homeBtn_});

  carBarBg_ = std::make_shared<display::Image>(assets.getTexture("uiImg", "searchbgimg"));
  carBarBg_->setTouchable(false);
  const auto format = FontManager::getInstance().getTextFormatByName(FontManager::GRAY_TEXTFORMAT);
  carBarLabel_ = std::make_shared<display::TextField>(0, 0, prompt, format ? *format : display::TextFormat{});
  carBarLabel_->setAutoSize(display::TextField::AutoSize::Both);
  carBarLabel_->setTouchable(false);
  carPickerList_ = GeneralModelLocator::getPickerList(prompt, Value("CarListItemRenderer"));
  carPickerList_->setName("carPicker");
  AppModelLocator::getInstance().myCarPlickList = carPickerList_;

  overBanner = {carBarBg_, carBarLabel_, carPickerList_};
  BannerTabScreen::initialize();
  _scroll->setHasElasticEdges(false);
  _navigator->setHeight(kFirstTabAreaHeight);
}

// The height is fixed, whatever width is passed in.
double MyIcarAccountScreen::bannerHeight(double) const { return kPictureHeight; }

// For a viewport 640 wide, the bar starts at 20 and is 600 wide. The picker is given 360, and if
// it keeps that width it stands at 640 - 30 - 360 = 250.
void MyIcarAccountScreen::draw() {
  BannerTabScreen::draw();
  if (!carBarBg_) return;
  const double width = viewportWidth();
  carBarBg_->setPosition(kCarBarInset, kCarBarInset);
  carBarBg_->setWidth(width - 2 * kCarBarInset);
  carBarLabel_->setPosition(carBarBg_->x() + kCaptionInset,
                            carBarBg_->y() + (carBarBg_->height() - carBarLabel_->height()) / 2);
  carPickerList_->setWidth(width - kPickerWidthInset);
  // Validated first, because the position below depends on the width the picker ends up with.
  carPickerList_->validate();
  carPickerList_->setPosition(width - kPickerRightInset - carPickerList_->width(), carBarBg_->y() + kPickerTop);
  _scroll->readjustLayout();
}

// Going through -1 makes the second selection a real change even when the strip already stands on
// tabIndex_, so the tab is shown again with the new data.
void MyIcarAccountScreen::initSelect() {
  _btnGroup->setSelectedIndex(-1);
  // Adding the handler again is a no-op when it is attached already.
  _btnGroup->addEventListener(display::Event::CHANGE, this, &MyIcarAccountScreen::btnGroup_changeHandler);
  _btnGroup->setSelectedIndex(tabIndex_);
}

void MyIcarAccountScreen::btnGroup_changeHandler(display::Event& event) {
  // Skips the -1 that initSelect sets in passing; storing it would lose the chosen tab before
  // initSelect applies it.
  if (_btnGroup->selectedIndex() >= 0) tabIndex_ = _btnGroup->selectedIndex();
  BannerTabScreen::btnGroup_changeHandler(event);
}

// Static, so a tab can call it on itself without knowing this page. A missing parent, or one that
// is no Control, makes the cast null.
void MyIcarAccountScreen::setTabAreaHeight(display::DisplayObject& tab, double height) {
  if (auto* area = dynamic_cast<platform::controls::Control*>(tab.parent())) area->setHeight(height);
}

// Width and height are set after the texture, so a picture of other proportions still fills the
// viewport width at the fixed height.
void MyIcarAccountScreen::setTitleImgData(const std::shared_ptr<display::Texture>& texture) {
  if (!texture || !banner()) return;
  banner()->setTexture(texture);
  banner()->setWidth(viewportWidth());
  banner()->setHeight(kPictureHeight);
}

void MyIcarAccountScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::LOVE_CAR_SCREEN); }

void MyIcarAccountScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app
