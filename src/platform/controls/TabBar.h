#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"
#include "platform/controls/Button.h"
#include "platform/controls/Control.h"
#include "platform/controls/ToggleGroup.h"

namespace platform::controls {

// A row of toggle tabs, one per item of its data provider, one of them selected.
// Tabs are buttons (made by the tab factory, carrying the tab style name so
// the theme gives them the tab look); setUpTab() gives each tab its item's
// label and default tab fields. "change" follows every change of the
// selection, by a tap or by code. The bar's own enabled state is not passed to
// its tabs: a tab is disabled only through its item's isEnabled.
class TabBar : public Control {
 public:
  using TabFactory = std::function<std::shared_ptr<Button>()>;

  // The style name every tab carries.
  static constexpr const char* DEFAULT_CHILD_STYLE_NAME_TAB = "tab-bar-tab";
  // The item fields setUpTab() copies onto a tab when the item has them.
  static constexpr std::array<std::string_view, 11> DEFAULT_TAB_FIELDS = {
      "defaultIcon",         "upIcon",           "downIcon",          "hoverIcon",
      "disabledIcon",        "defaultSelectedIcon", "selectedUpIcon", "selectedDownIcon",
      "selectedHoverIcon",   "selectedDisabledIcon", "isEnabled"};

  TabBar();
  ~TabBar() override;

  const std::vector<runtime::Value>& dataProvider() const { return dataProvider_; }
  // New items make new tabs. The selection is kept where it can be: past the
  // end it moves to the last item; with items and no selection, the first is selected.
  void setDataProvider(std::vector<runtime::Value> items);

  int selectedIndex() const { return selectedIndex_; }
  // -1 (or any index outside the items) clears the selection.
  void setSelectedIndex(int index);
  // The selected item, or undefined when none is selected.
  runtime::Value selectedItem() const;

  void setTabFactory(TabFactory factory);
  const std::string& tabStyleName() const { return tabStyleName_; }
  void setTabStyleName(std::string name);

  double gap() const { return gap_; }
  void setGap(double v);
  // The width of every tab; unset (NaN): the bar's width shared out, or each
  // tab's own width when the bar has no width set.
  double tabWidth() const { return tabWidth_; }
  void setTabWidth(double w);

  // The tabs in item order (made when the bar is validated).
  const std::vector<std::shared_ptr<Button>>& tabs() const { return tabs_; }

  std::string className() const override { return "TabBar"; }

 protected:
  void draw() override;
  // Gives a tab its item: the label ("label", else the item's text form; an
  // empty label for a null item), then the default tab fields the item has.
  virtual void setUpTab(Button& tab, const runtime::Value& item);
  // Copies each of DEFAULT_TAB_FIELDS that the item has onto the tab.
  static void copyDefaultTabFields(Button& tab, const runtime::Value& item);

 private:
  void rebuildTabs();
  void layoutTabs();
  void onGroupChange(display::Event& e);

  std::vector<runtime::Value> dataProvider_;
  std::vector<std::shared_ptr<Button>> tabs_;
  std::shared_ptr<ToggleGroup> group_;
  TabFactory tabFactory_;
  std::string tabStyleName_ = DEFAULT_CHILD_STYLE_NAME_TAB;
  int selectedIndex_ = -1;
  double gap_ = 0;
  double tabWidth_ = kUnset;
  bool syncing_ = false;
};

}  // namespace platform::controls
