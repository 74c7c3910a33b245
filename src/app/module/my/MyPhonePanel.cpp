/*
 * Runs the form that binds a phone number to the member's account. A single panel is reused:
 * show() creates it if needed, stores the caller's arguments and opens it, and draw() reads the
 * stored flags to decide on the confirm button. The two buttons only dispatch events carrying the
 * typed texts and session fields. Success comes back through a closure sent along with the binding
 * request, which runs the caller's function and closes the panel.
 */
#include "app/module/my/MyPhonePanel.h"

#include "app/expand/SinglePanel.h"
#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/event/UserInfoEvent.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/TabDataVO.h"
#include "app/model/GameData.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/Singleton.h"
#include "platform/base/Lifetime.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr double kSideInset = 20;
// For a viewport of 640 by 960 the panel is 620 by 510 and the scroll container 600 by 380.
constexpr double kBottomInset = 450;    // the panel is the viewport less this high
constexpr double kScrollerInset = 580;  // and its scroll container less this
constexpr double kFormInset = 10;       // from the left, and below the header
constexpr double kButtonsFromBottom = 30;

TabDataVO row(const char* title, const Value& content, unsigned type) {
  return TabDataVO(Value::object({{"title", Value(title)}, {"content", content}}), type);
}

std::shared_ptr<controls::Button> redButton(const char* name, const char* label) {
  auto button = std::make_shared<controls::Button>();
  button->setName(name);
  button->setStyleName(MyTheme::RED_BIG_BTN);
  button->setLabel(label);
  return button;
}

// A missing session field is sent as an empty text, so the request always carries the key.
Value sessionField(std::optional<std::string> value) { return Value(value.value_or(std::string())); }

}  // namespace

// Returns the slot by reference, so show() can fill it; instance() offers the same slot read-only.
std::shared_ptr<MyPhonePanel>& MyPhonePanel::single() { return singlePanel<MyPhonePanel>(); }

const std::shared_ptr<MyPhonePanel>& MyPhonePanel::instance() { return single(); }

// Controls and listeners are made here and not in initialize(), so the accessors and clear() work
// on a panel that has never been opened, and each button is hooked once however often the panel is
// shown.
MyPhonePanel::MyPhonePanel() {
  setName("MyPhonePanel");
  mobileInput_ = std::make_shared<controls::TextInput>();
  mobileInput_->setName("mobile");
  codeInput_ = std::make_shared<controls::TextInput>();
  codeInput_->setName("code");
  getCodeBtn_ = redButton("getCode", kGetCodeLabel);
  okbtn_ = redButton("okbtn", kConfirmLabel);
  getCodeBtn_->addEventListener(display::Event::TRIGGERED, this, &MyPhonePanel::onGetCode);
  okbtn_->addEventListener(display::Event::TRIGGERED, this, &MyPhonePanel::onOk);
  form_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      row("手机号码", Value(mobileInput_), TabDataVO::INPUT_NUM_TYPE),
      row(" ", Value(getCodeBtn_), TabDataVO::BUTTON),
      row("验证码", Value(codeInput_), TabDataVO::INPUT_TYPE),
  });
  form_->setName("form");
  scroller_ = std::make_shared<controls::ScrollContainer>();
  scroller_->setName("scroller");
  scroller_->addContent(form_);
}

MyPhonePanel::~MyPhonePanel() = default;

bool MyPhonePanel::show(const std::string& text, const std::string& title, int gold, const std::string& key,
                        const std::string& type, std::optional<Flags> flags, Callback okFun, Callback cancelFunl,
                        const std::string& textAlign, [[maybe_unused]] const platform::runtime::Value& data) {
  // Has to be a reference: assigning to a copy would leave the slot empty and build another panel
  // on the next call.
  auto& panel = single();
  if (!panel) panel = std::make_shared<MyPhonePanel>();
  // Stored before opening, because initialize() takes the header text from storedTitle_. When the
  // layer refuses the panel, the arguments stay stored all the same.
  panel->showContents(text, title, gold, key, type, std::move(flags), std::move(okFun), std::move(cancelFunl),
                      textAlign);
  return openOnTop(panel);
}

// Replaces every argument of the previous show, callbacks included, so an omitted callback clears
// the older one instead of leaving it to run for the wrong caller.
void MyPhonePanel::showContents(const std::string& text, const std::string& title, int gold, const std::string& key,
                                const std::string& type, std::optional<Flags> flags, Callback okFun,
                                Callback cancelFunl, const std::string& textAlign) {
  text_ = text;
  storedTitle_ = title;
  gold_ = gold;
  key_ = key;
  type_ = type;
  // Only absent flags fall back to the single OK. An empty vector is kept as it is, and with a
  // size of 0 it hides the confirm button.
  flags_ = flags ? std::move(*flags) : Flags{std::string(OK)};
  okFun_ = std::move(okFun);
  cancelFun_ = std::move(cancelFunl);
  textAlign_ = textAlign;
  // Asks for a new draw, since a panel that is already open must adapt its confirm button to the
  // new flags.
  invalidate();
}

void MyPhonePanel::initialize() {
  BasePanel::initialize();
  // The one place where the title reaches the header; a later show changes storedTitle_ only.
  addHeader(storedTitle_);
  addChild(scroller_);
  addChild(okbtn_);
}

void MyPhonePanel::draw() {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  const double width = viewPort.width - kSideInset;
  const double height = viewPort.height - kBottomInset;
  // The size is set before the base class draws, so that it works with the current viewport's
  // measures.
  setOwnSize(width, height);
  BasePanel::draw();

  scroller_->setPosition(kFormInset, kHeaderHeight + kFormInset);
  scroller_->setSize(width - 2 * kFormInset, viewPort.height - kScrollerInset);
  // Sized here, after the theme styled the buttons: its sizes would replace earlier ones.
  getCodeBtn_->setSize(kGetCodeWidth, kGetCodeHeight);
  okbtn_->setLabel(kConfirmLabel);
  okbtn_->setVisible(flags_.size() == 1);
  okbtn_->setSize(kButtonWidth, kButtonHeight);
  // Centred, with its lower edge 30 above the panel's: in a panel of 620 by 510, x is (620 - 180)
  // / 2 = 220 and y is 510 - 30 - 77 = 403.
  okbtn_->setPosition((width - kButtonWidth) / 2, height - kButtonsFromBottom - kButtonHeight);
}

void MyPhonePanel::onGetCode(display::Event&) {
  const auto& store = Data::getInstance().gameData;
  // Every tap asks anew: no countdown, and the number is checked only by the digits-only input.
  MvcEventDispatcher::dispatch(std::make_shared<UserInfoEvent>(
      UserInfoEvent::MOBILEMSG_EVENT, Value::object({{"mobile", Value(mobileInput_->text())},
                                                     {"type", Value(kCodeType)},
                                                     {"uid", sessionField(store->uid())}})));
}

// Sends both fields as typed, even when empty. The panel stays open after the tap; it closes when
// the receiver calls "closef", so a failed binding leaves the texts in place for another try.
void MyPhonePanel::onOk(display::Event&) {
  const auto& store = Data::getInstance().gameData;
  // The answer may come after the panel is gone: the closure then does nothing.
  auto close = [this](std::span<const Value>) {
    closeAfterSuccess();
    return Value();
  };
  // Wrapped as a Value so that the closure can travel inside the event's data object beside the
  // plain fields.
  const Value closef = Value::function(platform::base::guard(lifetime(), close));
  MvcEventDispatcher::dispatch(std::make_shared<UserInfoEvent>(
      UserInfoEvent::BINDMOBILE_EVENT, Value::object({{"mobile", Value(mobileInput_->text())},
                                                      {"code", Value(codeInput_->text())},
                                                      {"uid", sessionField(store->uid())},
                                                      {"passkey", sessionField(store->passKey())},
                                                      {"closef", closef}})));
}

// The caller's function runs while the panel is still open, and closing follows. A null callback
// is skipped. cancelFun_ is not reset, so it stays set until the next showContents().
void MyPhonePanel::closeAfterSuccess() {
  // Copied: the caller's function may show the panel again and replace it.
  if (auto after = cancelFun_) after();
  onBackButton();
}

// Empties the two inputs only; title, flags and callbacks of the last show remain.
void MyPhonePanel::clear() {
  mobileInput_->setText(std::string());
  codeInput_->setText(std::string());
}

}  // namespace app
