#include "app/module/interactive/HotClassScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/model/interactive/HotCartVO.h"
#include "app/module/interactive/HotClassListItemRenderer.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "platform/base/Event.h"

namespace app {

using platform::runtime::Value;

namespace {
// The record's tab indexes on the way back: the forum, its hot-category page.
constexpr int kForumTab = 0;
constexpr int kHotCategoryPage = 2;
}  // namespace

HotClassScreen::HotClassScreen() = default;

HotClassScreen::~HotClassScreen() = default;

void HotClassScreen::initialize() {
  addList(nullptr, [] { return std::make_shared<HotClassListItemRenderer>(); });
  // The page is kept for the run, so this listener is added once and a tap is handled once.
  _list->addEventListener(platform::display::Event::CHANGE, this, &HotClassScreen::onListChange);
  TabScreen::initialize();
}

void HotClassScreen::draw() {
  TabScreen::draw();
  if (_list) _list->setHeight(bbsHeight());
}

void HotClassScreen::onListChange(platform::display::Event&) {
  // Replacing the rows clears the selection; only a row left selected opens a list.
  auto category = _list->selectedItem().as<HotCartVO>();
  if (!category) return;
  InteractiveModelLocator::getInstance().interactiveVO->setData(
      std::string(ScreenName::INTERACTIVE_SCREEN), category->name.value_or(""), category->tid, kForumTab,
      kHotCategoryPage);
  UIManager::getInstance().showScreen(ScreenName::INTERACTIVE_LIST_SCREEN,
                                      Value::object({{"hideWriteBtn", false}}));
}

}  // namespace app
