#pragma once

#include <string>

#include "app/expand/BaseScreen.h"

namespace app {

// The cost book's first tab ("MY_ACCOUNTLIST_SCREEN", "我要记账"): the category tiles and
// the entry frame with the entry forms.
class MyAccountListScreen : public BaseScreen {
 public:
  std::string className() const override { return "MyAccountListScreen"; }
};

}  // namespace app
