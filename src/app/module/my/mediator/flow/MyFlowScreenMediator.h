#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class MyFlowScreen;

// At each arrival of the address list: binds GameData.myFlowVector to the list and asks
// the server for the member's addresses again.
class MyFlowScreenMediator : public BaseMediator {
 public:
  ~MyFlowScreenMediator() override;

  void init(platform::display::Event& e) override;
  // A missing list changes nothing; any list (an empty one too) replaces the rows.
  void setFlowList(const Value& value);

  std::string className() const override { return "MyFlowScreenMediator"; }

 private:
  std::shared_ptr<MyFlowScreen> view() const;
};

}  // namespace app
