/*
 * Keeps one pop-up alive between openings and feeds it new arguments each time. The static show
 * fills a shared slot on first use, passes the arguments to showContents and only then opens the
 * panel. showContents stores them and invalidates, and draw turns the stored title and flags into
 * what is seen. A tap on the button runs onSearch, which hands the typed text on through
 * InteractiveModelLocator.
 */
#include "app/module/interactive/SearchPostScreen.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/SinglePanel.h"
#include "app/expand/TabDataVO.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/themes/MyTheme.h"
#include "platform/base/Event.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr double kSideInset = 20;
constexpr double kFormInset = 10;  // the form stands this far in from the sides and below the header
constexpr double kButtonFromBottom = 30;

}  // namespace

std::shared_ptr<SearchPostScreen>& SearchPostScreen::single() { return singlePanel<SearchPostScreen>(); }

const std::shared_ptr<SearchPostScreen>& SearchPostScreen::instance() { return single(); }

SearchPostScreen::SearchPostScreen() {
  setName("SearchPostScreen");
  searchPostInput_ = std::make_shared<controls::TextInput>();
  searchPostInput_->setName("searchPostInput");
  okbtn_ = std::make_shared<controls::Button>();
  okbtn_->setName("okbtn");
  okbtn_->setStyleName(MyTheme::RED_BIG_BTN);
  okbtn_->addEventListener(display::Event::TRIGGERED, this, &SearchPostScreen::onSearch);
  // The form row holds the input object itself, so onSearch can read the typed text straight from
  // searchPostInput_.
  form_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{TabDataVO(
      Value::object({{"title", Value(kKeywordTitle)}, {"content", Value(searchPostInput_)}}), TabDataVO::INPUT_TYPE)});
  form_->setName("form");
}

SearchPostScreen::~SearchPostScreen() = default;

bool SearchPostScreen::show(const std::string& text, const std::string& title, int gold, const std::string& key,
                            const std::string& type, std::optional<Flags> flags, Callback okFun, Callback cancelFunl,
                            const std::string& textAlign) {
  // A reference to the slot, not a copy: the assignment below must fill the slot, or each show
  // would build another panel.
  auto& panel = single();
  if (!panel) panel = std::make_shared<SearchPostScreen>();
  panel->showContents(text, title, gold, key, type, std::move(flags), std::move(okFun), std::move(cancelFunl),
                      textAlign);
  return openOnTop(panel);
}

void SearchPostScreen::showContents(const std::string& text, const std::string& title, int gold,
                                    const std::string& key, const std::string& type, std::optional<Flags> flags,
                                    Callback okFun, Callback cancelFunl, const std::string& textAlign) {
  shown_ = keptShow(*this, text, title, gold, key, type, std::move(flags), Flags{}, std::move(okFun),
                    std::move(cancelFunl), textAlign);
  // Before initialize has added a header there is none to update; initialize then takes the title
  // from shown_, which is why the arguments are stored first.
  if (header_) header_->setTitle(shown_.title);
  invalidate();
}

void SearchPostScreen::initialize() {
  BasePanel::initialize();
  addHeader(shown_.title);
  addChild(form_);
  addChild(okbtn_);
}

void SearchPostScreen::draw() {
  // The inset comes off once for both sides together: a viewport 640 wide gives a panel 620 wide.
  const double width = Data::getInstance().screenData.viewPort().width - kSideInset;
  setOwnSize(width, kHeight);
  BasePanel::draw();
  if (header_) header_->setTitle(shown_.title);
  form_->setPosition(kFormInset, kHeaderHeight + kFormInset);
  // No flag or one flag gives the search label; two or more give the add label.
  okbtn_->setLabel(shown_.flags.size() > 1 ? kAddLabel : kSearchLabel);
  okbtn_->setSize(kButtonWidth, kButtonHeight);
  // With a panel 620 wide the button stands at x (620 - 180) / 2 = 220 and y 300 - 30 - 77 = 193.
  okbtn_->setPosition((width - kButtonWidth) / 2, kHeight - kButtonFromBottom - kButtonHeight);
}

void SearchPostScreen::onSearch(display::Event&) {
  // An empty field is searched too: the server answers it.
  InteractiveModelLocator::getInstance().keywords = searchPostInput_->text();
  // The keywords are stored before the screen changes, so they are in place when the results
  // screen is asked for.
  UIManager::getInstance().showScreen(ScreenName::SEARCHPOST_LIST_SCREEN);
  if (shown_.okFun) shown_.okFun();
}

}  // namespace app
