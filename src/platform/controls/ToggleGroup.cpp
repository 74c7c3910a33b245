/*
 * Selection is kept twice, as selectedIndex_ here and as the selected flag on the items, and
 * applySelection() copies the first onto the second. A tap arrives through the item's own change
 * event in onItemChange() and ends in setSelectedIndex(), the path that code uses too. Adding an
 * item sets its back pointer and both listeners, and detach() undoes these when it leaves.
 */
#include "platform/controls/ToggleGroup.h"

#include <algorithm>

#include "platform/controls/Button.h"

namespace platform::controls {

ToggleGroup::~ToggleGroup() {
  // Items kept elsewhere must not point back at a group that is gone.
  for (auto& item : items_)
    if (item->toggleGroup_ == this) item->toggleGroup_ = nullptr;
}

void ToggleGroup::detach(Button& item) {
  item.removeEventListener(display::Event::CHANGE, this, &ToggleGroup::onItemChange);
  item.removeEventListener(display::Event::TRIGGERED, this, &ToggleGroup::onItemTriggered);
  if (item.toggleGroup_ == this) item.toggleGroup_ = nullptr;
}

void ToggleGroup::addItem(const std::shared_ptr<Button>& item) {
  if (!item || getItemIndex(item.get()) >= 0) return;
  if (item->toggleGroup_) {
    // A toggle is in one group at a time.
    for (auto& other : item->toggleGroup_->items_)
      if (other == item) {
        // removeItem() erases from the vector this loop walks, so the loop must end right after
        // it.
        item->toggleGroup_->removeItem(item);
        break;
      }
  }
  item->setIsToggle(true);
  item->toggleGroup_ = this;
  items_.push_back(item);
  item->addEventListener(display::Event::CHANGE, this, &ToggleGroup::onItemChange);
  item->addEventListener(display::Event::TRIGGERED, this, &ToggleGroup::onItemTriggered);
  if (item->isSelected()) {
    // The item already shows as selected, so taking its index is enough. If the group has a
    // selection, that one wins and the newcomer is deselected.
    if (selectedIndex_ < 0) {
      selectedIndex_ = numItems() - 1;
      dispatchEventWith(display::Event::CHANGE);
    } else {
      applySelection();
    }
  } else if (selectedIndex_ < 0 && isSelectionRequired_) {
    setSelectedIndex(numItems() - 1);
  }
}

void ToggleGroup::removeItem(const std::shared_ptr<Button>& item) {
  const int at = getItemIndex(item.get());
  if (at < 0) return;
  detach(*item);
  items_.erase(items_.begin() + at);
  if (at == selectedIndex_) {
    // Cleared first so that setSelectedIndex() sees a change even when the next item takes over
    // the same index: removing B at 1 from A, B, C gives min(1, 1) = 1, which is now C. Removing C
    // at 2 gives min(2, 1) = 1, which is B.
    selectedIndex_ = -1;
    if (isSelectionRequired_ && !items_.empty()) {
      setSelectedIndex(std::min(at, numItems() - 1));
      return;
    }
    dispatchEventWith(display::Event::CHANGE);
  } else if (at < selectedIndex_) {
    --selectedIndex_;  // the same item stays selected at its new index
  }
}

void ToggleGroup::removeAllItems() {
  for (auto& item : items_) detach(*item);
  items_.clear();
  if (selectedIndex_ == -1) return;
  selectedIndex_ = -1;
  dispatchEventWith(display::Event::CHANGE);
}

int ToggleGroup::getItemIndex(const Button* item) const {
  for (int i = 0; i < numItems(); ++i)
    if (items_[i].get() == item) return i;
  return -1;
}

std::shared_ptr<Button> ToggleGroup::selectedItem() const {
  return selectedIndex_ >= 0 && selectedIndex_ < numItems() ? items_[selectedIndex_] : nullptr;
}

void ToggleGroup::setSelectedIndex(int index) {
  if (index < 0 || index >= numItems()) index = -1;
  const bool changed = index != selectedIndex_;
  selectedIndex_ = index;
  // Runs for an unchanged index too, which puts back any item flag that drifted. Listeners are
  // told only once all flags agree with the index.
  applySelection();
  if (changed) dispatchEventWith(display::Event::CHANGE);
}

void ToggleGroup::applySelection() {
  // The items' own "change" events caused here are the group's doing, not a user's.
  applying_ = true;
  for (int i = 0; i < numItems(); ++i) items_[i]->setIsSelected(i == selectedIndex_);
  applying_ = false;
}

void ToggleGroup::onItemChange(display::Event& e) {
  if (applying_) return;
  const int at = getItemIndex(dynamic_cast<Button*>(e.target()));
  if (at < 0) return;
  if (items_[at]->isSelected()) {
    setSelectedIndex(at);
  } else if (at == selectedIndex_) {
    if (isSelectionRequired_) {
      applySelection();  // the selection is required: it stays
      return;
    }
    setSelectedIndex(-1);
  }
}

void ToggleGroup::onItemTriggered(display::Event& e) {
  const int at = getItemIndex(dynamic_cast<Button*>(e.target()));
  if (at >= 0 && at == selectedIndex_) dispatchEventWith(RESELECTED, false, runtime::Value(double(at)));
}

}  // namespace platform::controls
