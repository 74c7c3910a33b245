/*
 * Lays out a banner with two columns below it, whose top and height follow from the banner's
 * scaled height. The first layout uses a bundled picture; when the picture at kBannerPath arrives,
 * setBannerTexture swaps it in and asks for a new layout pass, so that draw moves the columns. The
 * city column is created by the first showCities call, and draw leaves it out until then. Back,
 * home and the back key all end in dispatchBackHandler.
 */
#include "app/module/app/screen/breakrule/BreakRuleScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/app/view/breakrule/BreakRuleListItemRenderer.h"
#include "app/module/app/view/breakrule/MyButtonListRenderer.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Texture.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

BreakRuleScreen::BreakRuleScreen() : TabTopScreen(true) {}

BreakRuleScreen::~BreakRuleScreen() = default;

void BreakRuleScreen::initialize() {
  auto& assets = AssetsManager::getInstance();
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &BreakRuleScreen::onBack);
  homeBtn_ = iconButton("uiImg", "usedcenterIcon");
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &BreakRuleScreen::onBack);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{homeBtn_});

  banner_ = std::make_shared<display::Image>(assets.getTexture("uiImg", "grussbg"));
  banner_->setName("banner");
  addChild(banner_);
  addList(nullptr, [] { return std::make_shared<BreakRuleListItemRenderer>(); },
          std::make_shared<controls::VerticalLayout>());
  _list->setName("provinces");
  // Cut into three parts along its height, so that draw can stretch the divider to the column
  // height while its ends keep their shape.
  divider_ = std::make_shared<display::Scale3Image>(display::Scale3Textures{
      assets.getTexture("uiImg", "status-line"), kDividerFirstRegion, kDividerMiddleRegion, display::Direction::Vertical});
  addChild(divider_);
  // The callback captures a bare this and can run after initialize has returned, so it is tied to
  // the screen's lifetime.
  ResoucesManager::getInstance().setData(
      platform::base::guard(lifetime(), [this](const std::shared_ptr<display::Texture>& texture) {
        setBannerTexture(texture);
      }),
      kBannerPath);
  TabTopScreen::initialize();
}

// A null texture leaves the current picture in place. Only the layout is invalidated: the banner's
// height is worked out in draw, not here.
void BreakRuleScreen::setBannerTexture(const std::shared_ptr<display::Texture>& texture) {
  if (!texture || !banner_) return;
  banner_->setTexture(texture);
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

// For a viewport 600 wide this is 400 - 40 = 360. The area starts at 200 + 30 = 230 in draw and so
// ends at 590, 10 short of the right edge.
double BreakRuleScreen::cityAreaWidth() const { return viewportWidth() * 2 / 3 - kCityWidthInset; }

// The first call builds the scroll area around the buttons; later calls keep both objects and only
// exchange the cities. The scroll area is readjusted either way, because its content has changed,
// and the invalidation lets draw place an area that was just created.
void BreakRuleScreen::showCities(const platform::runtime::Value& cities) {
  if (!cityArea_) {
    cityArea_ = std::make_shared<controls::ScrollContainer>();
    cityArea_->setName("cities");
    cityButtons_ = std::make_shared<MyButtonListRenderer>(cities, cityAreaWidth());
    cityArea_->addContent(cityButtons_);
    addChild(cityArea_);
  } else {
    cityButtons_->setARR(cities);
  }
  cityArea_->readjustLayout();
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

// Reads the banner's current height, so draw must size the banner before it calls this.
double BreakRuleScreen::columnsHeight() const {
  return viewportHeight() - kHeaderHeight - kBottomBarHeight - banner_->height() - kBelowRoom;
}

void BreakRuleScreen::draw() {
  TabTopScreen::draw();
  if (!_list) return;
  const double width = viewportWidth();
  const auto& picture = banner_->texture();
  banner_->setPosition(0, kHeaderHeight);
  // Keeps the picture's proportions at full width: a 320 by 100 texture on a viewport 640 wide
  // becomes 100 * 640 / 320 = 200 high. Without a texture, or with one of zero width, the height
  // is 0 and the columns start right under the header.
  const double natural = picture && picture->width() > 0 ? picture->height() * width / picture->width() : 0;
  banner_->setHeight(natural);
  banner_->setWidth(width);
  const double top = banner_->y() + banner_->height();
  const double height = columnsHeight();
  _list->setPosition(0, top);
  _list->setWidth(width / 3);
  _list->setHeight(height);
  divider_->setPosition(width / 3, top);
  divider_->setHeight(height);
  if (cityArea_) {
    cityArea_->setPosition(width / 3 + kCityInset, top);
    cityArea_->setSize(cityAreaWidth(), height);
  }
}

void BreakRuleScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN); }

void BreakRuleScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app
