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

// The new car owner's registration panel, proven by an SMS code to the mobile
// number given when the car was bought. It sends through the event dispatcher itself.
// One instance, made on the first show and kept for the run.
class KRegisterScreen : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  static constexpr double kHeight = 700;
  static constexpr double kScrollerHeight = 480;
  static constexpr double kCarTableGap = 10;  // the VIN table stands this far under the first
  static constexpr std::string_view kTitle = "新车主验证信息";
  static constexpr std::string_view kBlankNotice = "所填信息不能为空";

  // Makes the instance on the first call, hands it the arguments and opens it as
  // a modal top pop-up unless it is open. False when the top pop-up layer refused it.
  static bool show(const std::string& text = "", const std::string& title = "", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "center");
  // The single instance; null before the first show.
  static const std::shared_ptr<KRegisterScreen>& instance();

  KRegisterScreen();
  ~KRegisterScreen() override;

  const std::shared_ptr<platform::controls::TextInput>& mobileInput() const { return mobile_; }
  const std::shared_ptr<platform::controls::TextInput>& codeInput() const { return code_; }
  const std::shared_ptr<platform::controls::TextInput>& userNameInput() const { return userName_; }
  const std::shared_ptr<platform::controls::TextInput>& emailInput() const { return email_; }
  const std::shared_ptr<platform::controls::TextInput>& passwordInput() const { return password_; }
  const std::shared_ptr<platform::controls::TextInput>& confirmInput() const { return confirm_; }
  const std::shared_ptr<platform::controls::TextInput>& vinInput() const { return vin_; }
  const std::shared_ptr<platform::controls::TextInput>& customerInput() const { return customer_; }
  const std::shared_ptr<platform::controls::Button>& sendCodeButton() const { return sendCodeBtn_; }
  const std::shared_ptr<platform::controls::Button>& mobileChangeButton() const { return changeBtn_; }
  const std::shared_ptr<platform::controls::Button>& submitButton() const { return submitBtn_; }
  const std::shared_ptr<platform::controls::Button>& cancelButton() const { return cancelBtn_; }
  // The VIN and owner-name table, hidden until "手机变更" shows it.
  const std::shared_ptr<FormTableSprit>& carTable() const { return carTable_; }

  std::string className() const override { return "KRegisterScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void clear() override;
  // The passwords go however the panel leaves the stage.
  void clearSecrets() override;

 private:
  void showContents(std::optional<Flags> flags, Callback cancelFunl);
  void onSendCode(platform::display::Event& e);
  void onMobileChange(platform::display::Event& e);
  void onSubmit(platform::display::Event& e);
  void onCancel(platform::display::Event& e);

  static std::shared_ptr<KRegisterScreen>& single();

  Flags flags_{std::string(OK)};
  Callback cancelFun_;
  std::shared_ptr<platform::controls::TextInput> mobile_;
  std::shared_ptr<platform::controls::TextInput> code_;
  std::shared_ptr<platform::controls::TextInput> userName_;
  std::shared_ptr<platform::controls::TextInput> email_;
  std::shared_ptr<platform::controls::TextInput> password_;
  std::shared_ptr<platform::controls::TextInput> confirm_;
  std::shared_ptr<platform::controls::TextInput> vin_;
  std::shared_ptr<platform::controls::TextInput> customer_;
  std::shared_ptr<platform::controls::Button> sendCodeBtn_;
  std::shared_ptr<platform::controls::Button> changeBtn_;
  std::shared_ptr<platform::controls::ScrollContainer> scroller_;
  std::shared_ptr<FormTableSprit> table_;
  std::shared_ptr<FormTableSprit> carTable_;
  std::shared_ptr<platform::controls::Button> submitBtn_;
  std::shared_ptr<platform::controls::Button> cancelBtn_;
};

}  // namespace app
