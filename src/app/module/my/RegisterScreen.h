#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"
#include "platform/base/Value.h"
#include "platform/controls/Button.h"
#include "platform/controls/Check.h"
#include "platform/controls/TextInput.h"

namespace app {

class FormTableSprit;

// The ordinary member's registration panel: user name, password twice, e-mail and
// the terms box; its mediator sends the form. Registration does not log in.
// One instance, made on the first show and kept for the run.
class RegisterScreen : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  static constexpr double kHeight = 620;
  static constexpr std::string_view kTitle = "K卡会员注册";

  // Makes the instance on the first call, hands it the arguments and opens it as
  // a modal top pop-up unless it is open. False when the top pop-up layer refused it.
  static bool show(const std::string& text = "", const std::string& title = "", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "center");
  // The single instance; null before the first show.
  static const std::shared_ptr<RegisterScreen>& instance();

  RegisterScreen();
  ~RegisterScreen() override;

  // The form as typed, with `closef`, the function that closes the panel after a success.
  platform::runtime::Value formData();

  const std::shared_ptr<platform::controls::TextInput>& userNameInput() const { return userName_; }
  const std::shared_ptr<platform::controls::TextInput>& passwordInput() const { return password_; }
  const std::shared_ptr<platform::controls::TextInput>& confirmInput() const { return confirm_; }
  const std::shared_ptr<platform::controls::TextInput>& emailInput() const { return email_; }
  const std::shared_ptr<platform::controls::Check>& termsCheck() const { return terms_; }
  const std::shared_ptr<platform::controls::Button>& submitButton() const { return submitBtn_; }
  const std::shared_ptr<platform::controls::Button>& cancelButton() const { return cancelBtn_; }

  std::string className() const override { return "RegisterScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void clear() override;
  // The passwords go however the panel leaves the stage.
  void clearSecrets() override;

 private:
  void showContents(std::optional<Flags> flags, Callback cancelFunl);
  void onCancel(platform::display::Event& e);

  static std::shared_ptr<RegisterScreen>& single();

  Flags flags_{std::string(OK)};
  Callback cancelFun_;
  std::shared_ptr<platform::controls::TextInput> userName_;
  std::shared_ptr<platform::controls::TextInput> password_;
  std::shared_ptr<platform::controls::TextInput> confirm_;
  std::shared_ptr<platform::controls::TextInput> email_;
  std::shared_ptr<platform::controls::Check> terms_;
  std::shared_ptr<FormTableSprit> table_;
  std::shared_ptr<platform::controls::Button> submitBtn_;
  std::shared_ptr<platform::controls::Button> cancelBtn_;
};

}  // namespace app
