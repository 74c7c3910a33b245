/*
 * Shows a thread list in three tabs and remembers how it was opened. A fresh show goes through
 * setData() to open(), which copies what the list needs from the shared record and the passed data
 * into opening_; applyHeader() then shows it. The thread detail and the editor get
 * returnFunction(), which shows the screen again with returning_ set, so that opening_ is kept and
 * the record's board and title are restored from it.
 */
#include "app/module/interactive/InteractiveListScreen.h"

#include <span>

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/NoteListScreen.h"
#include "app/themes/AssetsManager.h"
#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr const char* kLastReplyId = "11000002";
constexpr const char* kNewPublishId = "11000003";
constexpr const char* kHotNoteId = "11000004";
constexpr const char* kWriteIcon = "wrightIcon";
}  // namespace

InteractiveListScreen::InteractiveListScreen() : TabTopScreen(false) {
  auto& assets = AssetsManager::getInstance();
  // Three pages of one class: each tab keeps its own page, rows and paging.
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(assets.getLanguage(kLastReplyId), std::string(ScreenName::LAST_REPLY_SCREEN),
                      ScreenClass::of<NoteListScreen>(), false),
      TabScreenDataVO(assets.getLanguage(kNewPublishId), std::string(ScreenName::NEW_PUBLISH_SCREEN),
                      ScreenClass::of<NoteListScreen>(), false),
      TabScreenDataVO(assets.getLanguage(kHotNoteId), std::string(ScreenName::HOT_NOTE_SCREEN),
                      ScreenClass::of<NoteListScreen>(), false),
  };
}

InteractiveListScreen::~InteractiveListScreen() = default;

void InteractiveListScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &InteractiveListScreen::onBackTriggered);
  writeBtn_ = iconButton("uiImg", kWriteIcon);
  writeBtn_->addEventListener(display::Event::TRIGGERED, this, &InteractiveListScreen::onWriteTriggered);
  addTopHeader(opening_.title, std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{writeBtn_});
  TabTopScreen::initialize();
  // setData() may have run before the header and the button existed, so the title and the button's
  // visibility are applied here again.
  applyHeader();
}

void InteractiveListScreen::draw() {
  TabTopScreen::draw();
  // The pages reach down to the bottom of the viewport.
  if (_navigator) _navigator->setHeight(viewportHeight() - _navigator->y());
}

void InteractiveListScreen::setData(Value data) {
  auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
  if (returning_) {
    // The thread detail moved the record's board to the thread's own; the editor must write here again.
    record.fid = opening_.fid;
    record.title = opening_.title;
  } else {
    open(data);
  }
  // The base class gets its data only after opening_ is settled, so what it starts can already
  // read the new values.
  TabTopScreen::setData(returning_ ? opening_.data : std::move(data));
  applyHeader();
}

void InteractiveListScreen::open(const Value& data) {
  auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
  Opening next;
  // The mode is fixed here because the record is shared and its index may have changed by the time
  // a page asks.
  next.categoryMode = record.backIndex1 == kCategoryTab;
  next.fid = record.fid;
  // The name is taken before a title in the data can overwrite the record's title below. With "A"
  // in the record and "B" in the data, the name is "A" while the header and the record show "B".
  if (next.categoryMode) next.name = record.title;
  // Only the presence of the key counts; its value is not read here.
  next.ownPosts = data.has("authorid");
  if (data.has("title")) {
    next.title = data.get("title").toString();
    record.title = next.title;
  } else {
    next.title = record.title;
  }
  // Board 0 is no board: a new thread there must not be possible, and an author's list has no board.
  next.showWriteBtn = !data.has("hideWriteBtn") && !next.ownPosts && (next.categoryMode || next.fid != 0);
  next.data = data;
  // The opening is replaced as a whole, so no field of the one before it, such as a category name,
  // lives on in a board's list.
  opening_ = std::move(next);
}

void InteractiveListScreen::applyHeader() {
  if (_topHeader) _topHeader->setTitle(opening_.title);
  if (writeBtn_) writeBtn_->setVisible(opening_.showWriteBtn);
}

std::string InteractiveListScreen::title() const { return _topHeader ? _topHeader->title() : opening_.title; }

platform::runtime::Value InteractiveListScreen::returnFunction() {
  // The function is held by other screens and captures this screen, so it is tied to the screen's
  // lifetime.
  return Value::function(platform::base::guard(lifetime(), [this](std::span<const Value>) {
    // The flag covers just this one show, in which setData() reads it; left set, the next ordinary
    // opening would be taken for a return and keep the old threads.
    returning_ = true;
    UIManager::getInstance().showScreen(ScreenName::INTERACTIVE_LIST_SCREEN, opening_.data);
    returning_ = false;
    return Value();
  }));
}

void InteractiveListScreen::openThread(std::int32_t tid) {
  // The thread id travels in the record, so it is written before the detail is shown.
  InteractiveModelLocator::getInstance().interactiveVO->tid = tid;
  UIManager::getInstance().showScreen(ScreenName::BBS_DETAILS_SCREEN, Value::object({{"back", returnFunction()}}));
}

void InteractiveListScreen::initSelect() {
  const int keep = selectedTab_;
  // Clearing the selection first makes selecting the kept tab a change even when it was selected
  // already, so its page is shown again.
  _btnGroup->setSelectedIndex(-1);
  // This runs more than once, but the handler is attached a single time.
  if (!changeHandlerAttached_) {
    changeHandlerAttached_ = true;
    _btnGroup->addEventListener(display::Event::CHANGE, this, &InteractiveListScreen::btnGroup_changeHandler);
  }
  // Straight to the kept tab: passing by the first would make its page ask for a page of its own.
  _btnGroup->setSelectedIndex(keep);
}

void InteractiveListScreen::btnGroup_changeHandler(display::Event& event) {
  // The -1 set by initSelect() must not replace the remembered tab.
  if (_btnGroup->selectedIndex() >= 0) selectedTab_ = _btnGroup->selectedIndex();
  TabTopScreen::btnGroup_changeHandler(event);
}

void InteractiveListScreen::dispatchBackHandler() {
  // The way back comes from the kept opening, so it still leads to the first caller after a visit
  // to the detail or the editor. Without a function there, the record's screenID names the screen
  // to show.
  const Value back = opening_.data.get("back");
  if (back.isFunction()) {
    back.call({});
    return;
  }
  UIManager::getInstance().showScreen(InteractiveModelLocator::getInstance().interactiveVO->screenID);
}

void InteractiveListScreen::onBackTriggered(display::Event&) { dispatchBackHandler(); }

void InteractiveListScreen::onWriteTriggered(display::Event&) {
  UIManager::getInstance().showScreen(ScreenName::BBS_REPLY_SCREEN,
                                      Value::object({{"back", returnFunction()}, {"isReply", false}}));
}

}  // namespace app
