#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// On each arrival of the hot posts page: binds the hot posts, listens to the
// list's selection and asks for the posts. A selected post opens the thread
// detail, with the hand-off record set for the way back to hot posts.
class DriveBBSHotScreenMediator : public BaseMediator {
 public:
  ~DriveBBSHotScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // Null or an empty list shows the list's empty label; otherwise the posts in reply order.
  void setList(const Value& value);

  std::string className() const override { return "DriveBBSHotScreenMediator"; }

 private:
  void onListChange(platform::display::Event& e);
  void listenToList(bool on);

  bool listening_ = false;
};

}  // namespace app
