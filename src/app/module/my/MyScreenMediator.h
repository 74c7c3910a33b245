#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class MyScreen;

// The "my" tab's mediator: on each arrival of the screen it binds the header to
// the data store's member record and applies the current record at once, so a
// login made while the tab was away shows when the tab is shown again.
class MyScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;

  std::string className() const override { return "MyScreenMediator"; }

 private:
  std::shared_ptr<MyScreen> view() const;
};

}  // namespace app
