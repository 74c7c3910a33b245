#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"
#include "platform/base/Value.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TextInput.h"

namespace app {

class FormTableSprit;

// The two-step password recovery: a code sent for a user name and e-mail, then
// the code and the new password twice. Neither step is enforced: both buttons send
// what is typed at any time.
// One instance, made on the first show and kept for the run.
class FindPwdPanel : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  // The reset table stands this far under the request table.
  static constexpr double kResetTableGap = 110;

  // Makes the instance on the first call, hands it the arguments and opens it as
  // a modal top pop-up unless it is open. False when the top pop-up layer refused it.
  static bool show(const std::string& title = "找回密码", Callback okFun = nullptr, Callback cancelFun = nullptr,
                   const std::string& textAlign = "center", const platform::runtime::Value& data = nullptr);
  // The single instance; null before the first show.
  static const std::shared_ptr<FindPwdPanel>& instance();

  FindPwdPanel();
  ~FindPwdPanel() override;

  const std::shared_ptr<platform::controls::TextInput>& userNameInput() const { return userName_; }
  const std::shared_ptr<platform::controls::TextInput>& emailInput() const { return email_; }
  const std::shared_ptr<platform::controls::TextInput>& codeInput() const { return code_; }
  const std::shared_ptr<platform::controls::TextInput>& newPasswordInput() const { return newPassword_; }
  const std::shared_ptr<platform::controls::TextInput>& confirmInput() const { return confirm_; }
  const std::shared_ptr<platform::controls::Button>& sendCodeButton() const { return sendCodeBtn_; }
  const std::shared_ptr<platform::controls::Button>& resetButton() const { return resetBtn_; }

  std::string className() const override { return "FindPwdPanel"; }

 protected:
  void initialize() override;
  void draw() override;
  void clear() override;
  // The passwords go however the panel leaves the stage.
  void clearSecrets() override;

 private:
  void onSendCode(platform::display::Event& e);
  void onReset(platform::display::Event& e);

  static std::shared_ptr<FindPwdPanel>& single();

  std::string firstTitle_;
  std::shared_ptr<platform::controls::TextInput> userName_;
  std::shared_ptr<platform::controls::TextInput> email_;
  std::shared_ptr<platform::controls::TextInput> code_;
  std::shared_ptr<platform::controls::TextInput> newPassword_;
  std::shared_ptr<platform::controls::TextInput> confirm_;
  std::shared_ptr<platform::controls::ScrollContainer> scroller_;
  std::shared_ptr<FormTableSprit> requestTable_;
  std::shared_ptr<FormTableSprit> resetTable_;
  std::shared_ptr<platform::controls::Button> sendCodeBtn_;
  std::shared_ptr<platform::controls::Button> resetBtn_;
};

}  // namespace app
