#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// On each arrival of the member's card tab: shows the first card of the stored list (none:
// no table), and while on show each list with cards that arrives. It asks for nothing.
// The card's button shows its activation or replacement form in the card screen.
class MyKCardScreenMediator : public BaseMediator {
 public:
  ~MyKCardScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "MyKCardScreenMediator"; }

 private:
  void setCards(const Value& value);
  void show(const Value& cards);
  void onFormBtn(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<platform::display::DisplayObject> view_;
};

}  // namespace app
