#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseScreen.h"

namespace app {

class BaseScreenNavigator;

// The campaign's join tab ("RIDERSPRIVILEGE_JOIN_SCREEN"): an inner navigator without
// transition holding the join form ("JOIN") and the confirmation ("RESULT"). Each
// arrival shows the form.
class RiderPrivilegeJoinScreen : public BaseScreen {
 public:
  static constexpr const char* JOIN = "JOIN";
  static constexpr const char* RESULT = "RESULT";

  RiderPrivilegeJoinScreen();
  ~RiderPrivilegeJoinScreen() override;

  std::shared_ptr<BaseScreenNavigator> navigator;

  // Makes the inner navigator, and with it the campaign's tab area, `height` high.
  void setAreaHeight(double height);
  // The join tab that holds `child` (the form or the confirmation), or null.
  static RiderPrivilegeJoinScreen* of(const platform::display::DisplayObject& child);

  std::string className() const override { return "RiderPrivilegeJoinScreen"; }

 protected:
  void initialize() override;
  void draw() override;
};

}  // namespace app
