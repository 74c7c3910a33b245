#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class DriveAppointmentIndexScreen;

// Fills the test-drive form on each arrival: two cascades side by side (provinces, cities
// and districts; brands and series), each picker taking its first entry, and the dealers
// of the chosen district for the chosen series once both are complete. A new brand,
// series, province, city or district empties what depended on the former one before its
// lookup goes out, and a lookup that finds no dealers leaves none to choose, so no booking
// goes to a dealer of a former choice. The submit sends the booking once (taps while it is
// on its way send nothing) and, booked, selects "我的预约".
class DriveAppointmentIndexScreenMediator : public BaseMediator {
 public:
  static constexpr double kFormHeight = 1500;

  ~DriveAppointmentIndexScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setDistricts(const Value& value);
  void setBrands(const Value& value);
  void setSeries(const Value& value);
  void setDealers(const Value& value);

  std::string className() const override { return "DriveAppointmentIndexScreenMediator"; }

 private:
  std::shared_ptr<DriveAppointmentIndexScreen> view() const;
  void askForDistricts(int level, const Value& upid);
  void onProvinceChange(platform::display::Event& e);
  void onCityChange(platform::display::Event& e);
  void onBrandChange(platform::display::Event& e);
  void onDealerParentChange(platform::display::Event& e);
  void onSubmit(platform::display::Event& e);
  void listen(bool on);

  bool listening_ = false;
};

}  // namespace app
