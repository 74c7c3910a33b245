/*
 * Holds the list, the edit bar and the ticks for one favourites tab. A subclass supplies the row
 * factory and the record id; the rows then ask this page whether edit mode is on and whether they
 * are ticked. The mode itself is read from the enclosing MyConcernScreen, found by climbing the
 * parents. Ticks are kept by id, and the id strings for a removal are gathered from the list's
 * current collection.
 */
#include "app/module/my/MyConcernTabPage.h"

#include "app/expand/BaseList.h"
#include "app/module/my/MyConcernScreen.h"
#include "app/module/my/TickedListItemRenderer.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"

namespace app {

namespace controls = platform::controls;

namespace {

std::shared_ptr<controls::Button> barButton(const char* label) {
  auto button = std::make_shared<controls::Button>();
  button->setLabel(label);
  button->setStyleName(MyTheme::ORANGE_BTN);
  return button;
}

}  // namespace

MyConcernTabPage::MyConcernTabPage() : TabTopScreen(false) {}

MyConcernTabPage::~MyConcernTabPage() = default;

// Has to run before the bar or its buttons are used, as it alone makes them. The bar starts
// hidden, matching browse mode.
void MyConcernTabPage::makeListAndBar(controls::List::ItemRendererFactory rows) {
  addList(nullptr, std::move(rows), nullptr, true);
  btnSprite_ = std::make_shared<platform::display::Sprite>();
  deleteBtn_ = barButton(kDeleteLabel);
  clearBtn_ = barButton(kClearLabel);
  btnSprite_->addChild(deleteBtn_);
  btnSprite_->addChild(clearBtn_);
  btnSprite_->setVisible(false);
  addChild(btnSprite_);
}

MyConcernScreen* MyConcernTabPage::frame() const {
  // Looked up on each call, so the answer follows the page as it is attached and detached.
  for (auto* p = parent(); p; p = p->parent())
    if (auto* screen = dynamic_cast<MyConcernScreen*>(p)) return screen;
  return nullptr;
}

void MyConcernTabPage::draw() {
  TabTopScreen::draw();
  if (!_list) return;
  _list->setY(0);
  _list->setHeight(viewportHeight() - kRoomAround);
  // Both buttons need their measured widths before the bar can be laid out and centred. With two
  // 200 wide buttons, the second stands at 210, the bar spans 410, and in a 640 viewport it starts
  // at 115.
  deleteBtn_->validate();
  clearBtn_->validate();
  clearBtn_->setX(deleteBtn_->width() + kBarGap);
  btnSprite_->setX((viewportWidth() - (clearBtn_->x() + clearBtn_->width())) / 2);
  // The list ends 307 short of the viewport's height, so in one 1136 high it is 829 high and the
  // bar stands at 839.
  btnSprite_->setY(_list->y() + _list->height() + kBarGap);
}

void MyConcernTabPage::initList() {
  if (!_list) return;
  for (const auto& row : _list->itemRenderers())
    if (auto* ticked = dynamic_cast<TickedListItemRenderer*>(row.get())) ticked->showStatus();
}

void MyConcernTabPage::setBarVisible(bool on) {
  if (btnSprite_) btnSprite_->setVisible(on);
}

// A page outside its frame counts as browsing.
bool MyConcernTabPage::editing() const {
  auto* screen = frame();
  return screen && screen->editing();
}

bool MyConcernTabPage::isTicked(const Value& record) const {
  const int id = recordId(record);
  // Id 0 means no record id; without this check all such records would share one tick.
  return id != 0 && ticked_.has(id);
}

void MyConcernTabPage::setTicked(const Value& record, bool ticked) {
  if (const int id = recordId(record); id != 0) ticked_.set(id, ticked);
}

// Only records still in the list are gathered, through the same recordId() that stored the ticks,
// so the ids match.
std::string MyConcernTabPage::tickedIds() const {
  return ticked_.joinedIn(_list ? _list->collection().get() : nullptr, [this](const Value& r) { return recordId(r); });
}

std::string MyConcernTabPage::allIds() const {
  return allIdsIn(_list ? _list->collection().get() : nullptr, [this](const Value& r) { return recordId(r); });
}

}  // namespace app
