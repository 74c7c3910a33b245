#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class ChangePasswordPanel;

// The password panel's mediator: while the panel is on the stage it listens to
// the confirm button; a tap checks that the new password and its confirmation
// match exactly and then sends "EDITPWD_EVENT" with the three fields, the panel's
// backfun travelling along for the command to close it on success.
class ChangePasswordPanelMediator : public BaseMediator {
 public:
  static constexpr const char* kMismatchNotice = "新密码两次输入不一致";

  ~ChangePasswordPanelMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "ChangePasswordPanelMediator"; }

 private:
  std::shared_ptr<ChangePasswordPanel> view() const;
  void onOk(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<platform::display::DisplayObject> okbtn_;
};

}  // namespace app
