#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class AddIcarScreen;

// On each arrival of the add-car tab: listens to the button and to the series picker,
// binds the series and model pickers to their lookups and asks for the club make's
// series. Choosing a series empties the model picker before its models are asked for,
// so that no model of the former series can be added with the new one.
class AddIcarScreenMediator : public BaseMediator {
 public:
  // The make whose series the form offers: Kavlo itself.
  static constexpr int kBrandId = 1;
  static constexpr const char* kBlankNotice = "所填信息不能为空";

  ~AddIcarScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setSeries(const Value& value);
  void setModels(const Value& value);

  std::string className() const override { return "AddIcarScreenMediator"; }

 private:
  std::shared_ptr<AddIcarScreen> view() const;
  void onAdd(platform::display::Event& e);
  void onSeriesChange(platform::display::Event& e);
  void listen(bool on);

  bool listening_ = false;
};

}  // namespace app
