#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;

// The groups screen's mediator: on each arrival the rows bound to
// GameData.driverGroupVector (rows of another session's member are cleared first),
// "community/mygroup" asked and the list listened to. A list without groups empties
// the rows. A tap opens the group on its first tab, with its back leading here.
class MyCircleScreenMediator : public BaseMediator {
 public:
  ~MyCircleScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "MyCircleScreenMediator"; }

 private:
  void setList(const Value& value);
  void listen(bool on);
  void onListChange(platform::display::Event& e);

  std::weak_ptr<BaseList> list_;
  bool listening_ = false;
};

}  // namespace app
