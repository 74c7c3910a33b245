#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class ShoppingCartScreen;

// On each arrival of the cart: binds the cart lines, asks for the cart and listens to
// the two mode buttons and to "结算" until the cart leaves the stage.
class ShoppingCartScreenMediator : public BaseMediator {
 public:
  ~ShoppingCartScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "ShoppingCartScreenMediator"; }

 private:
  std::shared_ptr<ShoppingCartScreen> view() const;
  void onMode(platform::display::Event& e);
  void onSubmit(platform::display::Event& e);
  void listen(bool on);

  bool listening_ = false;
};

}  // namespace app
