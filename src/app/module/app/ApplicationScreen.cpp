/*
 * Builds the application tab and turns taps on its feature buttons into screens, a web page or a
 * companion app request. The constructor installs the configuration, initialize creates the
 * banner, captions and buttons, and draw places them from the current viewport. One table drives
 * it: the buttons are created in table order, and a tap is mapped back to its feature by index.
 * From there run picks the action, which for two features includes setting a shared flag before
 * the screen opens.
 */
#include "app/module/app/ApplicationScreen.h"

#include <array>
#include <cmath>

#include "app/core/Data.h"
#include "app/core/MainConfigManager.h"
#include "app/core/UIManager.h"
#include "app/core/WebPageManager.h"
#include "app/core/mainconfig/ApplicationConfig.h"
#include "app/device/NativeServiceConfig.h"
#include "app/enum/ScreenName.h"
#include "app/event/MvcEvent.h"
#include "app/expand/Alert.h"
#include "app/model/GameData.h"
#include "app/model/RoleVO.h"
#include "app/module/app/AppHotspotSprite.h"
#include "app/module/app/mediator/ServeStationModelLocator.h"
#include "app/module/my/LoginPanel.h"
#include "app/module/news/NewsModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

// One grid cell: the feature it runs, the language id of its label and its icon's name in the
// mainIcon texture group.
struct FeatureEntry {
  ApplicationScreen::Feature feature;
  const char* captionId;
  const char* icon;
};

// The row order is the grid order. Buttons are paired with these rows by index, so moving a row
// moves its button. Keep the array size equal to the number of rows, since a missing row would
// leave an entry with null text pointers.
constexpr std::array<FeatureEntry, 12> kFeatures = {{
    {ApplicationScreen::Feature::acb, "11000007", "IcarIcon"},
    {ApplicationScreen::Feature::kk, "11000008", "kcardIcon"},
    {ApplicationScreen::Feature::pdl, "11000009", "pandelIcon"},
    {ApplicationScreen::Feature::jxs, "11000010", "shoperIcon"},
    {ApplicationScreen::Feature::fwz, "11000011", "seviceIcon"},
    {ApplicationScreen::Feature::wx, "11000013", "repierIcon"},
    {ApplicationScreen::Feature::bj, "11000014", "beijianIcon"},
    {ApplicationScreen::Feature::wz, "11000015", "brokenIcon"},
    {ApplicationScreen::Feature::jq, "11000016", "ablityIcon"},
    {ApplicationScreen::Feature::dbk, "11000018", "dashboardIcon"},
    {ApplicationScreen::Feature::xc, "11000017", "photoIcon"},
    {ApplicationScreen::Feature::rx, "11000019", "hotLineIcon"},
}};
// Rows 1 and 2 are full; row 3, under the second caption, holds the rest.
constexpr std::size_t kFirstGroup = 10;

constexpr const char* kVipTextId = "11000005";
constexpr const char* kDayTextId = "11000006";
// The care classroom: the news videos of this category.
constexpr int kClassroomCatid = 4;

// Returns nothing, so that run can both call it and leave a case in one return statement.
void show(std::string_view id, const Value& data = Value::null()) { UIManager::getInstance().showScreen(id, data); }

}  // namespace

ApplicationScreen::ApplicationScreen() : TabTopScreen(true) {
  // Before the screen reaches the stage, so that its mediator and the features' screens exist from its first show.
  MainConfigManager::getInstance().addConfig<ApplicationConfig>();
}

ApplicationScreen::~ApplicationScreen() = default;

// Sets only the x position; draw gives each caption its y, because the second one depends on the
// button rows above it.
std::shared_ptr<display::TextField> ApplicationScreen::caption(std::string_view textId) const {
  auto field = std::make_shared<display::TextField>(
      kCaptionWidth, kCaptionHeight, AssetsManager::getInstance().getLanguage(textId),
      FontManager::appFormat(kCaptionSize, display::rgb(0x0066AF), true, display::TextAlign::Left));
  field->setVAlign(display::TextField::VerticalAlign::Center);
  field->setX(kCaptionX);
  return field;
}

void ApplicationScreen::initialize() {
  auto& assets = AssetsManager::getInstance();
  addTopHeader(std::nullopt,
               std::vector<DisplayObjectPtr>{std::make_shared<display::Image>(assets.getTexture("mainIcon", "hotAppIcon"))});

  appHotspotSprite_ = std::make_shared<AppHotspotSprite>();
  appHotspotSprite_->setY(kHeaderHeight);
  addChild(appHotspotSprite_);

  scroller_ = std::make_shared<controls::ScrollContainer>();
  scroller_->setHasElasticEdges(false);
  vipText_ = caption(kVipTextId);
  scroller_->addContent(vipText_);
  dayText_ = caption(kDayTextId);
  scroller_->addContent(dayText_);
  // draw uses the same formula and sets the size again, so change both together. A viewport 640
  // wide gives (640 - 24 - 4) / 5 = 122.4, floored to 122.
  const double buttonWidth = std::floor((viewportWidth() - 24 - 4) / kColumns);
  for (const auto& entry : kFeatures) {
    auto button = std::make_shared<controls::Button>();
    button->setStyleName(MyTheme::GROUP_BTN);
    button->setLabel(assets.getLanguage(entry.captionId));
    button->setDefaultIcon(std::make_shared<display::Image>(assets.getTexture("mainIcon", entry.icon)));
    button->setSize(buttonWidth, kButtonHeight);
    button->addEventListener(display::Event::TRIGGERED, this, &ApplicationScreen::onButtonTriggered);
    // Must be appended in table order, because button() and onButtonTriggered() match the two by
    // index.
    buttons_.push_back(button);
    scroller_->addContent(button);
  }
  addChild(scroller_);
  TabTopScreen::initialize();
}

void ApplicationScreen::draw() {
  TabTopScreen::draw();
  // The scroller is null until initialize has run; once it is set, the captions exist too.
  if (!scroller_) return;
  const double width = viewportWidth();
  scroller_->setY(kHeaderHeight + AppHotspotSprite::HEIGHT);
  // The scroller takes what the header, the 270 high banner and the 100 high bottom bar leave of
  // the viewport height.
  scroller_->setSize(width, viewportHeight() - kHeaderHeight - AppHotspotSprite::HEIGHT - kBottomBarHeight);

  const double buttonWidth = std::floor((width - 24 - 4) / kColumns);
  // Running top of the current row, inside the scroller. The first caption takes 0 to 70, the
  // button rows start at 70 and 229, the second caption at 387 and the last row at 457.
  double y = 0;
  vipText_->setY(y);
  y += kCaptionHeight;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // Tested before the row break below, because 10 is also a multiple of 5 and would otherwise
    // get a plain gap instead of the caption.
    if (i == kFirstGroup) {
      y += kButtonHeight;
      dayText_->setY(y);
      y += kCaptionHeight;
    } else if (i > 0 && i % kColumns == 0) {
      y += kButtonHeight + kButtonGap;
    }
    // Columns restart at 0 with the second group. Button 11 is in column 1, so with a width of 122
    // its x is 14 + 1 * (122 + 1) = 137.
    const std::size_t column = (i < kFirstGroup ? i : i - kFirstGroup) % kColumns;
    auto& button = buttons_[i];
    button->setSize(buttonWidth, kButtonHeight);
    button->setX(kFirstButtonX + double(column) * (buttonWidth + kButtonGap));
    button->setY(y);
  }
  // Comes last, so that the scroller works from the new positions and sizes.
  scroller_->readjustLayout();
}

// Gives null before initialize has created the buttons, so callers have to check the result.
std::shared_ptr<controls::Button> ApplicationScreen::button(Feature feature) const {
  for (std::size_t i = 0; i < kFeatures.size() && i < buttons_.size(); ++i)
    if (kFeatures[i].feature == feature) return buttons_[i];
  return nullptr;
}

// All buttons share this handler; the one tapped is found by comparing addresses with the event's
// current target. An event from any other object does nothing.
void ApplicationScreen::onButtonTriggered(display::Event& e) {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].get() == e.currentTarget()) return run(kFeatures[i].feature);
}

void ApplicationScreen::run(Feature feature) {
  switch (feature) {
    case Feature::acb: return show(ScreenName::LOVE_CAR_SCREEN);
    case Feature::kk: return show(ScreenName::KCARD_SCREEN);
    case Feature::pdl: return show(ScreenName::RIDERSPRIVILEGE_TAB_SCREEN);
    case Feature::jxs:
      // Both station buttons open the same screen and differ only in this shared flag, so each
      // sets it, and does so before showing the screen.
      ServeStationModelLocator::getInstance().isDealer = true;
      return show(ScreenName::SERVE_STATION_SCREEN);
    case Feature::fwz:
      ServeStationModelLocator::getInstance().isDealer = false;
      return show(ScreenName::SERVE_STATION_SCREEN);
    case Feature::wx: return show(ScreenName::MAINTAINAPPOINTMENT_SCREEN);
    case Feature::bj: return show(ScreenName::PART_SCREEN);
    // The address is a mutable static, read at each tap, so a changed setting applies from the
    // next one.
    case Feature::wz: return WebPageManager::getInstance().showWebPagePanel(violationLookupUrl);
    case Feature::jq: {
      // The way back is recorded twice, here in the shared news model and below as a callback
      // passed to the list screen.
      NewsModelLocator::getInstance().newsBack = NewsModelLocator::BACK_CARE_CLASSROOM;
      // Captures nothing, so the callback can be kept without holding on to this screen.
      const Value back = Value::function([](std::span<const Value>) {
        show(ScreenName::APPLICATION_SCREEN);
        return Value();
      });
      return show(ScreenName::NEWS_VIDEO_LIST_SCREEN, Value::object({{"catid", Value(kClassroomCatid)}, {"back", back}}));
    }
    case Feature::dbk: return openCompanionApp();
    case Feature::xc: return show(ScreenName::PHOTO_TAB_SCREEN);
    case Feature::rx: return show(ScreenName::HOTLINE_SCREEN);
  }
}

void ApplicationScreen::openCompanionApp() {
  // Only this button tests the member: the companion app opens with the owner's car body number.
  const auto role = Data::getInstance().gameData->roleVO();
  // The role is tested before its fields are read. Without one the login panel opens and the tap
  // ends there; nothing here resumes it after a login.
  if (!role) {
    LoginPanel::show();
    return;
  }
  // An absent body number and an empty one are treated alike: both show the owners-only message.
  if (role->carvin.value_or("").empty()) {
    Alert::show(kOwnersOnlyText, kOwnersOnlyTitle);
    return;
  }
  // The request leaves here as an event for the native service; this method gets no result back
  // and shows no failure.
  MvcEvent event(std::string(NativeServiceConfig::CAN_OPEN_URL));
  MvcEventDispatcher::dispatchEvent(NativeServiceConfig::APP_MAIN, event);
}

}  // namespace app
