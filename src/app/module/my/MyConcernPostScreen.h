#pragma once

#include <string>

#include "app/module/my/MyConcernTabPage.h"

namespace app {

// The favourite posts tab ("MY_CONCERNPOST_SCREEN"): the threads the member follows, twenty a page.
// Removal goes by each record's `favid`.
class MyConcernPostScreen : public MyConcernTabPage {
 public:
  MyConcernPostScreen();
  ~MyConcernPostScreen() override;

  int recordId(const Value& record) const override;

  std::string className() const override { return "MyConcernPostScreen"; }

 protected:
  // The list exists from the page's making: its mediator may arrive before the page is laid out.
  void initSprite() override;
};

}  // namespace app
