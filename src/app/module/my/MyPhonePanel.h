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

// The mobile binding: "获取验证码" asks the server for an SMS code for the typed
// number, the confirm button binds the number with that code. After a successful
// binding the caller's cancelFunl runs, then the panel closes and empties both
// fields; the back key and a tap beside the panel keep what was typed.
// One instance, made on the first show and kept for the run.
class MyPhonePanel : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  static constexpr const char* kGetCodeLabel = "获取验证码";
  static constexpr const char* kConfirmLabel = "确认添加";
  static constexpr int kCodeType = 3;  // the code asked for is a binding's
  static constexpr double kButtonWidth = 180;
  static constexpr double kButtonHeight = 77;
  static constexpr double kGetCodeWidth = 200;
  static constexpr double kGetCodeHeight = 65;

  // Makes the instance on the first call, hands it the arguments and opens it as
  // a modal top pop-up unless it is open. False when the top pop-up layer refused it.
  static bool show(const std::string& text = "", const std::string& title = "绑定手机", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "center",
                   const platform::runtime::Value& data = nullptr);
  // The single instance; null before the first show.
  static const std::shared_ptr<MyPhonePanel>& instance();

  MyPhonePanel();
  ~MyPhonePanel() override;

  // The instance's show: keeps the arguments. No flags: one. One flag shows the
  // confirm button (always labelled kConfirmLabel), two hide it. The header keeps
  // the title of the first show.
  void showContents(const std::string& text, const std::string& title, int gold, const std::string& key,
                    const std::string& type, std::optional<Flags> flags, Callback okFun, Callback cancelFunl,
                    const std::string& textAlign);

  const std::shared_ptr<platform::controls::TextInput>& mobileInput() const { return mobileInput_; }
  const std::shared_ptr<platform::controls::TextInput>& codeInput() const { return codeInput_; }
  const std::shared_ptr<platform::controls::Button>& getCodeBtn() const { return getCodeBtn_; }
  const std::shared_ptr<platform::controls::Button>& okbtn() const { return okbtn_; }
  const std::shared_ptr<FormTableSprit>& form() const { return form_; }
  const Flags& flags() const { return flags_; }

  // What a successful binding calls: the caller's cancelFunl, then closing and emptying.
  void closeAfterSuccess();

  std::string className() const override { return "MyPhonePanel"; }

 protected:
  void initialize() override;
  void draw() override;
  void clear() override;

 private:
  static std::shared_ptr<MyPhonePanel>& single();

  void onGetCode(platform::display::Event& e);
  void onOk(platform::display::Event& e);

  std::shared_ptr<platform::controls::TextInput> mobileInput_;
  std::shared_ptr<platform::controls::TextInput> codeInput_;
  std::shared_ptr<platform::controls::Button> getCodeBtn_;
  std::shared_ptr<platform::controls::Button> okbtn_;
  std::shared_ptr<FormTableSprit> form_;
  std::shared_ptr<platform::controls::ScrollContainer> scroller_;

  // Kept as the callers pass them; okFun is never run, and only the flags and the
  // first title are shown.
  std::string text_;
  std::string storedTitle_;
  int gold_ = 0;
  std::string key_;
  std::string type_;
  Flags flags_{std::string(OK)};
  Callback okFun_;
  Callback cancelFun_;
  std::string textAlign_ = "center";
};

}  // namespace app
