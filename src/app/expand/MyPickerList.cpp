#include "app/expand/MyPickerList.h"

#include "app/expand/MyVerticalCenteredPopUpContentManager.h"
#include "app/utils/ValueObject.h"
#include "platform/controls/CalloutPopUpContentManager.h"
#include "platform/controls/KitDefaults.h"

namespace app {

namespace controls = platform::controls;

MyPickerList::MyPickerList() {
  setLabelField("text");
  // A value object's text is a getter, not a key: read it through the object itself.
  setLabelFunction([](const platform::runtime::Value& item) {
    if (auto vo = item.as<ValueObject>()) {
      platform::runtime::Value text = vo->textValue();
      if (text.isNullish()) text = vo->toValue().get("text");
      return text.isNullish() ? std::string() : text.toString();
    }
    if (item.isNullish()) return std::string();
    if (!item.isObject()) return item.toString();
    const platform::runtime::Value text = item.get("text");
    return text.isNullish() ? std::string() : text.toString();
  });
}

void MyPickerList::initialize() {
  if (!popUpContentManager()) {
    if (controls::KitDefaults::device.isTablet)
      setPopUpContentManager(std::make_shared<controls::CalloutPopUpContentManager>());
    else
      setPopUpContentManager(std::make_shared<MyVerticalCenteredPopUpContentManager>());
  }
  PickerList::initialize();
}

void MyPickerList::setDataProvider(std::shared_ptr<controls::ListCollection> collection) {
  receive(std::move(collection), false, kNoPreselection);
}

void MyPickerList::setDataProvider(std::shared_ptr<controls::ListCollection> collection, int currentIndex) {
  receive(std::move(collection), true, currentIndex);
}

void MyPickerList::setSelectedIndex(int index) {
  if (receiving_) return;
  PickerList::setSelectedIndex(index);
}

void MyPickerList::receive(std::shared_ptr<controls::ListCollection> collection, bool preselecting,
                           int currentIndex) {
  if (collection == dataProvider()) return;
  const int length = collection ? collection->length() : 0;
  const int held = selectedIndex();
  int next;
  if (length == 0) {
    next = -1;
  } else if (held >= 1) {
    // An index past the new list's end would read outside it: the first item stands in.
    next = held < length ? held : 0;
  } else if (!preselecting) {
    next = 0;
  } else {
    next = currentIndex >= 0 && currentIndex < length ? currentIndex : held;
  }
  receiving_ = true;
  PickerList::setDataProvider(std::move(collection));  // stores it and clears the pop-up list's own selection
  receiving_ = false;
  // One announcement, after the list is in place, so listeners read the new item.
  PickerList::setSelectedIndex(next);
  invalidate(INVALIDATION_FLAG_DATA);
}

}  // namespace app
