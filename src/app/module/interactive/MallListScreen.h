#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/expand/TabTopScreen.h"

namespace app {

// The goods of one mall category ("MALL_LIST_SCREEN"), sorted by price, sales
// or date, one tab per sort key; a tap on the tab already selected reverses
// its order. Every show starts again on the price tab in ascending order and
// all arrows down; the arrows and the tab listeners are made once, so one tap
// reverses (and sends) once however often the screen was shown. Its back
// (button or device key) shows the screen the hand-off record names.
class MallListScreen : public TabTopScreen {
 public:
  static constexpr int kTabCount = 3;
  static constexpr const char* kDownArrow = "downArowIcon";
  static constexpr const char* kUpArrow = "upArowIcon";

  MallListScreen();
  ~MallListScreen() override;

  // The sort value of tab `tab` when it is selected (its ascending order).
  static std::string_view ascendingOf(int tab);
  // The sort value after a tap on the selected tab `tab` while `current` is in force.
  static std::string_view reversalOf(int tab, std::string_view current);

  // The sort value of the last selection or reversal; empty until the first selection.
  const std::string& ordertype() const { return ordertype_; }
  // The picture name the arrow of tab `tab` shows.
  const std::string& arrowIcon(int tab) const { return arrowIcons_.at(size_t(tab)); }
  const std::shared_ptr<platform::controls::Button>& arrow(int tab) const { return arrows_.at(size_t(tab)); }
  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }

  std::string className() const override { return "MallListScreen"; }

 protected:
  void initialize() override;
  void initScreenAndButton() override;
  // Once per show: back to the price tab, ascending, all arrows down.
  void initSelect() override;
  void btnGroup_changeHandler(platform::display::Event& event) override;
  void dispatchBackHandler() override;

 private:
  void onAddedToStage(platform::display::Event& event);
  void onTabReselected(platform::display::Event& event);
  void onBackTriggered(platform::display::Event& event);
  void setArrow(int tab, const char* icon);

  std::string ordertype_;
  // Set by each arrival; the next layout then redoes the selection.
  bool selectionDue_ = true;
  bool changeHandlerAttached_ = false;
  std::array<std::shared_ptr<platform::controls::Button>, kTabCount> arrows_;
  std::array<std::string, kTabCount> arrowIcons_;
  std::shared_ptr<platform::controls::Button> backBtn_;
};

}  // namespace app
