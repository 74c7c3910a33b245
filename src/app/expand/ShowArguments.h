#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"

namespace app {

// What a panel's show() was given, kept as the caller passed it: each panel shows only
// what it needs of it (its title, its flags) and its buttons call the functions.
struct ShowArguments {
  std::string text{};
  std::string title{};
  int gold = 0;
  std::string key{};
  std::string type{};
  std::vector<std::string> flags{};
  BasePanel::Callback okFun{};
  BasePanel::Callback cancelFun{};
  std::string textAlign = "center";
};

// The arguments of a show of `panel`, ready for its buttons: okFun closes the panel before
// it runs, a missing okFun or cancelFun only closes it, and missing flags are `defaultFlags`.
ShowArguments keptShow(BasePanel& panel, const std::string& text, const std::string& title, int gold,
                       const std::string& key, const std::string& type, std::optional<std::vector<std::string>> flags,
                       std::vector<std::string> defaultFlags, BasePanel::Callback okFun, BasePanel::Callback cancelFun,
                       const std::string& textAlign);

}  // namespace app
