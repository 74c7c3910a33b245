#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;
class DriverForumScreen;

// The board picker's mediator: each arrival binds the tree, asks for it
// ({status: 1} for the forum, the page's own data for the group categories),
// and turns selections into the hand-off and the next screen.
class DriverForumScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;
  void destroy() override;

  // The tree setter: selects the remembered left row again (row 0 when it lies outside the tree).
  void setForumVector(const Value& value);

  std::string className() const override { return "DriverForumScreenMediator"; }

 private:
  std::shared_ptr<DriverForumScreen> view() const;
  void stopListening();
  void onLeftChange(platform::display::Event& e);
  void onLeftTapped(platform::display::Event& e);
  void onRightChange(platform::display::Event& e);
  void onSubBoard(platform::display::Event& e);

  std::weak_ptr<BaseList> left_;
  std::weak_ptr<BaseList> right_;
  std::weak_ptr<DriverForumScreen> page_;
};

}  // namespace app
