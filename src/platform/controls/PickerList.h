#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Value.h"
#include "platform/controls/Control.h"
#include "platform/controls/IPopUpContentManager.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"

namespace platform::controls {

class Button;

// A button that shows the selected item (or a prompt) and, when tapped, opens
// the items in a pop-up list; a tap on a row closes the list and selects that
// item ("change" when the selected index changes, also when set by code). A
// tap while there are no items opens nothing.
//
// The pop-up: a vertically centred manager over a modal overlay on a phone, a
// callout next to the picker on a tablet (KitDefaults::device), unless a
// content manager was given before the picker first reached the stage.
// "open" and "close" are sent as the list opens and closes.
class PickerList : public Control {
 public:
  static constexpr const char* DEFAULT_CHILD_STYLE_NAME_BUTTON = "picker-list-button";
  static constexpr const char* DEFAULT_CHILD_STYLE_NAME_LIST = "picker-list-list";
  static constexpr std::string_view OPEN = "open";

  using LabelFunction = std::function<std::string(const runtime::Value& item)>;
  using ButtonFactory = std::function<std::shared_ptr<Button>()>;
  using ListFactory = std::function<std::shared_ptr<List>()>;

  PickerList();
  ~PickerList() override;

  const std::shared_ptr<ListCollection>& dataProvider() const { return dataProvider_; }
  // A new collection keeps the selected index while it is inside the new items,
  // else the selection goes to none.
  virtual void setDataProvider(std::shared_ptr<ListCollection> collection);

  int selectedIndex() const { return selectedIndex_; }
  // -1 clears; an index outside the items clears too.
  virtual void setSelectedIndex(int index);
  // The selected item, or null.
  runtime::Value selectedItem() const;
  void setSelectedItem(const runtime::Value& item);

  // Shown while nothing is selected.
  const std::string& prompt() const { return prompt_; }
  void setPrompt(std::string prompt);
  // What shows of an item: the label function, else the item's labelField,
  // else the item itself when it is not an object.
  const std::string& labelField() const { return labelField_; }
  void setLabelField(std::string field);
  void setLabelFunction(LabelFunction fn);
  std::string itemToLabel(const runtime::Value& item) const;
  // The picker measures itself with this item's label (when set) instead of the one shown.
  const runtime::Value& typicalItem() const { return typicalItem_; }
  void setTypicalItem(runtime::Value item);

  // Child factories, used when the picker first reaches the stage; the theme
  // styles the children by DEFAULT_CHILD_STYLE_NAME_BUTTON / _LIST.
  void setButtonFactory(ButtonFactory f) { buttonFactory_ = std::move(f); }
  void setListFactory(ListFactory f) { listFactory_ = std::move(f); }
  // Rows of the pop-up list; empty: a DefaultListItemRenderer labelled by itemToLabel.
  void setItemRendererFactory(List::ItemRendererFactory f);
  // The button and the pop-up list; null before the picker first reaches the stage.
  const std::shared_ptr<Button>& button() const { return button_; }
  const std::shared_ptr<List>& list() const { return list_; }

  const std::shared_ptr<IPopUpContentManager>& popUpContentManager() const { return popUpContentManager_; }
  // Closes the list first when it is open.
  void setPopUpContentManager(std::shared_ptr<IPopUpContentManager> manager);

  // Opens the pop-up list (nothing happens without items); closes it.
  void openList();
  void closeList();
  bool isOpen() const { return isOpen_; }

  void setIsEnabled(bool v) override;
  void dispose() override;
  std::string visibleText() const override;
  std::string className() const override { return "PickerList"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onButtonTriggered(display::Event& e);
  void onListItemTapped(display::Event& e);
  void onManagerClose(display::Event& e);
  void listClosed();
  void onCollectionChange(display::Event& e);
  void onPickerRemovedFromStage(display::Event& e);
  void watchCollection(bool on);
  void installRowFactory();
  int itemCount() const { return dataProvider_ ? dataProvider_->length() : 0; }

  std::shared_ptr<ListCollection> dataProvider_;
  int selectedIndex_ = -1;
  std::string prompt_;
  std::string labelField_ = "label";
  LabelFunction labelFunction_;
  runtime::Value typicalItem_ = runtime::Value::null();
  ButtonFactory buttonFactory_;
  ListFactory listFactory_;
  List::ItemRendererFactory itemRendererFactory_;
  std::shared_ptr<Button> button_;
  std::shared_ptr<List> list_;
  std::shared_ptr<IPopUpContentManager> popUpContentManager_;
  bool isOpen_ = false;
};

}  // namespace platform::controls
