#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class MaintainAppointmentIndexScreen;

// Fills the maintenance booking form on each arrival: provinces, then the first one's
// cities and districts, then the member's cars, then the stations of the chosen district
// for the chosen car's model, each picker taking its first entry. A new province, city,
// district or car empties what depended on the former one before its lookup goes out, so
// no booking goes to a station of a former choice. The submit checks the form, sends the
// booking once (taps while it is on its way send nothing) and, booked, selects "我的预约".
class MaintainAppointmentIndexScreenMediator : public BaseMediator {
 public:
  ~MaintainAppointmentIndexScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setDistricts(const Value& value);
  void setCars(const Value& value);
  void setStations(const Value& value);

  std::string className() const override { return "MaintainAppointmentIndexScreenMediator"; }

 private:
  std::shared_ptr<MaintainAppointmentIndexScreen> view() const;
  void askForDistricts(int level, const Value& upid);
  void onProvinceChange(platform::display::Event& e);
  void onCityChange(platform::display::Event& e);
  void onStationParentChange(platform::display::Event& e);
  void onSubmit(platform::display::Event& e);
  void listen(bool on);

  // Set on each arrival; cleared when a car list with cars has come.
  bool _isFirst = true;
  bool listening_ = false;
};

}  // namespace app
