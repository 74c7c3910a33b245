#pragma once

#include <memory>

#include "platform/controls/Layout.h"
#include "platform/controls/Scroller.h"

namespace platform::controls {

// A scroller over display objects of the app's own: the content children go
// into the view port with addContent() (the container's own addChild puts
// things over or under the view port, not in the content). Without a layout
// the children keep the positions the app gives them; with one (a
// VerticalLayout stacks them) the layout places them.
//
// The content's size is measured from the children at every layout pass, and
// the container lays out again whenever a content child dispatches "resize"
// (every control does when its size changes; an inner navigator that sets its
// own height is followed this way). For plain display objects that change size
// without saying so, call readjustLayout(). Without an explicit size the
// container takes its content's size.
class ScrollContainer : public Scroller {
 public:
  ScrollContainer();
  ~ScrollContainer() override;

  template <class T>
  std::shared_ptr<T> addContent(std::shared_ptr<T> child) {
    addContentAt(child, numContent());
    return child;
  }
  void addContentAt(std::shared_ptr<display::DisplayObject> child, int index);
  std::shared_ptr<display::DisplayObject> removeContent(display::DisplayObject* child, bool dispose = false);
  void removeAllContent(bool dispose = false);
  int numContent() const { return viewPort()->numChildren(); }
  display::DisplayObject* getContentAt(int index) const { return viewPort()->getChildAt(index); }

  const std::shared_ptr<Layout>& layout() const { return layout_; }
  void setLayout(std::shared_ptr<Layout> layout);
  // Measures and places the content again at the next frame.
  void readjustLayout() { invalidate(INVALIDATION_FLAG_LAYOUT); }

  std::string className() const override { return "ScrollContainer"; }

 protected:
  LayoutResult layoutContent(const LayoutBounds& bounds) override;

 private:
  void onContentAdded(display::Event& e);
  void onContentRemoved(display::Event& e);
  void onChildResize(display::Event& e);
  void onLayoutChange(display::Event& e);

  std::shared_ptr<Layout> layout_;
  bool layingOut_ = false;
};

}  // namespace platform::controls
