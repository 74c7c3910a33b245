#pragma once

#include <string>

#include "app/module/my/MyConcernTabPage.h"

namespace app {

// The favourite goods tab ("MY_CONCERNGOODS_SCREEN"): the goods the member follows, twenty a page.
// Removal goes by each record's `rec_id`.
class MyConcernGoodsScreen : public MyConcernTabPage {
 public:
  MyConcernGoodsScreen();
  ~MyConcernGoodsScreen() override;

  int recordId(const Value& record) const override;

  std::string className() const override { return "MyConcernGoodsScreen"; }

 protected:
  // The list exists from the page's making: its mediator may arrive before the page is laid out.
  void initSprite() override;
};

}  // namespace app
