#pragma once

#include "platform/base/Value.h"
#include "platform/controls/Control.h"

namespace platform::controls {

class List;

// The base of every row a list shows. The list hands it an item (data), the
// item's index, itself as owner and the selection; a row shows its item in
// commitData(), which draw() calls whenever the data changed. In a virtual
// layout the list reuses rows: a row that scrolls out may be given another
// item, or null data while it waits unused, so commitData() must show exactly
// the item it has now. A tap on the row makes the list dispatch "triggered"
// (Event::TRIGGERED) on the row, then update its selection, then announce
// List::ITEM_TAPPED.
//
// Size: a row that sets no size of its own takes the bounds of its children,
// measured after commitData(); a layout that stretches rows sets the width.
class ListItemRenderer : public Control {
 public:
  ListItemRenderer();

  const runtime::Value& data() const { return data_; }
  // Another value (by identity for objects and arrays) invalidates "data".
  virtual void setData(runtime::Value data);
  int index() const { return index_; }
  void setIndex(int index) { index_ = index; }
  // The list that shows this row; null while it belongs to none. Not owning.
  List* owner() const { return owner_; }
  void setOwner(List* owner) { owner_ = owner; }
  bool isSelected() const { return isSelected_; }
  // Invalidates "selected" when it changes.
  virtual void setIsSelected(bool selected);
  // Whether a touch is down on the row (the list sets it): rows show a pressed look.
  bool isPressed() const { return isPressed_; }
  // Invalidates "state" when it changes.
  virtual void setIsPressed(bool pressed);

  // The whole row takes touches, its empty parts too.
  display::DisplayObject* hitTest(display::Point local) override;
  std::string className() const override { return "ListItemRenderer"; }

 protected:
  // Calls commitData() when the data changed, then sizes the row from its
  // children unless it has a size of its own. Subclasses that lay out their
  // children call this first.
  void draw() override;
  // Shows data() in the row's children; empty here.
  virtual void commitData() {}
  // The bounds of the children from the row's origin, for rows without a size.
  void measureFromChildren();

 private:
  runtime::Value data_;
  int index_ = -1;
  List* owner_ = nullptr;
  bool isSelected_ = false;
  bool isPressed_ = false;
};

}  // namespace platform::controls
