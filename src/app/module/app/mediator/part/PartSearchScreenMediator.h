#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// While the part search is shown: its button opens the results with the criteria typed.
class PartSearchScreenMediator : public BaseMediator {
 public:
  ~PartSearchScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "PartSearchScreenMediator"; }

 private:
  void onSearch(platform::display::Event& e);
  void listen(bool on);

  bool listening_ = false;
};

}  // namespace app
