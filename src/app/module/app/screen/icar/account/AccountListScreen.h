#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseScreen.h"

namespace app {

class BaseList;

// The category tiles of the cost book's first tab: thirteen coloured tiles in two
// columns, each with the current car's total in its category. A tap on a tile opens
// the entry frame on that category.
class AccountListScreen : public BaseScreen {
 public:
  static constexpr double kInset = 20;
  static constexpr double kGap = 20;
  static constexpr double kListHeight = 780;
  static constexpr double kHeight = 800;

  AccountListScreen();
  ~AccountListScreen() override;

  const std::shared_ptr<BaseList>& list() const { return _list; }

  std::string className() const override { return "AccountListScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onListChange(platform::display::Event& e);

  std::shared_ptr<BaseList> _list;
  bool laidOut_ = false;
};

}  // namespace app
