#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"
#include "platform/base/Value.h"

namespace app {

// The two-step password recovery: a code sent for a user name and e-mail, then
// the code and the new password twice.
// One instance, made on the first show and kept for the run.
class FindPwdPanel : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  // Makes the instance on the first call, hands it the arguments and opens it as
  // a modal top pop-up unless it is open. False when the top pop-up layer refused it.
  static bool show(const std::string& title = "找回密码", Callback okFun = nullptr, Callback cancelFun = nullptr,
                   const std::string& textAlign = "center", const platform::runtime::Value& data = nullptr);
  // The single instance; null before the first show.
  static const std::shared_ptr<FindPwdPanel>& instance();

  FindPwdPanel();
  ~FindPwdPanel() override;

  std::string className() const override { return "FindPwdPanel"; }

 private:
  struct Single;
  static std::shared_ptr<FindPwdPanel>& single();
};

}  // namespace app
