#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class MyPickerList;
class ServeStationScreen;

// On each show of the finder's search page: applies the mode, binds the brands, series
// and districts, asks for the brands and follows the pickers' changes down the cascades
// brand → series and province → city. A parent's new choice empties its dependent
// picker before the lookup, so the page never offers a series of another brand or a
// city of another province while the answer is on its way, or after an empty one.
class ServeStationScreenMediator : public BaseMediator {
 public:
  ~ServeStationScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setBrands(const Value& value);
  void setSeries(const Value& value);
  void setDistricts(const Value& value);

  std::string className() const override { return "ServeStationScreenMediator"; }

 private:
  std::shared_ptr<ServeStationScreen> view() const;
  void listen(bool on);
  void onBrandChange(platform::display::Event& e);
  void onSeriesChange(platform::display::Event& e);
  void onProvinceChange(platform::display::Event& e);
  void onCityChange(platform::display::Event& e);
  void askDistricts(int level, const Value& upid);

  bool listening_ = false;
  // Whether a series list has come since the page was shown: the first one asks for the provinces.
  bool seriesArrived_ = false;
};

}  // namespace app
