#pragma once

#include <memory>
#include <string>

#include "app/module/app/screen/CarServiceScreen.h"
#include "platform/base/Value.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls

namespace app {

class FormTableSprit;
class MyPickerList;

// The finder's search page ("SERVE_STATION_SCREEN"): the member picks a brand and a
// series, a province and a city, and searches dealers or service stations near the
// device's position (ServeStationModelLocator.isDealer, applied at each show by
// showMode). The page is kept between visits, its pickers with their lists and choices.
class ServeStationScreen : public CarServiceScreen {
 public:
  static constexpr const char* kDealerBanner = "data/app/general/ServeStationTopImg.jpg";
  static constexpr const char* kStationBanner = "data/app/general/sevicersTopImg.jpg";
  static constexpr const char* kNoPositionNotice = "尚未获取GPS信息,请稍候查询";
  static constexpr double kBannerHeight = 165;
  static constexpr double kSideX = 20;
  static constexpr double kGap = 10;
  static constexpr double kTableHeight = 186;

  ServeStationScreen();
  ~ServeStationScreen() override;

  const std::shared_ptr<MyPickerList>& brandPickList() const { return brandPickList_; }
  const std::shared_ptr<MyPickerList>& carInfoPickList() const { return carInfoPickList_; }
  const std::shared_ptr<MyPickerList>& provincePicklist() const { return provincePicklist_; }
  const std::shared_ptr<MyPickerList>& cityPicklist() const { return cityPicklist_; }
  const std::shared_ptr<platform::controls::Button>& searchBtn() const { return searchBtn_; }

  // Title, button label and banner of a dealer (true) or service-station search.
  void showMode(bool isDealer);
  // Stores the chosen city in AppModelLocator.serveCity and gives a new request
  // {pid, cid, carseries, gps} from the choices and the position now held. Needs a
  // choice in the series, province and city pickers and a position (search checks them).
  platform::runtime::Value requestObj();
  // The search button: needs a position and a choice in each picker the request reads,
  // else says what is missing and sends nothing; then hands the request over and opens
  // the result list.
  void search();

  std::string className() const override { return "ServeStationScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onSearch(platform::display::Event& e);

  std::shared_ptr<platform::controls::Label> carHeading_;
  std::shared_ptr<platform::controls::Label> areaHeading_;
  std::shared_ptr<MyPickerList> brandPickList_;
  std::shared_ptr<MyPickerList> carInfoPickList_;
  std::shared_ptr<MyPickerList> provincePicklist_;
  std::shared_ptr<MyPickerList> cityPicklist_;
  std::shared_ptr<FormTableSprit> carTable_;
  std::shared_ptr<FormTableSprit> areaTable_;
  std::shared_ptr<platform::controls::Button> searchBtn_;
};

}  // namespace app
