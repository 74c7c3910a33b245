#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"
#include "platform/base/Value.h"

namespace app {

// The ordinary member's registration panel.
// One instance, made on the first show and kept for the run.
class RegisterScreen : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  // Makes the instance on the first call, hands it the arguments and opens it as
  // a modal top pop-up unless it is open. False when the top pop-up layer refused it.
  static bool show(const std::string& text = "", const std::string& title = "", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "center");
  // The single instance; null before the first show.
  static const std::shared_ptr<RegisterScreen>& instance();

  RegisterScreen();
  ~RegisterScreen() override;

  std::string className() const override { return "RegisterScreen"; }

 private:
  struct Single;
  static std::shared_ptr<RegisterScreen>& single();
};

}  // namespace app
