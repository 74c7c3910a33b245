/*
 * Turns a category tree into a table of buttons, and a pressed button back into its sub-category.
 * setData swaps the table inside the scroll container and fills buttonDict_, which onButton
 * searches by the button's address. The container comes from initSprite, which therefore has to
 * run before setData.
 */
#include "app/module/app/screen/kwiki/ClassifyWikiScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/FormTableSprit.h"
#include "app/model/app/KwikiCategorySimpleVO.h"
#include "app/model/app/KwikiCategoryVO.h"
#include "app/module/app/view/kwiki/ButtonListRenderer.h"
#include "app/utils/TypedList.h"
#include "platform/controls/ScrollContainer.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

ClassifyWikiScreen::ClassifyWikiScreen() = default;

ClassifyWikiScreen::~ClassifyWikiScreen() = default;

void ClassifyWikiScreen::initSprite() {
  _scroll = std::make_shared<controls::ScrollContainer>();
}

void ClassifyWikiScreen::initialize() {
  addChild(_scroll);
  WikiTabPage::initialize();
}

void ClassifyWikiScreen::draw() {
  WikiTabPage::draw();
  if (!_scroll) return;
  _scroll->setY(0);
  _scroll->setWidth(viewportWidth());
  // With a viewport of 960 and the navigator at y 300, the height is 960 - 300 - 80 = 580.
  _scroll->setHeight(heightBelowNavigatorTop(kRoomBelow));
}

void ClassifyWikiScreen::setData(Value data) {
  auto tree = TypedList<KwikiCategoryVO>::from(data);
  // Returning before anything is cleared keeps the earlier table and its buttons working.
  if (!tree || tree->empty()) return;
  WikiTabPage::setData(data);
  // The earlier table goes with its buttons; a button not in the new dictionary opens nothing.
  if (table_) _scroll->removeContent(table_.get(), true);
  table_.reset();
  // The keys are bare addresses that keep no button alive, so they must not outlast the table.
  buttonDict_.clear();
  std::vector<TabDataVO> rows;
  for (const auto& node : *tree) {
    if (!node) continue;
    const std::string title = node->parent && node->parent->name ? *node->parent->name : std::string();
    if (node->child && !node->child->empty()) {
      Value items = Value::array();
      // A null or unnamed child still adds an item, with an empty name: the loop below matches
      // buttons to children by index, and a skipped child would shift the later ones.
      for (const auto& child : *node->child)
        items.push(Value::object({{"name", Value(child && child->name ? *child->name : std::string())}}));
      auto buttons = std::make_shared<ButtonListRenderer>(items);
      // Both lengths bound the loop: 3 children but 2 buttons would enter children 0 and 1 only.
      for (std::size_t i = 0; i < buttons->btnarr.size() && i < node->child->size(); ++i) {
        const auto& button = buttons->btnarr[i];
        // The child may be null here; onButton then ignores the press.
        buttonDict_[button.get()] = (*node->child)[i];
        button->addEventListener(display::Event::TRIGGERED, this, &ClassifyWikiScreen::onButton);
      }
      rows.emplace_back(Value::object({{"title", Value(title)}, {"content", Value(buttons)}}), TabDataVO::BUTTON_LIST);
    } else {
      rows.emplace_back(Value::object({{"title", Value(title)}, {"content", Value(std::string())}}),
                        TabDataVO::CONTENT_TYPE);
    }
  }
  table_ = std::make_shared<FormTableSprit>(std::move(rows));
  table_->setPosition(kTableInset, kTableInset);
  _scroll->addContent(table_);
}

void ClassifyWikiScreen::onButton(display::Event& e) {
  // A target that is no button casts to null and finds no entry.
  const auto it = buttonDict_.find(dynamic_cast<const controls::Button*>(e.currentTarget()));
  if (it == buttonDict_.end() || !it->second) return;
  UIManager::getInstance().showScreen(ScreenName::CLASSIFYWIKI_LIST_SCREEN, Value(it->second));
}

}  // namespace app
