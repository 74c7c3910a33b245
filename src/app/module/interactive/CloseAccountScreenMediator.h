#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class CloseAccountScreen;

// On each arrival of checkout: shows the cart's figures, binds the address card to the
// member's addresses, asks for them again and listens to "立即结算" until the screen
// leaves the stage, so that one tap is handled once.
class CloseAccountScreenMediator : public BaseMediator {
 public:
  ~CloseAccountScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "CloseAccountScreenMediator"; }

 private:
  std::shared_ptr<CloseAccountScreen> view() const;
  void onSubmit(platform::display::Event& e);
  void listen(bool on);

  bool listening_ = false;
};

}  // namespace app
