#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/expand/BasePanel.h"
#include "platform/base/Value.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TextInput.h"
#include "platform/runtime/LocationChangeEvent.h"

namespace app {

class FormTableSprit;

// The one login panel: user name and password, password recovery, the two
// registrations and quick login through outside services' pages.
// One instance, made on the first show and kept for the run.
class LoginPanel : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  // The forum's form hash for its quick-login pages, issued by the forum.
  static constexpr std::string_view kFormHash = "7c3e91a4";
  // The query parameters of the back address that hand the login over.
  static constexpr std::string_view kPassKeyParameter = "kavloAppsid";
  static constexpr std::string_view kUidParameter = "uid";
  // The quick-login icons' left edges stand this far apart.
  static constexpr double kQuickLoginStep = 90;

  // What a quick-login page handed back.
  struct QuickLogin {
    std::string passkey;
    std::string uid;
    bool operator==(const QuickLogin&) const = default;
  };
  // The login a back address hands over: only an address of the club server's own
  // origin, with both parameters given and non-empty. A page of another site that
  // merely shows the key, in its path or inside another parameter, hands over nothing.
  static std::optional<QuickLogin> readBackAddress(std::string_view location);

  // Makes the instance on the first call, hands it the arguments and opens it as
  // a modal top pop-up unless it is open. False when the top pop-up layer refused it.
  static bool show(const std::string& title = "登录", Callback okFun = nullptr, Callback cancelFun = nullptr,
                   const std::string& textAlign = "center", const platform::runtime::Value& data = nullptr);
  // Closes the instance (when there is one) and empties its fields.
  static void hid();
  // The single instance; null before the first show.
  static const std::shared_ptr<LoginPanel>& instance();

  LoginPanel();
  ~LoginPanel() override;

  const std::shared_ptr<platform::controls::TextInput>& userNameInput() const { return userName_; }
  const std::shared_ptr<platform::controls::TextInput>& passwordInput() const { return password_; }
  const std::shared_ptr<platform::controls::Button>& loginButton() const { return loginBtn_; }
  const std::shared_ptr<platform::controls::Button>& findPwdButton() const { return findPwdBtn_; }
  const std::shared_ptr<platform::controls::Button>& sinaButton() const { return sinaBtn_; }
  const std::shared_ptr<platform::controls::Button>& taobaoButton() const { return taobaoBtn_; }
  const std::shared_ptr<platform::controls::Button>& registerButton() const { return registerBtn_; }
  const std::shared_ptr<platform::controls::Button>& kRegisterButton() const { return kRegisterBtn_; }
  const std::shared_ptr<platform::controls::ScrollContainer>& scroller() const { return scroller_; }
  const std::shared_ptr<FormTableSprit>& formTable() const { return table_; }

  std::string className() const override { return "LoginPanel"; }

 protected:
  void initialize() override;
  void draw() override;
  void clear() override;
  // The passwords go however the panel leaves the stage.
  void clearSecrets() override;

 private:
  void onLogin(platform::display::Event& e);
  void onFindPwd(platform::display::Event& e);
  void onRegister(platform::display::Event& e);
  void onKRegister(platform::display::Event& e);
  void onSina(platform::display::Event& e);
  void onTaobao(platform::display::Event& e);
  static void openQuickLogin(std::string_view mode);
  static void onQuickLoginLocation(platform::runtime::LocationChangeEvent& e);

  static std::shared_ptr<LoginPanel>& single();

  std::string firstTitle_;
  std::shared_ptr<platform::controls::TextInput> userName_;
  std::shared_ptr<platform::controls::TextInput> password_;
  std::shared_ptr<platform::controls::ScrollContainer> scroller_;
  std::shared_ptr<FormTableSprit> table_;
  std::shared_ptr<platform::controls::Button> loginBtn_;
  std::shared_ptr<platform::controls::Button> findPwdBtn_;
  std::shared_ptr<platform::controls::Label> thirdPartyLabel_;
  std::shared_ptr<platform::controls::Button> sinaBtn_;
  std::shared_ptr<platform::controls::Button> taobaoBtn_;
  std::shared_ptr<platform::controls::Button> registerBtn_;
  std::shared_ptr<platform::controls::Button> kRegisterBtn_;
};

}  // namespace app
