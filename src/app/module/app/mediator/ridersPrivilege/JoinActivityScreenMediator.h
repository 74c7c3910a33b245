#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class JoinActivityScreen;

// On each arrival of the join form: asks for the join texts, binds the texts, the member
// and the lists to the form, starts the district lookup at the provinces, fills the
// member's particulars and asks for the member's cars (or, with cars, the brands). The
// pickers then fill each other in a chain (brand, series, models, provinces, cities,
// dealers); a changed choice empties the pickers that depended on the former one before
// their lookup. A valid form is sent once while it is on its way; on success the page
// goes to its top and the join tab shows the confirmation.
class JoinActivityScreenMediator : public BaseMediator {
 public:
  ~JoinActivityScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // The car list's setter, bound to GameData.carList.
  void setCarData(const Value& value);

  std::string className() const override { return "JoinActivityScreenMediator"; }

 private:
  std::shared_ptr<JoinActivityScreen> view() const;
  void setBrands(const Value& value);
  void setSeries(const Value& value);
  void setModels(const Value& value);
  void setDistricts(const Value& value);
  void setDealers(const Value& value);
  void onBrandChange(platform::display::Event& e);
  void onSeriesChange(platform::display::Event& e);
  void onProvinceChange(platform::display::Event& e);
  void onCityChange(platform::display::Event& e);
  void onSubmit(platform::display::Event& e);
  void askForDealers();
  void listen(bool on);

  bool firstModels_ = true;
  bool listening_ = false;
  std::weak_ptr<JoinActivityScreen> view_;
};

}  // namespace app
