#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/Padded.h"
#include "platform/display/Direction.h"
#include "platform/display/Touch.h"

namespace platform::controls {

// A row (or column) of symbols, one per page, the current page's drawn with
// the selected symbol. A tap moves the page: by default one page towards the
// side of the current symbol that was tapped; in precise mode to the page
// whose symbol is nearest the tap. "change" follows every change of the page.
class PageIndicator : public Control, public Padded {
 public:
  using SymbolFactory = std::function<std::shared_ptr<display::DisplayObject>()>;
  enum class InteractionMode { PreviousNext, Precise };

  PageIndicator();

  int pageCount() const { return pageCount_; }
  void setPageCount(int count);
  int selectedIndex() const { return selectedIndex_; }
  // Clamped to the pages; sends "change" when it moves.
  void setSelectedIndex(int index);

  display::Direction direction() const { return direction_; }
  void setDirection(display::Direction d);
  double gap() const { return gap_; }
  void setGap(double v);
  void setNormalSymbolFactory(SymbolFactory f);
  void setSelectedSymbolFactory(SymbolFactory f);
  InteractionMode interactionMode() const { return interactionMode_; }
  void setInteractionMode(InteractionMode m) { interactionMode_ = m; }

  // The symbols shown, in page order.
  const std::vector<std::shared_ptr<display::DisplayObject>>& symbols() const { return symbols_; }

  // The whole touch area takes touches, the room between symbols too.
  display::DisplayObject* hitTest(display::Point local) override;
  std::string className() const override { return "PageIndicator"; }

 protected:
  void draw() override;

 private:
  void paddingChanged() override { invalidate(INVALIDATION_FLAG_LAYOUT); }

  void onTouch(display::Event& e);
  int pageAt(display::Point local) const;
  void rebuildSymbols();

  int pageCount_ = 1;
  int selectedIndex_ = 0;
  display::Direction direction_ = display::Direction::Horizontal;
  double gap_ = 0;
  SymbolFactory normalFactory_;
  SymbolFactory selectedFactory_;
  InteractionMode interactionMode_ = InteractionMode::PreviousNext;
  std::vector<std::shared_ptr<display::DisplayObject>> symbols_;
  int touchPointId_ = -1;
};

}  // namespace platform::controls
