/*
 * Gathers what a panel's show() was given and fills the gaps, so that its buttons can call okFun
 * and cancelFun without testing them.
 */
#include "app/expand/ShowArguments.h"

#include <utility>

namespace app {

ShowArguments keptShow(BasePanel& panel, const std::string& text, const std::string& title, int gold,
                       const std::string& key, const std::string& type, std::optional<std::vector<std::string>> flags,
                       std::vector<std::string> defaultFlags, BasePanel::Callback okFun, BasePanel::Callback cancelFun,
                       const std::string& textAlign) {
  ShowArguments shown;
  shown.text = text;
  shown.title = title;
  shown.gold = gold;
  shown.key = key;
  shown.type = type;
  // An empty list passed on purpose stays empty; the defaults replace only an absent one.
  shown.flags = flags ? std::move(*flags) : std::move(defaultFlags);
  // Holds the panel by reference, so these callbacks must not outlive it.
  auto closes = [&panel] { panel.defaultBtnFunction(); };
  shown.okFun = okFun ? panel.getFunction(std::move(okFun)) : BasePanel::Callback(closes);
  // A given cancelFun is not wrapped as okFun is.
  shown.cancelFun = cancelFun ? std::move(cancelFun) : BasePanel::Callback(closes);
  shown.textAlign = textAlign;
  return shown;
}

}  // namespace app
