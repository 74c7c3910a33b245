#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;
class MallSortScreen;

// The category picker's mediator. Each arrival listens to both columns, binds
// the categories and asks for them. When they arrive the remembered left row
// is selected again (row 0 when it has no sub-categories), which fills the
// right column but opens nothing: only a member's tap opens a goods list, on a
// sub-category or on a category without any.
class MallSortScreenMediator : public BaseMediator {
 public:
  static constexpr int kMallTab = 2;
  static constexpr int kCategoryTab = 1;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // The categories' setter: fills the left column and restores the remembered row.
  void setCateVector(const Value& value);

  std::string className() const override { return "MallSortScreenMediator"; }

 private:
  std::shared_ptr<MallSortScreen> view() const;
  void stopListening();
  void onLeftChange(platform::display::Event& e);
  void onLeftTapped(platform::display::Event& e);
  void onRightTapped(platform::display::Event& e);

  std::weak_ptr<BaseList> left_;
  std::weak_ptr<BaseList> right_;
  // Set while the setter replaces the left rows, whose clearing is nobody's choice.
  bool replacingRows_ = false;
};

}  // namespace app
