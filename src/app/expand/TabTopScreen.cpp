/*
 * Builds a tabbed page in two stages. initialize() turns screenVector into toggle buttons, a map
 * from button to screen id, and screens registered with an inner navigator; draw() then sizes and
 * places everything, and the tab layout ends by selecting the first tab. A selection travels from
 * the toggle group's CHANGE event through btnDict_ to the navigator. The header, list and scroll
 * container come from the add functions, and draw() tests each pointer, so a page may have none of
 * them.
 */
#include "app/expand/TabTopScreen.h"

#include <cmath>

#include "app/core/Data.h"
#include "app/core/ScreenManager.h"
#include "app/core/UIManager.h"
#include "app/expand/BaseList.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/expand/TopHeader.h"
#include "platform/controls/FadeTransitionManager.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

TabTopScreen::TabTopScreen(bool bottomBarVisible) : bottomBarVisible_(bottomBarVisible) {}

TabTopScreen::~TabTopScreen() = default;

// Leaving out the second argument clears the tab style instead of keeping the default: tabs below
// the header then get a style name only from their own data.
void TabTopScreen::setTopStyle(std::string topHeaderStyle, std::optional<std::string> topTabButtonStyle) {
  topHeaderStyle_ = std::move(topHeaderStyle);
  topTabButtonStyle_ = std::move(topTabButtonStyle);
}

const std::shared_ptr<TopHeader>& TabTopScreen::addTopHeader(std::optional<std::string> value,
                                                             std::optional<std::vector<DisplayObjectPtr>> leftItems,
                                                             std::optional<std::vector<DisplayObjectPtr>> rightItems) {
  _topHeader = std::make_shared<TopHeader>();
  _topHeader->setStyleName(topHeaderStyle_);
  // Only a missing value leaves the header's own default; an empty title or an empty item vector
  // is still passed on.
  if (value) _topHeader->setTitle(*value);
  if (leftItems) _topHeader->setLeftItems(std::move(*leftItems));
  if (rightItems) _topHeader->setRightItems(std::move(*rightItems));
  addChildAt(_topHeader, 0);
  return _topHeader;
}

const std::shared_ptr<BaseList>& TabTopScreen::addList(std::shared_ptr<controls::ListCollection> collection,
                                                       controls::List::ItemRendererFactory itemRendererType,
                                                       std::shared_ptr<controls::Layout> layout, bool isPaging) {
  _list = std::make_shared<BaseList>(isPaging);
  _list->setItemRendererFactory(std::move(itemRendererType));
  if (layout) _list->setLayout(std::move(layout));
  addChild(_list);
  // The data goes in last, once the row factory and the layout are in place.
  _list->setDataProvider(std::move(collection));
  return _list;
}

const std::shared_ptr<controls::ScrollContainer>& TabTopScreen::addScrollContainer(
    const std::vector<DisplayObjectPtr>& value) {
  _scroll = std::make_shared<controls::ScrollContainer>();
  // Null entries are skipped, so a caller may list children it did not make.
  for (const auto& object : value)
    if (object) _scroll->addContent(object);
  addChild(_scroll);
  return _scroll;
}

std::shared_ptr<controls::Button> TabTopScreen::getHeaderBtnByName(const std::string& name) const {
  return UIManager::getInstance().getHeaderBtnByName(name);
}

double TabTopScreen::viewportWidth() { return Data::getInstance().screenData.viewPort().width; }
double TabTopScreen::viewportHeight() { return Data::getInstance().screenData.viewPort().height; }

// The three heights are cut to whole pixels. For a viewport 1136 high they come to 824, 744 and
// 844.
int TabTopScreen::newsHeight() const { return int(viewportHeight() - 77 - 150 - 100 + 15); }
int TabTopScreen::bbsHeight() const { return int(viewportHeight() - 77 - 135 - 100 - 80); }
int TabTopScreen::hotClassHeight() const { return int(viewportHeight() - 77 - 150 - 80 + 15); }

// An unset explicit size is NaN, which equals nothing, not even itself, so it has to be tested
// with isnan.
double TabTopScreen::layoutWidth() const {
  return std::isnan(explicitWidth()) ? viewportWidth() : explicitWidth();
}
double TabTopScreen::layoutHeight() const {
  return std::isnan(explicitHeight()) ? viewportHeight() : explicitHeight();
}

void TabTopScreen::initComplete() {
  BaseScreen::initComplete();
  UIManager::getInstance().setBottomBarVisible(bottomBarVisible_);
}

void TabTopScreen::initialize() {
  BaseScreen::initialize();
  // screenVector must be filled before this call: draw() tests the same optional and then uses the
  // navigator, button layer and group that are made here.
  if (screenVector) initScreenAndButton();
}

void TabTopScreen::initScreenAndButton() {
  _navigator = std::make_shared<BaseScreenNavigator>();
  addChild(_navigator);
  controls::FadeTransitionManager(*_navigator, kTabFadeSeconds);

  _btnLayer = std::make_shared<display::Sprite>();
  addChild(_btnLayer);
  _btnGroup = std::make_shared<controls::ToggleGroup>();

  const auto& tabs = *screenVector;
  const size_t n = tabs.size();
  for (size_t i = 0; i < n; ++i) {
    const auto& vo = tabs[i];
    auto button = std::make_shared<controls::Button>();
    button->setIsToggle(true);
    // A style in the tab's data wins. Otherwise tabs below the header share one style, while tabs
    // in the header are styled by position: of three, the first gets the left style, the last the
    // right one and the middle none. A single tab counts as first.
    if (vo.style) {
      button->setStyleName(*vo.style);
    } else if (!btnOnTop) {
      if (topTabButtonStyle_) button->setStyleName(*topTabButtonStyle_);
    } else if (i == 0) {
      button->setStyleName(TOP_GROUP_LEFT_BTN);
    } else if (i + 1 == n) {
      button->setStyleName(TOP_GROUP_RIGHT_BTN);
    }
    // A tab below the header with a style of its own takes its whole look from that style.
    if (!vo.style || btnOnTop) button->setLabel(vo.buttonLabel);
    _btnGroup->addItem(button);
    _btnLayer->addChild(button);
    // The key is a raw pointer; buttons_ holds the owning reference that keeps it valid.
    btnDict_[button.get()] = vo.screenID;
    buttons_.push_back(button);
    // The screens of all tabs are requested here, before any tab is selected.
    _navigator->addScreen(vo.screenID,
                          std::make_shared<BaseScreenNavigatorItem>(
                              ScreenManager::getInstance().generateScreen(vo.screenClass, vo.isCreateOnlyOnce)));
  }
}

void TabTopScreen::draw() {
  BaseScreen::draw();
  const double width = layoutWidth();
  setSizeInternal(width, layoutHeight(), false);
  if (screenVector) initScreenButtonDraw();
  // This comes after the tab layout, so these sizes replace the ones it gave the header, and
  // before the list and scroll container, which are placed by the header's bottom edge.
  if (_topHeader) {
    _topHeader->validate();
    _topHeader->setWidth(viewportWidth());
    _topHeader->setHeight(kHeaderHeight);
  }
  if (_list) placeBelowHeader(*_list);
  if (_scroll) placeBelowHeader(*_scroll);
}

void TabTopScreen::placeBelowHeader(controls::Control& control) const {
  control.validate();
  control.setWidth(viewportWidth());
  if (_topHeader) {
    control.setHeight(viewportHeight() - kHeaderHeight);
    control.setY(_topHeader->y() + _topHeader->height());
  } else {
    // Without a header only the size is set; the control keeps the y it had.
    control.setHeight(viewportHeight());
  }
}

void TabTopScreen::initScreenButtonDraw() {
  const double width = layoutWidth();
  const size_t n = buttons_.size();
  double x = buttonFirstX;
  for (size_t i = 0; i < n; ++i) {
    auto& button = buttons_[i];
    button->validate();
    // Tabs below the header share the viewport's width equally. At 640 wide, three tabs are 213.33
    // each.
    button->setWidth(btnOnTop ? kTopTabWidth : viewportWidth() / double(n));
    if (i > 0) {
      const auto& previous = buttons_[i - 1];
      // Position and width are truncated separately so that tabs start on whole pixels: with no
      // gap, the three tabs of 213.33 start at 0, 213 and 426.
      x = std::trunc(previous->x()) + std::trunc(previous->width()) + gap;
    }
    button->setX(x);
  }
  // The strip is centred by its measured width, so the buttons must have been sized and placed
  // first.
  _btnLayer->setX((width - _btnLayer->width()) / 2);
  // The header is sized before the strip, whose y is worked out from the header's height.
  if (_topHeader) {
    _topHeader->setHeight(bgHeight);
    _topHeader->setWidth(width);
  }
  _navigator->setWidth(width - navigatorPaddLeft - navigatorPaddRight);
  _navigator->setHeight(double(bgHeight) - navigatorPaddTop - navigatorPaddBottom);
  if (_topHeader) {
    _navigator->setX(_topHeader->x() + navigatorPaddLeft);
    _btnLayer->setY(btnOnTop ? (_topHeader->height() - _btnLayer->height()) / 2
                             : _topHeader->y() + _topHeader->height());
  } else {
    _navigator->setX(navigatorPaddLeft);
  }
  // Below the header the navigator starts where the strip ends: a header 77 high at y 0 and a
  // strip 60 high put it at 137.
  _navigator->setY(btnOnTop ? double(bgHeight) : _btnLayer->y() + _btnLayer->height());
  initSelect();
}

void TabTopScreen::initSelect() {
  // Going through -1 makes index 0 a new value even when the first tab was already selected. On
  // the first pass the handler is attached after the clearing, so it doesn't hear it.
  _btnGroup->setSelectedIndex(-1);
  // Layout passes repeat, and the flag keeps the handler from being attached again on each.
  if (!changeHandlerAttached_) {
    changeHandlerAttached_ = true;
    _btnGroup->addEventListener(display::Event::CHANGE, this, &TabTopScreen::btnGroup_changeHandler);
  }
  _btnGroup->setSelectedIndex(0);
}

void TabTopScreen::btnGroup_changeHandler(display::Event&) {
  const auto selected = _btnGroup->selectedItem();
  // With no button selected, or one not in the map, the id stays empty and is still passed to the
  // navigator.
  std::string id;
  if (selected)
    if (auto it = btnDict_.find(selected.get()); it != btnDict_.end()) id = it->second;
  _navigator->showScreenWithData(id);
}

}  // namespace app
