#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class ProductDetailScreen;

// The basic-information page's mediator: each arrival binds the product detail,
// asks for the goods the hand-off record names and listens to "加入购物车".
class ProductDetailScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "ProductDetailScreenMediator"; }

 private:
  std::shared_ptr<ProductDetailScreen> view() const;
  void stopListening();
  void onAddToCart(platform::display::Event& e);

  bool listening_ = false;
};

}  // namespace app
