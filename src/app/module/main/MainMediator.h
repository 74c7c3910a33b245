#pragma once

#include "app/mvc/BaseMediator.h"

namespace app {

// The mediator of the root view Main. Its init runs once, when Main arrives on
// the stage, and finishes the start: a new empty data store, the packaged font
// registered when one was handed over, the theme made for Main's stage, and the
// network probe started, whose first answer shows the first screen.
class MainMediator : public BaseMediator {
 public:
  void initialize() override;
  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "MainMediator"; }

 private:
  // Makes the theme, starts the network probe and shows the frame statistics.
  void startRest();
  bool started_ = false;
};

}  // namespace app
