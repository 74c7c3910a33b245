/*
 * Builds the friends screen and holds its browse or edit mode together with the ticks. The mode
 * has no field of its own: it is the visibility of editBtn_, which editing() reads and
 * switchMode() flips. Rows come back to this object through ITickedRows to read and set ticks,
 * which are keyed by fuid, so a tick belongs to the friend and not to a row. Title and ticks are
 * driven from outside through setCount(), clearTitle() and clearTicks().
 */
#include "app/module/my/MyFriendScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/model/my/FriendVO.h"
#include "app/module/my/MyFriendListItemRenderer.h"
#include "app/themes/MyTheme.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace display = platform::display;

namespace {
// Gives 0 for a value that holds no FriendVO; isTicked() and setTicked() treat 0 as no id and
// ignore such a record.
int fuidOf(const platform::runtime::Value& record) {
  auto vo = record.as<FriendVO>();
  return vo ? vo->fuid : 0;
}
}  // namespace

MyFriendScreen::MyFriendScreen() : TabTopScreen(false), placeTimer_(*platform::runtime::Runtime::current().scheduler) {}

MyFriendScreen::~MyFriendScreen() = default;

void MyFriendScreen::initSprite() {
  // The screen owns the list, which owns the rows.
  addList(nullptr, [this] { return std::make_shared<MyFriendListItemRenderer>(this); });
}

void MyFriendScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &MyFriendScreen::onBackTriggered);
  okBtn_ = iconButton("uiImg", TopHeader::OK_BTN);
  editBtn_ = iconButton("uiImg", "wrightIcon");
  // Hidden from the start, which makes browsing the first mode, since editing() is this button's
  // visibility.
  editBtn_->setVisible(false);
  addTopHeader(title_, std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{okBtn_});
  btnSprite_ = std::make_shared<display::Sprite>();
  deleteBtn_ = std::make_shared<platform::controls::Button>();
  deleteBtn_->setLabel(kDeleteLabel);
  deleteBtn_->setStyleName(MyTheme::ORANGE_BTN);
  btnSprite_->addChild(deleteBtn_);
  btnSprite_->setVisible(false);
  addChild(btnSprite_);
  TabTopScreen::initialize();
  // Added after the base class has initialized, and to the screen itself, not the header;
  // placeEditBtn() therefore has to bring it over okBtn_.
  addChild(editBtn_);
}

void MyFriendScreen::draw() {
  TabTopScreen::draw();
  if (_list && btnSprite_) {
    // Validated first so that width() is current before centring: with a viewport of 640 and a
    // button of 180, x is (640 - 180) / 2 = 230.
    deleteBtn_->validate();
    btnSprite_->setX((viewportWidth() - deleteBtn_->width()) / 2);
    btnSprite_->setY(_list->height() - kBarRise);
  }
  placeTimer_.replace(kPlaceEditBtnMs, [this] { placeEditBtn(); });
}

void MyFriendScreen::placeEditBtn() {
  if (!okBtn_ || !editBtn_) return;
  // The two buttons have different parents, so okBtn_'s origin goes through global coordinates
  // into this screen's own.
  const auto at = globalToLocal(okBtn_->localToGlobal({0, 0}));
  editBtn_->setPosition(at.x, at.y);
}

std::string MyFriendScreen::title() const { return title_; }

// Works before the header exists too: the text is kept in title_ and initialize() hands it to
// addTopHeader(). A count of 3 gives "我的好友（3）".
void MyFriendScreen::setCount(int count) {
  title_ = kTitlePrefix;
  title_ += std::to_string(count);
  title_ += kTitleSuffix;
  if (_topHeader) _topHeader->setTitle(title_);
}

void MyFriendScreen::clearTitle() {
  title_.clear();
  if (_topHeader) _topHeader->setTitle(title_);
}

// The buttons must change before initList(), because rows that ask editing() get the answer from
// editBtn_. From browsing, nowEditing is true: okBtn_ hides, editBtn_ and the delete bar show.
void MyFriendScreen::switchMode() {
  if (!okBtn_) return;
  const bool nowEditing = !editing();
  okBtn_->setVisible(!nowEditing);
  editBtn_->setVisible(nowEditing);
  initList();
  btnSprite_->setVisible(nowEditing);
}

void MyFriendScreen::initList() {
  if (!_list) return;
  for (const auto& row : _list->itemRenderers())
    if (auto* ticked = dynamic_cast<TickedListItemRenderer*>(row.get())) ticked->showStatus();
}

bool MyFriendScreen::editing() const { return editBtn_ && editBtn_->visible(); }

bool MyFriendScreen::isTicked(const Value& record) const {
  const int id = fuidOf(record);
  return id != 0 && ticked_.has(id);
}

void MyFriendScreen::setTicked(const Value& record, bool ticked) {
  if (const int id = fuidOf(record); id != 0) ticked_.set(id, ticked);
}

std::string MyFriendScreen::tickedFuids() const {
  // Uses the same fuidOf as the ticks, so both sides agree on the key; without a list it passes a
  // null provider.
  return ticked_.joinedIn(_list ? _list->dataProvider().get() : nullptr, fuidOf);
}

void MyFriendScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::MY_SCREEN); }

void MyFriendScreen::onBackTriggered(display::Event&) { dispatchBackHandler(); }

}  // namespace app
