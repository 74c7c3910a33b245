#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/controls/Layout.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ListItemRenderer.h"
#include "platform/controls/Scroller.h"
#include "platform/controls/VirtualItemSizes.h"

namespace platform::controls {

// A scrolling list of items drawn by item renderers (rows).
//
// Data: a shared collection, or null. A new collection clears the selection
// and scrolls back to the start; changes inside the collection keep both as
// far as they can (an insertion before the selected row moves the selection
// with its item; removing or replacing the selected item clears it).
//
// Rows: made by the item renderer factory (a DefaultListItemRenderer without
// one), each taking its constructor arguments from the factory. With a
// virtual layout (the default: a vertical layout that stretches rows) only
// the rows in view exist; a row that scrolls out is given the next item that
// comes in, or waits unused (hidden, data null). itemRenderers() gives the
// rows now showing items, in item order. A list inside other scrollers (made
// as high as all its rows, scrolled by a container around it) counts as in
// view only what shows through their clipping and the stage, and lays out
// again when one of them scrolls.
//
// Selection: a tap on a row dispatches "triggered" on the row, selects it
// (when isSelectable) with "change" when the selected index changes, and then
// dispatches ITEM_TAPPED with {item, index} — also when the row was selected
// already. "change" comes also when the selection goes to none (-1).
//
// Touches taken inside a row: a touch whose target, or anything between the
// target and the row, listens to touches itself (a button, a stepper, a text
// input, a nested list) belongs to that control: the row is neither pressed
// nor tapped nor selected by it. A touch another control claimed on the
// stage (Stage::claimTouch) is no tap either. A touch that becomes a drag of
// the list is claimed by the list, so a button under the finger lets it go.
class List : public Scroller {
 public:
  using ItemRendererFactory = std::function<std::shared_ptr<ListItemRenderer>()>;

  static constexpr std::string_view ITEM_TAPPED = "itemTapped";

  List();
  ~List() override;

  const std::shared_ptr<ListCollection>& dataProvider() const { return dataProvider_; }
  virtual void setDataProvider(std::shared_ptr<ListCollection> collection);

  const ItemRendererFactory& itemRendererFactory() const { return itemRendererFactory_; }
  // Replaces every row made so far.
  void setItemRendererFactory(ItemRendererFactory factory);
  // Rows of class T, each made with these constructor arguments.
  template <class T, class... Args>
  void setItemRendererType(Args... args) {
    setItemRendererFactory([args...] { return std::make_shared<T>(args...); });
  }
  // A style name every new row carries (for the theme).
  const std::string& customItemRendererStyleName() const { return customItemRendererStyleName_; }
  void setCustomItemRendererStyleName(std::string name) { customItemRendererStyleName_ = std::move(name); }

  // Null gives the default: a virtual vertical layout that stretches rows to the width.
  const std::shared_ptr<Layout>& layout() const { return layout_; }
  void setLayout(std::shared_ptr<Layout> layout);
  // The size a virtual layout gives rows it has not measured; unset, the first item's row is measured.
  void setTypicalItemSize(double width, double height);
  void clearTypicalItemSize();

  bool isSelectable() const { return isSelectable_; }
  // Off clears the selection.
  void setIsSelectable(bool on);
  int selectedIndex() const { return selectedIndex_; }
  // -1 clears; an index outside the data, or any index while not selectable, clears too.
  void setSelectedIndex(int index);
  runtime::Value selectedItem() const;
  void setSelectedItem(const runtime::Value& item);
  void clearSelection() { setSelectedIndex(-1); }

  // The rows now showing items, in item order.
  std::vector<std::shared_ptr<ListItemRenderer>> itemRenderers() const { return active_; }
  // Every row the list holds, showing an item or waiting unused.
  int itemRendererCount() const { return int(active_.size() + spare_.size()); }
  // The row showing the item at an index, or null when it has none now.
  std::shared_ptr<ListItemRenderer> itemRendererAt(int index) const;

  void dispose() override;
  std::string className() const override { return "List"; }

 protected:
  LayoutResult layoutContent(const LayoutBounds& bounds) override;
  bool layoutFollowsScroll() const override;
  bool scrollsHorizontallyByDefault() const override;
  void touchStarted(const display::Touch& touch) override;
  void touchBecameDrag() override;
  void touchCancelled() override;
  void touchTapped(const display::Touch& touch) override;

 private:
  int itemCount() const { return dataProvider_ ? dataProvider_->length() : 0; }
  void onCollectionChange(display::Event& e);
  void onLayoutChange(display::Event& e);
  void onRendererResize(display::Event& e);
  // Hands out rows for the items of a range, reusing rows that show them already.
  void assignRenderers(IndexRange range);
  std::shared_ptr<ListItemRenderer> takeRenderer(std::vector<std::shared_ptr<ListItemRenderer>>& leftovers);
  std::shared_ptr<ListItemRenderer> makeRenderer();
  void retire(const std::shared_ptr<ListItemRenderer>& renderer);
  void disposeRenderers();
  void measureTypical(const LayoutBounds& bounds);
  // The view port cut to the part that shows through the ancestors' clipping and the stage.
  LayoutResult shownPart(const LayoutResult& viewPort, double& scrollX, double& scrollY) const;
  void onStageChange(display::Event& e);
  void onAncestorScroll(display::Event& e);
  void unwatchAncestors();
  LayoutResult layoutVirtual(const LayoutBounds& bounds);
  // The row the target belongs to, or null (the target is not in a row).
  ListItemRenderer* rendererOf(display::DisplayObject* target) const;
  // Whether a control inside the row (between the target and the row) takes the touch.
  static bool takenInside(display::DisplayObject* target, const ListItemRenderer* row);
  void unpress();
  void moveSelection(int index);
  void refreshSelection();

  std::shared_ptr<ListCollection> dataProvider_;
  ItemRendererFactory itemRendererFactory_;
  std::string customItemRendererStyleName_;
  std::shared_ptr<Layout> layout_;
  bool isSelectable_ = true;
  int selectedIndex_ = -1;

  std::vector<std::shared_ptr<ListItemRenderer>> active_;  // by item order
  std::vector<std::shared_ptr<ListItemRenderer>> spare_;
  VirtualItemSizes sizes_;
  bool typicalIsExplicit_ = false;
  bool dataMoved_ = true;  // items may sit at other indices than their rows think
  bool layingOut_ = false;
  std::weak_ptr<ListItemRenderer> pressed_;
  // The scrollers around the list whose scrolling changes what it shows.
  std::vector<std::weak_ptr<display::DisplayObject>> watchedAncestors_;
};

}  // namespace platform::controls
