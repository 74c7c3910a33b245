#pragma once

#include <string>

#include "app/module/my/MyConcernTabPageMediator.h"

namespace app {

// The favourite goods page's mediator: pages of "mall/listcollect" through
// GameData.mallProductVector, handed to the rows 0.2 s after they arrive, removals by
// `recs`; a row opens its product, whose back returns to this page.
class MyConcernGoodsScreenMediator : public MyConcernTabPageMediator {
 public:
  static constexpr double kHandOverMs = 200;

  std::string className() const override { return "MyConcernGoodsScreenMediator"; }

 protected:
  std::string_view property() const override { return "mallProductVector"; }
  std::shared_ptr<GameEvent> pageEvent(Value data) const override;
  std::shared_ptr<GameEvent> removeEvent(Value data) const override;
  std::string_view removeField() const override { return "recs"; }
  std::shared_ptr<platform::controls::ListCollection> rowsOf(const Value& value) const override;
  double handOverMs() const override { return kHandOverMs; }
  void open(const Value& record) override;
};

}  // namespace app
