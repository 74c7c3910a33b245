#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class MyKCoinScreen;

// The balance tab's mediator: each arrival of the tab binds the amount to the
// stored balance, asks the server for the balance and shows the stored one at
// once, so the last known balance stands until the reply comes.
class MyKCoinScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;

  std::string className() const override { return "MyKCoinScreenMediator"; }

 private:
  std::shared_ptr<MyKCoinScreen> view() const;
};

}  // namespace app
