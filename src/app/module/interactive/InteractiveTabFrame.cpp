#include "app/module/interactive/InteractiveTabFrame.h"

#include <algorithm>
#include <cmath>

#include "app/expand/BaseScreenNavigator.h"

namespace app {

namespace display = platform::display;

namespace {
// Stands for a page that is not written yet; it is never registered for long, so nothing makes it.
struct NoPage {};
}  // namespace

InteractiveTabFrame::InteractiveTabFrame() : TabTopScreen(true) {}

ScreenClass InteractiveTabFrame::noPage() { return ScreenClass(typeid(NoPage), nullptr); }

int InteractiveTabFrame::selectedTabOnShow() const {
  const int index = tabToSelect();
  const int count = screenVector ? int(screenVector->size()) : 0;
  return index >= 0 && index < count ? index : 0;
}

void InteractiveTabFrame::initialize() {
  addEventListener(display::Event::ADDED_TO_STAGE, this, &InteractiveTabFrame::onAddedToStage);
  TabTopScreen::initialize();
}

void InteractiveTabFrame::onAddedToStage(display::Event& event) {
  // Only the frame's own arrival counts, not a page's arriving inside it.
  if (event.target() != this) return;
  // The layout ends with the selection from the record (initSelect).
  if (isInitialized()) invalidate(INVALIDATION_FLAG_LAYOUT);
}

void InteractiveTabFrame::initScreenAndButton() {
  TabTopScreen::initScreenAndButton();
  for (const auto& id : pagelessTabs) _navigator->removeScreen(id);
}

void InteractiveTabFrame::draw() {
  TabTopScreen::draw();
  if (!_navigator) return;
  // The pages reach down to the frame's bottom; the bottom bar lies over them.
  const double height = std::isnan(explicitHeight()) ? viewportHeight() : explicitHeight();
  _navigator->setHeight(std::max(0.0, height - _navigator->y()));
}

void InteractiveTabFrame::initSelect() {
  _btnGroup->setSelectedIndex(-1);
  // Adding the same handler again is a no-op.
  _btnGroup->addEventListener(display::Event::CHANGE, this, &InteractiveTabFrame::btnGroup_changeHandler);
  _btnGroup->setSelectedIndex(selectedTabOnShow());
}

void InteractiveTabFrame::btnGroup_changeHandler(display::Event&) {
  const int index = _btnGroup->selectedIndex();
  if (index >= 0) {
    const auto selected = _btnGroup->selectedItem();
    if (auto it = btnDict().find(selected.get()); it != btnDict().end()) {
      _navigator->showScreenWithData(it->second, pageData());
      // The navigator only logs a tab without a page; the page of the tab before must not stay under it.
      if (pagelessTabs.count(it->second)) _navigator->clearScreen();
    }
  }
  tabSelected(index);
}

}  // namespace app
