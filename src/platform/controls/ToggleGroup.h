#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/EventDispatcher.h"

namespace platform::controls {

class Button;

// Keeps at most one of its toggles selected. "change" is sent whenever the
// selection changes, by a tap or by code; a tap on the toggle that is already
// selected keeps it selected and sends "reselected" (data: its index), so
// that such a tap can be told apart from a change.
class ToggleGroup : public display::EventDispatcher {
 public:
  static constexpr std::string_view RESELECTED = "reselected";

  ToggleGroup() = default;
  ~ToggleGroup() override;

  void addItem(const std::shared_ptr<Button>& item);
  void removeItem(const std::shared_ptr<Button>& item);
  void removeAllItems();
  const std::vector<std::shared_ptr<Button>>& items() const { return items_; }
  int numItems() const { return int(items_.size()); }
  int getItemIndex(const Button* item) const;

  int selectedIndex() const { return selectedIndex_; }
  // -1 clears the selection; an index outside the items clears it too.
  void setSelectedIndex(int index);
  std::shared_ptr<Button> selectedItem() const;
  void setSelectedItem(const std::shared_ptr<Button>& item) { setSelectedIndex(getItemIndex(item.get())); }

  // When set (the default), a tap never leaves the group with nothing
  // selected; code may still clear the selection.
  bool isSelectionRequired() const { return isSelectionRequired_; }
  void setIsSelectionRequired(bool on) { isSelectionRequired_ = on; }

  std::string className() const override { return "ToggleGroup"; }

 private:
  void onItemChange(display::Event& e);
  void onItemTriggered(display::Event& e);
  void detach(Button& item);
  void applySelection();

  std::vector<std::shared_ptr<Button>> items_;
  int selectedIndex_ = -1;
  bool isSelectionRequired_ = true;
  bool applying_ = false;
};

}  // namespace platform::controls
