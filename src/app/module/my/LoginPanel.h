#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"
#include "platform/base/Value.h"

namespace app {

// The one login panel: user name and password, password recovery, the two
// registrations and quick login through outside services' pages.
// One instance, made on the first show and kept for the run.
class LoginPanel : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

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

  std::string className() const override { return "LoginPanel"; }

 private:
  struct Single;
  static std::shared_ptr<LoginPanel>& single();
};

}  // namespace app
