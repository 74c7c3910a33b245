#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;

// On each arrival of the hot groups page: asks for the groups, binds them and
// listens to the list. A selected group opens the group frame, with the
// hand-off record set for that group and for the way back to hot groups.
class DriverGroupHotScreenMediator : public BaseMediator {
 public:
  ~DriverGroupHotScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // Null or an empty list keeps the rows shown; any other list becomes the rows, in reply order.
  void setList(const Value& value);

  std::string className() const override { return "DriverGroupHotScreenMediator"; }

 private:
  BaseList* list() const;
  void onListChange(platform::display::Event& e);
  void listenToList(bool on);

  bool listening_ = false;
};

}  // namespace app
