#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"
#include "app/expand/ShowArguments.h"
#include "platform/base/Value.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

namespace app {

class FormTableSprit;

// The password change: old password, new password twice, and a confirm button
// that the panel's mediator listens to. All three fields are masked and are
// emptied whenever the panel leaves the stage, however it was closed.
// One instance, made on the first show and kept for the run.
class ChangePasswordPanel : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  static constexpr const char* kTitleId = "11000024";
  static constexpr double kButtonWidth = 180;
  static constexpr double kButtonHeight = 77;

  // Makes the instance on the first call, hands it the arguments and opens it as
  // a modal top pop-up unless it is open. False when the top pop-up layer refused it.
  static bool show(const std::string& text = "", const std::string& title = "", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "center");
  // The single instance; null before the first show.
  static const std::shared_ptr<ChangePasswordPanel>& instance();

  ChangePasswordPanel();
  ~ChangePasswordPanel() override;

  // The instance's show: stores the arguments; the first flag labels the confirm button.
  void showContents(const std::string& text, const std::string& title, int gold, const std::string& key,
                    const std::string& type, std::optional<Flags> flags, Callback okFun, Callback cancelFunl,
                    const std::string& textAlign);

  const std::shared_ptr<platform::controls::TextInput>& olderPassword() const { return olderPassword_; }
  const std::shared_ptr<platform::controls::TextInput>& newPassword() const { return newPassword_; }
  const std::shared_ptr<platform::controls::TextInput>& newPasswordOk() const { return newPasswordOk_; }
  // The confirm button; its action is the mediator's.
  const std::shared_ptr<platform::controls::Button>& okbtn() const { return okbtn_; }
  const std::shared_ptr<FormTableSprit>& form() const { return form_; }
  const Flags& flags() const { return shown_.flags; }

  // Closes the panel and empties its fields.
  void backfun();

  std::string className() const override { return "ChangePasswordPanel"; }

 protected:
  void initialize() override;
  void draw() override;
  void clear() override;
  void clearSecrets() override;

 private:
  static std::shared_ptr<ChangePasswordPanel>& single();

  std::shared_ptr<platform::controls::TextInput> olderPassword_;
  std::shared_ptr<platform::controls::TextInput> newPassword_;
  std::shared_ptr<platform::controls::TextInput> newPasswordOk_;
  std::shared_ptr<platform::controls::Button> okbtn_;
  std::shared_ptr<FormTableSprit> form_;

  // Stored as the callers pass them; only the flags are shown.
  ShowArguments shown_{.flags = {std::string(OK)}};
};

}  // namespace app
