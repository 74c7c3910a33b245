#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class ConsigneePanel;
class DistrictVO;
template <class T>
class TypedList;

// The region cascade of both address panels. At the panel's arrival it binds
// GameData.districtVector, asks for the provinces, and routes each district reply to
// the picker of the level last asked for (GeneralModelLocator.districtObj). A chosen
// province empties the city and district pickers before their lookup, a chosen city
// the district picker, so that an entry of the former region can never be sent.
class ConsigneeRegionMediator : public BaseMediator {
 public:
  ~ConsigneeRegionMediator() override;

  void destroy() override;
  // A missing or empty list changes nothing.
  void setDistricts(const Value& value);

 protected:
  std::shared_ptr<ConsigneePanel> panel() const;
  void startRegions();
  // The position to select in a new list of `level`; -1 leaves it to the picker (its first entry).
  virtual int positionFor(int level, const TypedList<DistrictVO>& list) const;

 private:
  void onProvinceChange(platform::display::Event& e);
  void onCityChange(platform::display::Event& e);
  void ask(int level, const Value& upid);
  void listen(bool on);

  std::weak_ptr<ConsigneePanel> listened_;
};

}  // namespace app
