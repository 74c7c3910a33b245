/*
 * Ties a button, a pop-up list and a content manager together around one selected index.
 * initialize() makes the children, and draw() writes the chosen label on the button. A tap on the
 * button goes through openList() to the content manager; a tap on a row closes the list first and
 * then sets the index. isOpen_ guards both directions, so open and close events stay paired
 * however the list is closed. The picker's index is the one that counts: the list receives a copy
 * when it opens and when the index changes while open.
 */
#include "platform/controls/PickerList.h"

#include <cmath>

#include "platform/controls/Button.h"
#include "platform/controls/CalloutPopUpContentManager.h"
#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/KitDefaults.h"
#include "platform/controls/VerticalCenteredPopUpContentManager.h"

namespace platform::controls {

PickerList::PickerList() {
  addEventListener(display::Event::REMOVED_FROM_STAGE, this, &PickerList::onPickerRemovedFromStage);
  invalidate();
}

PickerList::~PickerList() = default;

void PickerList::setDataProvider(std::shared_ptr<ListCollection> collection) {
  if (collection == dataProvider_) return;
  // The listener must leave the old collection before the pointer is replaced; afterwards there
  // would be no way to reach it here.
  watchCollection(false);
  dataProvider_ = std::move(collection);
  watchCollection(true);
  if (list_) {
    list_->setDataProvider(dataProvider_);
    list_->clearSelection();
  }
  if (itemCount() == 0) closeList();
  // An index still inside the new items stays, although it may now mean another item, and no
  // change event is sent for that. Index 4 with 3 new items becomes -1, which does send one.
  if (selectedIndex_ >= itemCount()) setSelectedIndex(-1);
  invalidate(INVALIDATION_FLAG_DATA);
}

void PickerList::watchCollection(bool on) {
  if (!dataProvider_) return;
  dataProvider_->listen(on, display::Event::CHANGE, this, &PickerList::onCollectionChange);
}

void PickerList::onCollectionChange(display::Event&) {
  if (itemCount() == 0) closeList();
  // Only the range is checked: when items are inserted or removed before the selected one, the
  // index stays and points at whatever stands there now.
  if (selectedIndex_ >= itemCount()) setSelectedIndex(-1);
  invalidate(INVALIDATION_FLAG_DATA);
}

void PickerList::setSelectedIndex(int index) {
  if (index < -1 || index >= itemCount()) index = -1;
  if (index == selectedIndex_) return;
  selectedIndex_ = index;
  // A closed list is left as it is, because openList() copies the index into it anyway.
  if (list_ && isOpen_) list_->setSelectedIndex(index);
  invalidate(INVALIDATION_FLAG_SELECTED);
  dispatchEventWith(display::Event::CHANGE);
}

runtime::Value PickerList::selectedItem() const {
  if (selectedIndex_ < 0 || selectedIndex_ >= itemCount()) return runtime::Value::null();
  return dataProvider_->getItemAt(selectedIndex_);
}

void PickerList::setSelectedItem(const runtime::Value& item) {
  // Without a collection the selection is cleared.
  setSelectedIndex(dataProvider_ ? dataProvider_->indexOf(item) : -1);
}

void PickerList::setPrompt(std::string prompt) {
  if (prompt == prompt_) return;
  prompt_ = std::move(prompt);
  invalidate(INVALIDATION_FLAG_DATA);
}

void PickerList::setLabelField(std::string field) {
  if (field == labelField_) return;
  labelField_ = std::move(field);
  invalidate(INVALIDATION_FLAG_DATA);
}

void PickerList::setLabelFunction(LabelFunction fn) {
  labelFunction_ = std::move(fn);
  invalidate(INVALIDATION_FLAG_DATA);
}

std::string PickerList::itemToLabel(const runtime::Value& item) const {
  // The label function comes before the null check, so it must cope with null items itself.
  if (labelFunction_) return labelFunction_(item);
  if (item.isNullish()) return {};
  if (item.isObject()) {
    const runtime::Value field = item.get(labelField_);
    return field.isNullish() ? std::string() : field.toString();
  }
  return item.toString();
}

void PickerList::setTypicalItem(runtime::Value item) {
  typicalItem_ = std::move(item);
  invalidate(INVALIDATION_FLAG_SIZE);
}

void PickerList::setItemRendererFactory(List::ItemRendererFactory f) {
  itemRendererFactory_ = std::move(f);
  // Before initialize() there is no list yet, so the factory is only stored and installed later.
  if (list_) installRowFactory();
}

void PickerList::installRowFactory() {
  // weak_from_this() below needs a picker owned by a shared_ptr, so this must not be called from
  // the constructor. The weak pointer also prevents a cycle, as the picker owns the list and the
  // list holds this factory.
  if (itemRendererFactory_) {
    list_->setItemRendererFactory(itemRendererFactory_);
    return;
  }
  // Rows ask the picker for their labels; a row that outlives the picker shows the item's text form.
  std::weak_ptr<display::EventDispatcher> self = weak_from_this();
  list_->setItemRendererFactory([self] {
    auto row = std::make_shared<DefaultListItemRenderer>();
    // A row without a skin still takes a tap anywhere on it: a touch area turns its own rectangle on.
    row->setMinTouchWidth(1);
    row->setMinTouchHeight(1);
    row->setLabelFunction([self](const runtime::Value& item) {
      if (auto picker = std::static_pointer_cast<PickerList>(self.lock())) return picker->itemToLabel(item);
      return item.isNullish() ? std::string() : item.toString();
    });
    return std::static_pointer_cast<ListItemRenderer>(row);
  });
}

void PickerList::setPopUpContentManager(std::shared_ptr<IPopUpContentManager> manager) {
  if (manager == popUpContentManager_) return;
  // Closed through the old manager while its close event is still listened to; only then are the
  // listeners taken off and the manager replaced.
  closeList();
  if (popUpContentManager_) popUpContentManager_->removeListenersOf(this);
  popUpContentManager_ = std::move(manager);
  if (popUpContentManager_)
    popUpContentManager_->addEventListener(display::Event::CLOSE, this, &PickerList::onManagerClose);
}

void PickerList::initialize() {
  if (!popUpContentManager_) {
    if (KitDefaults::device.isTablet)
      setPopUpContentManager(std::make_shared<CalloutPopUpContentManager>());
    else
      setPopUpContentManager(std::make_shared<VerticalCenteredPopUpContentManager>());
  }
  button_ = buttonFactory_ ? buttonFactory_() : nullptr;
  if (!button_) button_ = std::make_shared<Button>();
  button_->addStyleName(DEFAULT_CHILD_STYLE_NAME_BUTTON);
  // setIsEnabled() may have been called before the button existed, so the state is copied here.
  button_->setIsEnabled(isEnabled());
  button_->addEventListener(display::Event::TRIGGERED, this, &PickerList::onButtonTriggered);
  addChild(button_);

  list_ = listFactory_ ? listFactory_() : nullptr;
  if (!list_) list_ = std::make_shared<List>();
  list_->addStyleName(DEFAULT_CHILD_STYLE_NAME_LIST);
  installRowFactory();
  list_->setDataProvider(dataProvider_);
  // Taps are listened to rather than the list's selection, so copying the index in openList() is
  // not taken for a choice, and tapping the row already selected still closes the list.
  list_->addEventListener(List::ITEM_TAPPED, this, &PickerList::onListItemTapped);
}

void PickerList::draw() {
  if (!button_) return;
  const std::string shown = selectedIndex_ >= 0 ? itemToLabel(selectedItem()) : prompt_;
  double w = explicitWidth(), h = explicitHeight();
  if (std::isnan(w) || std::isnan(h)) {
    // Measured with the button's own size, from the typical item's label when there is one.
    button_->setSize(kUnset, kUnset);
    button_->setLabel(typicalItem_.isNullish() ? shown : itemToLabel(typicalItem_));
    button_->validate();
    if (std::isnan(w)) w = button_->width();
    if (std::isnan(h)) h = button_->height();
  }
  button_->setLabel(shown);
  button_->setSize(w, h);
  button_->validate();
  setSizeInternal(w, h, false);
}

void PickerList::openList() {
  if (isOpen_ || itemCount() == 0 || !popUpContentManager_ || !list_ || !isEnabled()) return;
  list_->setDataProvider(dataProvider_);
  list_->setSelectedIndex(selectedIndex_);
  // The manager may decline; then the picker stays closed and no open event is sent.
  isOpen_ = popUpContentManager_->open(list_, this);
  if (isOpen_) dispatchEventWith(OPEN);
}

void PickerList::closeList() {
  if (!isOpen_ || !popUpContentManager_) return;
  // The manager's "close" finishes the job (onManagerClose), as for every other way the list closes.
  popUpContentManager_->close();
  // Covers a manager that sent no close event during close(). If it did, isOpen_ is already false
  // and nothing is sent twice.
  if (isOpen_) listClosed();
}

void PickerList::onManagerClose(display::Event&) { listClosed(); }

void PickerList::listClosed() {
  if (!isOpen_) return;
  isOpen_ = false;
  dispatchEventWith(display::Event::CLOSE);
}

void PickerList::onButtonTriggered(display::Event&) { openList(); }

void PickerList::onListItemTapped(display::Event& e) {
  // Read before the list closes, and the close event goes out ahead of the change event. Tapping
  // the selected row sends no change.
  const int index = e.data().get("index").toInt32();
  closeList();
  setSelectedIndex(index);
}

void PickerList::onPickerRemovedFromStage(display::Event& e) {
  // Only the picker's own removal counts, not an event whose target is another object.
  if (e.target() == this) closeList();
}

void PickerList::setIsEnabled(bool v) {
  Control::setIsEnabled(v);
  if (button_) button_->setIsEnabled(v);
  if (!v) closeList();
}

std::string PickerList::visibleText() const { return button_ ? button_->label() : std::string(); }

void PickerList::dispose() {
  // The list is closed while the manager's listener is still in place, so the close event can go
  // out. The list is never added as a child of the picker, so it is disposed here by hand.
  closeList();
  watchCollection(false);
  if (popUpContentManager_) popUpContentManager_->removeListenersOf(this);
  if (list_) {
    list_->removeListenersOf(this);
    list_->dispose();
  }
  Control::dispose();
}

}  // namespace platform::controls
