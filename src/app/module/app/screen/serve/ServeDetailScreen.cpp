/*
 * Shows three detail rows under a banner, followed by a heading and three route buttons in one
 * line. initialize() builds the widgets, showPlace() sets the title and refills the list for each
 * visit, and draw() stacks everything from the header down. The rows receive only their row
 * number, so their content comes from the item renderer and not from this screen.
 */
#include "app/module/app/screen/serve/ServeDetailScreen.h"

#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/module/app/view/serve/ServeDetailItemRenderer.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

namespace {
constexpr const char* kDealerTitleId = "10000143";
constexpr const char* kStationTitleId = "10000149";
constexpr const char* kRouteHeadingId = "10000144";
constexpr const char* kBusId = "10000145";
constexpr const char* kCarId = "10000146";
constexpr const char* kFootId = "10000147";
constexpr int kRowCount = 3;

const std::string& language(const char* id) { return AssetsManager::getInstance().getLanguage(id); }
}  // namespace

ServeDetailScreen::ServeDetailScreen() = default;

ServeDetailScreen::~ServeDetailScreen() = default;

void ServeDetailScreen::initialize() {
  // The dealer title is only a starting value; showPlace() replaces it according to its argument.
  addServiceHeader(language(kDealerTitleId), ScreenName::SERVE_STATICON_GPS_SCREEN);
  addChild(banner_);
  rows_ = std::make_shared<BaseList>();
  rows_->setName("detailRows");
  rows_->setItemRendererFactory([] { return std::make_shared<ServeDetailItemRenderer>(); });
  rows_->setIsSelectable(false);
  rows_->setHasElasticEdges(false);
  addChild(rows_);
  routeHeading_ = std::make_shared<controls::Label>();
  routeHeading_->setText(language(kRouteHeadingId));
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLU_BIG_TITLE_TEXTFORMAT))
    routeHeading_->setTextFormat(*format);
  addChild(routeHeading_);
  // This class attaches no listeners to the three buttons; it hands them out through its
  // accessors.
  busBtn_ = form::button(MyTheme::RED_BIG_BTN, language(kBusId), "busBtn");
  carBtn_ = form::button(MyTheme::RED_BIG_BTN, language(kCarId), "carBtn");
  footBtn_ = form::button(MyTheme::RED_BIG_BTN, language(kFootId), "footBtn");
  for (const auto& b : {busBtn_, carBtn_, footBtn_}) addChild(b);
  loadBanner(kBannerPath);
  TabTopScreen::initialize();
}

void ServeDetailScreen::showPlace(bool isDealer) {
  setTitle(language(isDealer ? kDealerTitleId : kStationTitleId));
  // Before initialize() there is no list to fill, so only the title is set.
  if (!rows_) return;
  // New row records each visit (objects, which never equal the last visit's), so that every
  // row is given its record again and reads the place of this visit.
  platform::runtime::ValueList indexes;
  // The records hold 0, 1 and 2.
  for (int i = 0; i < kRowCount; ++i) indexes.push_back(Value::object({{"row", i}}));
  rows_->setDataProvider(std::make_shared<controls::ListCollection>(std::move(indexes)));
}

void ServeDetailScreen::draw() {
  TabTopScreen::draw();
  if (!rows_) return;
  const double width = viewportWidth();
  banner_->setPosition(0, kHeaderHeight);
  banner_->setWidth(width);
  banner_->setHeight(bannerHeight(kBannerHeight));
  rows_->setPosition(0, banner_->y() + banner_->height());
  // The height is taken from the same kRowCount that fills the list, so all three rows fit without
  // scrolling.
  rows_->setSize(width, ServeDetailItemRenderer::kRowHeight * kRowCount);
  routeHeading_->validate();
  routeHeading_->setPosition(kSideX, rows_->y() + rows_->height() + kGap);
  // The positions below depend on the buttons' widths, so all three are validated first.
  for (const auto& b : {busBtn_, carBtn_, footBtn_}) b->validate();
  const double y = routeHeading_->y() + routeHeading_->height() + kGap;
  // The car button is centred and the others are set from its edges, so it has to be placed first.
  // In a viewport 640 wide with buttons 160 wide, the car button is at 240, the bus button at 60
  // and the foot button at 420.
  carBtn_->setPosition((width - carBtn_->width()) / 2, y);
  busBtn_->setPosition(carBtn_->x() - kButtonGap - busBtn_->width(), y);
  footBtn_->setPosition(carBtn_->x() + carBtn_->width() + kButtonGap, y);
}

}  // namespace app
