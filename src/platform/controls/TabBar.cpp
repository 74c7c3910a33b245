/*
 * Turns a list of items into a row of toggle buttons and keeps one selected index in step with a
 * toggle group. The setters store a value and raise an invalidation flag; draw() later remakes the
 * tabs if the data flag is up, then sizes and places them. selectedIndex_ holds the selection even
 * before any tab exists, and the group is brought into line with it. While code writes to the
 * group, syncing_ mutes onGroupChange(), so what gets through there is a change that began in the
 * group itself, such as a tap.
 */
#include "platform/controls/TabBar.h"

#include <algorithm>
#include <cmath>

namespace platform::controls {
namespace {
using Slot = Button::Slot;

// Where each icon field of an item goes on a tab, in DEFAULT_TAB_FIELDS order.
constexpr std::array<Slot, 10> kIconSlots = {Slot::Default,         Slot::Up,           Slot::Down,
                                            Slot::Hover,           Slot::Disabled,     Slot::DefaultSelected,
                                            Slot::SelectedUp,      Slot::SelectedDown, Slot::SelectedHover,
                                            Slot::SelectedDisabled};

std::shared_ptr<Button> plainTab() { return std::make_shared<Button>(); }
}  // namespace

TabBar::TabBar() : group_(std::make_shared<ToggleGroup>()), tabFactory_(plainTab) {
  group_->addEventListener(display::Event::CHANGE, this, &TabBar::onGroupChange);
}

TabBar::~TabBar() = default;

void TabBar::setDataProvider(std::vector<runtime::Value> items) {
  dataProvider_ = std::move(items);
  const int n = int(dataProvider_.size());
  int next = selectedIndex_;
  if (n == 0)
    next = -1;
  else if (next >= n)
    next = n - 1;
  else if (next < 0)
    next = 0;
  // Raised before the event below, so a listener that sets the index meanwhile leaves the outdated
  // group alone. The event follows the index: new items under an unchanged index send none.
  invalidate(INVALIDATION_FLAG_DATA);
  if (next != selectedIndex_) {
    selectedIndex_ = next;
    dispatchEventWith(display::Event::CHANGE);
  }
}

void TabBar::setSelectedIndex(int index) {
  if (index < 0 || index >= int(dataProvider_.size())) index = -1;
  if (index == selectedIndex_) return;
  selectedIndex_ = index;
  // The group is touched only while its tabs match the items. Otherwise the stored index waits for
  // rebuildTabs() to hand it over.
  if (!isInvalid(INVALIDATION_FLAG_DATA) && group_->numItems() == int(dataProvider_.size())) {
    syncing_ = true;
    group_->setSelectedIndex(index);
    syncing_ = false;
  }
  invalidate(INVALIDATION_FLAG_SELECTED);
  dispatchEventWith(display::Event::CHANGE);
}

runtime::Value TabBar::selectedItem() const {
  return selectedIndex_ >= 0 && selectedIndex_ < int(dataProvider_.size()) ? dataProvider_[selectedIndex_]
                                                                            : runtime::Value();
}

void TabBar::setTabFactory(TabFactory factory) {
  // An empty function is replaced, so rebuildTabs() can call the factory without a check.
  tabFactory_ = factory ? std::move(factory) : TabFactory(plainTab);
  invalidate(INVALIDATION_FLAG_DATA);
}

void TabBar::setTabStyleName(std::string name) {
  if (name == tabStyleName_) return;
  tabStyleName_ = std::move(name);
  invalidate(INVALIDATION_FLAG_DATA);
}

void TabBar::setGap(double v) {
  if (v == gap_) return;
  gap_ = v;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void TabBar::setTabWidth(double w) {
  // NaN is unequal even to itself, so going from unset to unset needs its own test to count as no
  // change.
  if (w == tabWidth_ || (std::isnan(w) && std::isnan(tabWidth_))) return;
  tabWidth_ = w;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void TabBar::onGroupChange(display::Event&) {
  if (syncing_) return;
  const int index = group_->selectedIndex();
  if (index == selectedIndex_) return;
  selectedIndex_ = index;
  dispatchEventWith(display::Event::CHANGE);
}

void TabBar::copyDefaultTabFields(Button& tab, const runtime::Value& item) {
  // Runs over the ten icon fields, for example index 3 pairs "hoverIcon" with Slot::Hover. The
  // eleventh field, "isEnabled", is no icon and is handled after the loop.
  for (size_t i = 0; i < kIconSlots.size(); ++i) {
    const std::string_view field = DEFAULT_TAB_FIELDS[i];
    if (item.has(field)) tab.setIcon(kIconSlots[i], item.get(field).as<display::DisplayObject>());
  }
  if (item.has("isEnabled")) tab.setIsEnabled(item.get("isEnabled").toBoolean());
}

void TabBar::setUpTab(Button& tab, const runtime::Value& item) {
  if (item.isNullish())
    tab.setLabel("");
  else if (item.isObject() && item.has("label"))
    tab.setLabel(item.get("label").toString());
  else
    tab.setLabel(item.toString());
  if (item.isObject()) copyDefaultTabFields(tab, item);
}

void TabBar::rebuildTabs() {
  syncing_ = true;
  group_->removeAllItems();
  // Not disposed: their icons belong to the items, which may be shown again.
  for (auto& tab : tabs_)
    if (tab->parent() == this) removeChild(tab.get());
  tabs_.clear();
  for (const auto& item : dataProvider_) {
    auto tab = tabFactory_();
    // A factory may return null; a plain button then keeps tabs and items at equal counts.
    if (!tab) tab = plainTab();
    if (!tabStyleName_.empty()) tab->addStyleName(tabStyleName_);
    // Added first, so the theme styles the tab before its item's fields are set and those stay.
    addChild(tab);
    setUpTab(*tab, item);
    tabs_.push_back(tab);
  }
  group_->setIsSelectionRequired(false);
  for (auto& tab : tabs_) group_->addItem(tab);
  group_->setSelectedIndex(selectedIndex_);
  // Once there is a selection, a tap cannot take it away.
  group_->setIsSelectionRequired(true);
  syncing_ = false;
}

// A set tab width wins over sharing. When shared, a bar 320 wide with three tabs and a gap of 10
// gives each (320 - 20) / 3 = 100, and never less than 0.
void TabBar::layoutTabs() {
  const int n = int(tabs_.size());
  const bool shared = std::isnan(tabWidth_) && !std::isnan(explicitWidth()) && n > 0;
  const double each = !std::isnan(tabWidth_) ? tabWidth_
                      : shared                ? std::max(0.0, (explicitWidth() - gap_ * (n - 1)) / n)
                                              : kUnset;
  double naturalHeight = 0;
  for (auto& tab : tabs_) {
    tab->setWidth(each);
    if (!std::isnan(explicitHeight())) tab->setHeight(explicitHeight());
    // Validated here because the height read next, and the width read when placing, must be up to
    // date.
    tab->validate();
    naturalHeight = std::max(naturalHeight, tab->height());
  }
  double x = 0;
  for (auto& tab : tabs_) {
    tab->setPosition(x, 0);
    x += tab->width() + gap_;
  }
  // x has run one gap past the last tab: three tabs of 100 with a gap of 10 end at 330, so the
  // content is 320 wide.
  const double contentWidth = n > 0 ? x - gap_ : 0;
  setSizeInternal(valueOrMeasured(explicitWidth(), contentWidth), valueOrMeasured(explicitHeight(), naturalHeight),
                  false);
  // Tabs share the bar's height once it is known.
  for (auto& tab : tabs_)
    if (tab->height() != actualHeight()) {
      tab->setHeight(actualHeight());
      tab->validate();
    }
}

void TabBar::draw() {
  // The rebuild comes first because the layout measures the tabs it makes.
  if (isInvalid(INVALIDATION_FLAG_DATA)) rebuildTabs();
  layoutTabs();
}

}  // namespace platform::controls
