#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseScreen.h"

namespace app {

class BaseList;

// The cost book's entry list tab ("MY_COSTDETAILS_SCREEN", "费用明细"): the car's cost entries
// twenty at a time in a paged list that fills the viewport under the tab strip, each with
// its delete button.
class MyCostDetailsScreen : public BaseScreen {
 public:
  static constexpr double kListInset = 20;
  static constexpr double kRowGap = 20;
  static constexpr double kHeaderHeight = 77;

  MyCostDetailsScreen();
  ~MyCostDetailsScreen() override;

  const std::shared_ptr<BaseList>& list() const { return list_; }
  // The tab's height: the viewport under the tab area's top in the page and the header.
  double tabHeight() const;

  void initComplete() override;

  std::string className() const override { return "MyCostDetailsScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void fit();

  std::shared_ptr<BaseList> list_;
};

}  // namespace app
