#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class CostRecordScreen;

// The spending tab's mediator: each arrival of the tab binds the tables to the
// stored points record and asks the server for the record again.
class CostRecordScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;

  std::string className() const override { return "CostRecordScreenMediator"; }

 private:
  std::shared_ptr<CostRecordScreen> view() const;
};

}  // namespace app
