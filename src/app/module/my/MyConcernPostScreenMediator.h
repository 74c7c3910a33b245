#pragma once

#include <string>

#include "app/module/my/MyConcernTabPageMediator.h"

namespace app {

// The favourite posts page's mediator: pages of "community/favthread" through
// GameData.hotthreadDetailVector, removals by `favids`; a row opens its thread, whose
// back returns to this page.
class MyConcernPostScreenMediator : public MyConcernTabPageMediator {
 public:
  std::string className() const override { return "MyConcernPostScreenMediator"; }

 protected:
  std::string_view property() const override { return "hotthreadDetailVector"; }
  std::shared_ptr<GameEvent> pageEvent(Value data) const override;
  std::shared_ptr<GameEvent> removeEvent(Value data) const override;
  std::string_view removeField() const override { return "favids"; }
  std::shared_ptr<platform::controls::ListCollection> rowsOf(const Value& value) const override;
  void open(const Value& record) override;
};

}  // namespace app
