/*
 * Collects a car series, a province and a city through pickers and turns them into a search
 * request. initialize() builds the form inside a scroller, showMode() switches its wording and
 * banner, and draw() stacks the parts. A tap on the button leads to search(), which checks the
 * position and the choices, has requestObj() build the request, stores it in the shared locator
 * and opens the result screen. The order matters, since requestObj() itself does not reject
 * missing choices.
 */
#include "app/module/app/screen/serve/ServeStationScreen.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BottomTip.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/TabDataVO.h"
#include "app/model/GPSVO.h"
#include "app/model/GameData.h"
#include "app/model/general/DistrictVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr const char* kDealerTitleId = "10000129";
constexpr const char* kStationTitleId = "10000130";
constexpr const char* kCarHeadingId = "10000131";
constexpr const char* kAreaHeadingId = "10000132";
constexpr const char* kBrandTitleId = "10000133";
constexpr const char* kBrandPromptId = "10000134";
constexpr const char* kSeriesTitleId = "10000135";
constexpr const char* kSeriesPromptId = "10000136";
constexpr const char* kProvinceId = "10000102";
constexpr const char* kCityId = "10000103";
constexpr const char* kDealerButtonId = "10000140";
constexpr const char* kStationButtonId = "10000223";

const std::string& language(const char* id) { return AssetsManager::getInstance().getLanguage(id); }

std::shared_ptr<MyPickerList> picker(const char* promptId, const char* name) {
  auto p = GeneralModelLocator::getPickerList(language(promptId));
  p->setName(name);
  return p;
}

// The row holds the picker itself, not its current choice, so the table and requestObj() work with
// the same object.
TabDataVO pickerRow(const char* titleId, const std::shared_ptr<MyPickerList>& p) {
  return TabDataVO(Value::object({{"title", language(titleId)}, {"content", Value(p)}}), TabDataVO::CHOOSE_TYPE);
}

std::shared_ptr<controls::Label> heading(const char* id) {
  auto label = std::make_shared<controls::Label>();
  label->setText(language(id));
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLU_BIG_TITLE_TEXTFORMAT))
    label->setTextFormat(*format);
  return label;
}

// The number as the request writes it: its ordinary decimal text.
std::string decimal(double v) { return Value(v).toString(); }

}  // namespace

ServeStationScreen::ServeStationScreen() = default;

ServeStationScreen::~ServeStationScreen() = default;

void ServeStationScreen::initialize() {
  addServiceHeader(language(kDealerTitleId), ScreenName::APPLICATION_SCREEN);
  carHeading_ = heading(kCarHeadingId);
  areaHeading_ = heading(kAreaHeadingId);
  // The pickers have to exist before the tables, whose rows take them in.
  brandPickList_ = picker(kBrandPromptId, "brandPicker");
  carInfoPickList_ = picker(kSeriesPromptId, "seriesPicker");
  provincePicklist_ = picker(kProvinceId, "provincePicker");
  cityPicklist_ = picker(kCityId, "cityPicker");
  carTable_ = std::make_shared<FormTableSprit>(
      std::vector<TabDataVO>{pickerRow(kBrandTitleId, brandPickList_), pickerRow(kSeriesTitleId, carInfoPickList_)});
  areaTable_ = std::make_shared<FormTableSprit>(
      std::vector<TabDataVO>{pickerRow(kProvinceId, provincePicklist_), pickerRow(kCityId, cityPicklist_)});
  searchBtn_ = form::button(MyTheme::RED_BIG_BTN, language(kDealerButtonId), "searchBtn");
  searchBtn_->addEventListener(display::Event::TRIGGERED, this, &ServeStationScreen::onSearch);
  auto& scroller = addScrollContainer({banner_, carHeading_, carTable_, areaHeading_, areaTable_, searchBtn_});
  scroller->setHasElasticEdges(false);
  TabTopScreen::initialize();
}

void ServeStationScreen::showMode(bool isDealer) {
  setTitle(language(isDealer ? kDealerTitleId : kStationTitleId));
  // The mode may be set before initialize() has made the button.
  if (searchBtn_) searchBtn_->setLabel(language(isDealer ? kDealerButtonId : kStationButtonId));
  loadBanner(isDealer ? kDealerBanner : kStationBanner);
}

void ServeStationScreen::draw() {
  TabTopScreen::draw();
  if (!carTable_) return;
  const double width = viewportWidth();
  // The banner is a child of the scroller, so its position is relative to the scrolled content and
  // starts at 0 instead of below the header.
  banner_->setPosition(0, 0);
  banner_->setWidth(width);
  banner_->setHeight(bannerHeight(kBannerHeight));
  double y = banner_->height() + kGap;
  // Each pass places one heading and its table and moves y down, so the car section comes first,
  // then the area section, and the button lands at the final y.
  for (auto& [label, table] : {std::pair{carHeading_.get(), carTable_.get()}, std::pair{areaHeading_.get(), areaTable_.get()}}) {
    label->validate();
    label->setPosition(kSideX, y);
    y += label->height() + kGap;
    table->validate();
    table->setPosition(kSideX, y);
    // The step is the constant kTableHeight and not the table's measured height, so a change in
    // the number of rows has to be matched there.
    y += kTableHeight + kGap;
  }
  searchBtn_->validate();
  searchBtn_->setPosition((width - searchBtn_->width()) / 2, y);
  // The children were moved by hand, so the scroller has to work out its content again to scroll
  // as far as the button.
  if (scroll()) scroll()->readjustLayout();
}

// Builds the request from the present choices and, as a side effect, records the chosen city in
// the locator. The brand is not part of the request; only the series is sent.
Value ServeStationScreen::requestObj() {
  auto& locator = AppModelLocator::getInstance();
  const Value city = cityPicklist_->selectedItem();
  locator.serveCity = city;
  // An item that is not a district, such as an empty selection, gives an empty Value instead of a
  // null access.
  auto idOf = [](const Value& item) {
    auto district = item.as<DistrictVO>();
    return district ? district->id : Value();
  };
  std::string gps;
  if (auto position = Data::getInstance().gameData->gpsInfo()) {
    // Longitude comes first: 121.5 east and 31.2 north become "121.5,31.2". Without a position the
    // text stays empty, which search() rules out beforehand.
    gps = decimal(position->longitude);
    gps += ",";
    gps += decimal(position->latitude);
  }
  return Value::object({{"pid", idOf(provincePicklist_->selectedItem())},
                        {"cid", idOf(city)},
                        {"carseries", idOf(carInfoPickList_->selectedItem())},
                        {"gps", gps}});
}

// Stops at the first failed check and shows one notice. The position is tested before the pickers,
// so a user without a position sees that notice even when choices are missing too.
void ServeStationScreen::search() {
  if (!Data::getInstance().gameData->gpsInfo()) {
    BottomTip::show(kNoPositionNotice);
    return;
  }
  // Every picker the request reads is tested; the last one without a choice is named.
  std::string missing;
  // A later picker overwrites an earlier one: with series and province both unset but a city
  // chosen, the province's prompt is shown. The brand picker is left out because the request does
  // not read it.
  for (auto* p : {carInfoPickList_.get(), provincePicklist_.get(), cityPicklist_.get()})
    if (!p->selectedItem().as<DistrictVO>()) missing = p->prompt();
  if (!missing.empty()) {
    BottomTip::show(missing);
    return;
  }
  const Value request = requestObj();
  // Stored before the screen is shown, so that it is already in place when the result screen comes
  // up. That screen is given a clone, which keeps its changes apart from the stored request.
  AppModelLocator::getInstance().serveRequestObj = request;
  UIManager::getInstance().showScreen(ScreenName::SERVE_STATICON_GPS_SCREEN, request.clone());
}

void ServeStationScreen::onSearch(display::Event&) { search(); }

}  // namespace app
