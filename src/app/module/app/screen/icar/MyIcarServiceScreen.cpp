/*
 * Builds one scrolling page whose order list doesn't scroll by itself but is made as tall as its
 * rows. initialize() creates the children and asks for the title picture, and draw() places them
 * from the top down, each position resting on the sizes settled before it. Whoever changes the
 * rows of the order list has to call fitList() afterwards, which sets the new height and
 * invalidates the layout so that draw() runs again. The pickers are only created and placed here;
 * their items come from outside this class.
 */
#include "app/module/app/screen/icar/MyIcarServiceScreen.h"

#include <algorithm>

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/expand/IconButton.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/TopHeader.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/general/GeneralTypeSimpleVO.h"
#include "app/module/app/view/icar/MyCarServiceItemRenderer.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

MyIcarServiceScreen::MyIcarServiceScreen() : TabTopScreen(false) {}

MyIcarServiceScreen::~MyIcarServiceScreen() = default;

void MyIcarServiceScreen::initialize() {
  auto& assets = AssetsManager::getInstance();
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &MyIcarServiceScreen::onBack);
  homeBtn_ = iconButton("uiImg", "usedcenterIcon");
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &MyIcarServiceScreen::onBack);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{homeBtn_});

  titleImg_ = std::make_shared<display::Image>(assets.getTexture("uiImg", "grussbg"));
  barBg_ = std::make_shared<display::Image>(assets.getTexture("uiImg", "searchbgimg"));
  _carLabel = std::make_shared<controls::Label>();
  _carLabel->setText(assets.getLanguage(kCarPromptId));
  _carPickerList = GeneralModelLocator::getPickerList(assets.getLanguage(kCarPromptId));
  _carPickerList->setName("carPicker");
  serviceTimeList_ = GeneralModelLocator::getPickerList("");
  serviceTimeList_->setName("periodPicker");
  orderList_ = std::make_shared<BaseList>();
  orderList_->setItemRendererFactory([] { return std::make_shared<MyCarServiceItemRenderer>(); });
  _scrollContainer = addScrollContainer({titleImg_, barBg_, _carLabel, _carPickerList, serviceTimeList_, orderList_});
  // One row's height to start with, the same as fitList() gives an empty list.
  orderList_->setHeight(MyCarServiceItemRenderer::kRowHeight);
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::GRAY_TEXTFORMAT))
    _carLabel->setTextFormat(*format);

  // The picture may arrive at any later time and the lambda holds a bare this, so the callback is
  // tied to the screen's lifetime(). titleImg_ already exists here, so a callback that runs at
  // once finds it too.
  ResoucesManager::getInstance().setData(
      platform::base::guard(lifetime(), [this](const std::shared_ptr<display::Texture>& texture) {
        setTitleImgData(texture);
      }),
      kTitlePicturePath);
  TabTopScreen::initialize();
}

void MyIcarServiceScreen::setTitleImgData(const std::shared_ptr<display::Texture>& texture) {
  // Without a texture the placeholder picture set in initialize() stays.
  if (!texture || !titleImg_) return;
  titleImg_->setTexture(texture);
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void MyIcarServiceScreen::fitList() {
  if (!orderList_) return;
  const auto collection = orderList_->collection();
  // A list that has no collection yet counts as zero rows. Three rows give three times kRowHeight,
  // and zero rows are raised to one.
  const std::size_t rows = collection ? collection->length() : 0;
  // With no row the list keeps one row's room for its no-record label.
  orderList_->setHeight(MyCarServiceItemRenderer::kRowHeight * double(std::max<std::size_t>(rows, 1)));
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void MyIcarServiceScreen::draw() {
  TabTopScreen::draw();
  if (!_scrollContainer) return;
  const double width = viewportWidth();
  titleImg_->setPosition(0, 0);
  titleImg_->setWidth(width);
  titleImg_->setHeight(kPictureHeight);
  barBg_->setPosition(kBarInset, kBarInset);
  barBg_->setWidth(width - 2 * kBarInset);
  // The pickers and the label are validated first so that the heights read below for centring and
  // stacking are up to date.
  _carPickerList->validate();
  _carPickerList->setWidth(width - kCarPickerInset);
  // Placed from the right edge: in a viewport 640 wide the picker is 640 - 280 = 360 wide and
  // starts at 640 - 30 - 360 = 250, ending 10 short of the bar's right edge at 620. The label
  // starts at 20 + 20 = 40, which leaves it 210 before the picker.
  _carPickerList->setPosition(width - kCarPickerRight - _carPickerList->width(),
                              barBg_->y() + (barBg_->height() - _carPickerList->height()) / 2);
  _carLabel->validate();
  _carLabel->setPosition(barBg_->x() + kBarInset, barBg_->y() + (barBg_->height() - _carLabel->height()) / 2);

  serviceTimeList_->validate();
  serviceTimeList_->setWidth(kPeriodWidth);
  // Below the picture, at 358 + 20 = 378; the list follows 10 under the picker's bottom edge, so
  // it moves along if the picker's height changes.
  serviceTimeList_->setPosition(kBarInset, kPictureHeight + kPeriodGap);
  orderList_->setWidth(width);
  orderList_->setPosition(0, serviceTimeList_->y() + serviceTimeList_->height() + kListGap);
  // Comes last, because the container has to measure its content after the children have their
  // final places and the list its full height.
  _scrollContainer->readjustLayout();
}

void MyIcarServiceScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::LOVE_CAR_SCREEN); }

void MyIcarServiceScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app
