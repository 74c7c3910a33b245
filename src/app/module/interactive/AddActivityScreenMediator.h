#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class AddActivityScreen;

// The sign-up form's mediator: while the form is on the stage it listens to the
// join button. A tap while a sign-up is still on its way does nothing (the member
// would otherwise sign up twice); otherwise an empty field shows a notice and sends
// nothing, keeping what was typed, and a complete form sends "ADD_ACTIVITY_EVENT"
// with the form's close function as `back`.
class AddActivityScreenMediator : public BaseMediator {
 public:
  static constexpr const char* kEmptyNotice = "所填信息不能为空";

  ~AddActivityScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "AddActivityScreenMediator"; }

 private:
  std::shared_ptr<AddActivityScreen> view() const;
  void onJoin(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<platform::display::DisplayObject> okbtn_;
};

}  // namespace app
