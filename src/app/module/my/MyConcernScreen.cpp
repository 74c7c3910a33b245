/*
 * Frames the two favourites tabs under one header and holds the edit mode they share. The mode has
 * no field of its own: it is the visibility of the pencil button, which pages and mediators reach
 * through editing() and setEditing(). A new show only raises a flag, and the next initSelect()
 * turns that into a tab choice, whose change event brings up the page. Each draw fits the
 * navigator to the space left and schedules the pencil's placing over the check mark.
 */
#include "app/module/my/MyConcernScreen.h"

#include "app/core/MainConfigManager.h"
#include "app/core/UIManager.h"
#include "app/core/mainconfig/MyConfig.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/my/MyConcernGoodsScreen.h"
#include "app/module/my/MyConcernPostScreen.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace display = platform::display;

namespace {
// These follow the order of the entries in screenVector; reordering the tabs means changing both.
constexpr int kPostsIndex = 0;
constexpr int kGoodsIndex = 1;
}  // namespace

MyConcernScreen::MyConcernScreen()
    : TabTopScreen(false), placeTimer_(*platform::runtime::Runtime::current().scheduler) {
  MainConfigManager::getInstance().addConfig<MyConfig>();
  // Each page is made on its first selection and kept, with its list and paging.
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(kPostsTab, std::string(ScreenName::MY_CONCERNPOST_SCREEN), ScreenClass::of<MyConcernPostScreen>(),
                      false),
      TabScreenDataVO(kGoodsTab, std::string(ScreenName::MY_CONCERNGOODS_SCREEN),
                      ScreenClass::of<MyConcernGoodsScreen>(), false),
  };
}

MyConcernScreen::~MyConcernScreen() = default;

void MyConcernScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &MyConcernScreen::onBackTriggered);
  okBtn_ = iconButton("uiImg", TopHeader::OK_BTN);
  editBtn_ = iconButton("uiImg", "wrightIcon");
  // Hidden from the start, so the screen begins in browse mode.
  editBtn_->setVisible(false);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{okBtn_});
  TabTopScreen::initialize();
  // Over the header, where okBtn stands once the header is laid out.
  addChild(editBtn_);
}

// False before initialize() has made the buttons.
bool MyConcernScreen::editing() const { return editBtn_ && editBtn_->visible(); }

// Both buttons change together, which keeps exactly one visible. A call before initialize() is
// ignored.
void MyConcernScreen::setEditing(bool on) {
  if (!okBtn_) return;
  okBtn_->setVisible(!on);
  editBtn_->setVisible(on);
}

void MyConcernScreen::setData(Value data) {
  TabTopScreen::setData(std::move(data));
  newShow_ = true;
  invalidate();
}

void MyConcernScreen::initSelect() {
  // The flag keeps repeated passes from adding the tab listener again; it has to be attached
  // before the selection below, which relies on its change event.
  if (!tabListenerAttached_) {
    tabListenerAttached_ = true;
    _btnGroup->addEventListener(display::Event::CHANGE, this, &MyConcernScreen::onTabChange);
  }
  // On a later layout pass the member's own choice stands: with goods (1) selected and no new
  // show, nothing happens.
  if (!newShow_ && _btnGroup->selectedIndex() >= 0) return;
  newShow_ = false;
  // The key alone decides: the product page hands back {goods: ""}.
  const int wanted = data().has("goods") ? kGoodsIndex : kPostsIndex;
  // The group selects its first button by itself; the page shows only once it is chosen here.
  if (_btnGroup->selectedIndex() == wanted && !_navigator->activeScreenID().empty()) return;
  // Clearing first makes the next line a real change even if the wanted button is already
  // selected. With posts (0) preselected and no active screen, the index goes 0, -1, 0 and the
  // page gets shown.
  _btnGroup->setSelectedIndex(-1);
  _btnGroup->setSelectedIndex(wanted);
}

void MyConcernScreen::onTabChange(display::Event& event) { btnGroup_changeHandler(event); }

void MyConcernScreen::draw() {
  TabTopScreen::draw();
  const double top = _navigator ? _navigator->y() : 0;
  // The navigator fills what lies below its top edge: at y 157 in a viewport 1136 high it becomes
  // 979 high.
  if (_navigator) _navigator->setHeight(viewportHeight() - top);
  // Replacing the timer on every draw leaves one pending placement, counted from the latest draw.
  placeTimer_.replace(kPlaceEditBtnMs, [this] { placeEditBtn(); });
}

void MyConcernScreen::placeEditBtn() {
  if (!okBtn_ || !editBtn_) return;
  // The two buttons have different parents, so the check mark's origin goes through global
  // coordinates into this screen's own.
  const auto at = globalToLocal(okBtn_->localToGlobal({0, 0}));
  editBtn_->setPosition(at.x, at.y);
}

void MyConcernScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::MY_SCREEN); }

void MyConcernScreen::onBackTriggered(display::Event&) { dispatchBackHandler(); }

}  // namespace app
