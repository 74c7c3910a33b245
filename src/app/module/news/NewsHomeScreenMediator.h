#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// The news home's mediator: each arrival of the home resets the interactive
// tab's hand-off indexes; when the home leaves, the official page's carousel
// is emptied, so that it shows the pictures afresh on return.
class NewsHomeScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "NewsHomeScreenMediator"; }
};

}  // namespace app
