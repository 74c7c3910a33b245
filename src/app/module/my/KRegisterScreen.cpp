/*
 * Runs a registration form in a pop-up of fixed height and sends its requests as UserInfoEvents
 * through MvcEventDispatcher. One shared instance serves each show, which first stores the flags
 * and the cancel callback and then opens the panel. The constructor makes the controls, initialize
 * arranges them in two tables inside a scroller with two buttons below, and draw places them.
 * Submitting checks for blank fields and passes along a function that closes the panel when
 * called, while cancelling runs the stored callback and closes it at once.
 */
#include "app/module/my/KRegisterScreen.h"

#include "app/expand/SinglePanel.h"
#include <span>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/event/UserInfoEvent.h"
#include "app/expand/BottomTip.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/GamePopUpManager.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/Singleton.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr double kSideInset = 20;  // the panel is the viewport less this wide
constexpr double kContentTop = 10;

// True for an empty text and for one made only of ASCII white space: " \t" is blank, " a " is not.
// Other characters, a full-width space included, count as content.
bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}  // namespace

// Hands out the slot by reference so that show can fill it; instance exposes the same slot
// read-only.
std::shared_ptr<KRegisterScreen>& KRegisterScreen::single() { return singlePanel<KRegisterScreen>(); }

const std::shared_ptr<KRegisterScreen>& KRegisterScreen::instance() { return single(); }

// The controls exist from construction on, so the accessors and the clearing methods work before
// initialize has built the tables around them.
KRegisterScreen::KRegisterScreen() {
  setName("KRegisterScreen");
  mobile_ = form::input("购买车辆时预留手机号", "mobile");
  code_ = form::input("请输入验证码", "code");
  userName_ = form::input("", "username");
  email_ = form::input("", "email");
  password_ = form::input("", "password", true);
  confirm_ = form::input("", "password2", true);
  vin_ = form::input("", "vin");
  customer_ = form::input("", "customer");
  sendCodeBtn_ = form::button(MyTheme::ORANGE_BTN, "发送验证码", "sendCode");
  changeBtn_ = form::button(MyTheme::ORANGE_BTN, "手机变更", "mobileChange");
  submitBtn_ = form::button(MyTheme::RED_BIG_BTN, std::string(OK), "submit");
  cancelBtn_ = form::button(MyTheme::RED_BIG_BTN, std::string(CANCEL), "cancel");
}

KRegisterScreen::~KRegisterScreen() = default;

bool KRegisterScreen::show([[maybe_unused]] const std::string& text, [[maybe_unused]] const std::string& title,
                           [[maybe_unused]] int gold, [[maybe_unused]] const std::string& key,
                           [[maybe_unused]] const std::string& type, std::optional<Flags> flags,
                           [[maybe_unused]] Callback okFun, Callback cancelFunl,
                           [[maybe_unused]] const std::string& textAlign) {
  auto& panel = single();
  if (!panel) panel = std::make_shared<KRegisterScreen>();
  // Runs at each show, before opening, so the flags and the cancel callback of an earlier call
  // never carry over.
  panel->showContents(std::move(flags), std::move(cancelFunl));
  return openOnTop(panel);
}

void KRegisterScreen::showContents(std::optional<Flags> flags, Callback cancelFunl) {
  // Only a missing list falls back to the single OK flag; a list that is given but empty is kept
  // empty.
  flags_ = flags ? std::move(*flags) : Flags{std::string(OK)};
  cancelFun_ = std::move(cancelFunl);
  // Asks for a new draw, where the bottom row is laid out from the new flags.
  invalidate();
}

void KRegisterScreen::initialize() {
  BasePanel::initialize();
  addHeader(std::string(kTitle));
  scroller_ = std::make_shared<controls::ScrollContainer>();
  scroller_->setName("scroller");
  addChild(scroller_);
  // The send and change buttons are rows of this table and scroll with it; their row title is a
  // single space.
  table_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      form::inputRow("手机号", mobile_), form::buttonRow(" ", sendCodeBtn_), form::inputRow("验证码", code_),
      form::inputRow("登录名", userName_), form::inputRow("登录邮箱", email_), form::inputRow("密码", password_),
      form::inputRow("确认密码", confirm_), form::buttonRow(" ", changeBtn_)});
  table_->setName("form");
  carTable_ = std::make_shared<FormTableSprit>(
      std::vector<TabDataVO>{form::inputRow("车架号", vin_), form::inputRow("车主姓名", customer_)});
  carTable_->setName("carForm");
  carTable_->setVisible(false);
  scroller_->addContent(table_);
  scroller_->addContent(carTable_);
  // Added to the panel and not to the scroller, so these two stay in place while the form scrolls.
  addChild(submitBtn_);
  addChild(cancelBtn_);
  sendCodeBtn_->addEventListener(display::Event::TRIGGERED, this, &KRegisterScreen::onSendCode);
  changeBtn_->addEventListener(display::Event::TRIGGERED, this, &KRegisterScreen::onMobileChange);
  submitBtn_->addEventListener(display::Event::TRIGGERED, this, &KRegisterScreen::onSubmit);
  cancelBtn_->addEventListener(display::Event::TRIGGERED, this, &KRegisterScreen::onCancel);
}

void KRegisterScreen::draw() {
  // Only the width follows the viewport: 640 gives a panel 620 wide, while the height stays
  // kHeight.
  const double width = Data::getInstance().screenData.viewPort().width - kSideInset;
  setOwnSize(width, kHeight);
  BasePanel::draw();
  scroller_->setPosition(0, kHeaderHeight);
  scroller_->setSize(width, kScrollerHeight);
  // Validated first because the centring and the second table's position use this table's measured
  // size.
  table_->validate();
  table_->setPosition((width - table_->boxWidth()) / 2, kContentTop);
  carTable_->validate();
  // Placed even while hidden, so onMobileChange has only to flip the visibility. A first table at
  // y 10 and 700 high puts this one at 10 + 700 + 10 = 720.
  carTable_->setPosition(table_->x(), table_->y() + table_->height() + kCarTableGap);
  scroller_->readjustLayout();
  form::layoutBottomRow(*submitBtn_, *cancelBtn_, flags_, width, kHeight);
}

// Kept apart from clear, which does not touch the passwords itself.
void KRegisterScreen::clearSecrets() {
  password_->setText("");
  confirm_->setText("");
}

void KRegisterScreen::clear() {
  // The login name, e-mail, VIN and owner name stay for the next attempt.
  mobile_->setText("");
  code_->setText("");
}

// Sends the number as typed; the blank check belongs to onSubmit alone.
void KRegisterScreen::onSendCode(display::Event&) {
  MvcEventDispatcher::dispatch(
      std::make_shared<UserInfoEvent>(UserInfoEvent::MOBILEMSG_EVENT, Value::object({{"mobile", mobile_->text()}})));
}

// Toggles on each tap; hiding the table leaves the texts in its fields as they are.
void KRegisterScreen::onMobileChange(display::Event&) { carTable_->setVisible(!carTable_->visible()); }

void KRegisterScreen::onSubmit(display::Event&) {
  // Stops at the first blank field, so one tap shows at most one notice and sends nothing. The VIN
  // and owner name are not in the list and may be blank.
  for (const auto& required : {mobile_, code_, userName_, email_, password_, confirm_}) {
    if (blank(required->text())) {
      BottomTip::show(std::string(kBlankNotice));
      return;
    }
  }
  // Sent untrimmed; the VIN and owner name go along also while their table is hidden.
  MvcEventDispatcher::dispatch(std::make_shared<UserInfoEvent>(
      UserInfoEvent::NEWCAR_EVENT, Value::object({{"mobile", mobile_->text()},
                                                  {"code", code_->text()},
                                                  {"username", userName_->text()},
                                                  {"email", email_->text()},
                                                  {"password", password_->text()},
                                                  {"password2", confirm_->text()},
                                                  {"vin", vin_->text()},
                                                  {"customer", customer_->text()},
                                                  {"back", Value::function([](std::span<const Value>) {
                                                     // The panel is looked up when the function is
                                                     // called, and nothing happens if there is none; the
                                                     // event itself holds no pointer to it.
                                                     if (const auto& panel = single()) panel->defaultBtnFunction();
                                                     return Value();
                                                   })}})));
}

void KRegisterScreen::onCancel(display::Event&) {
  // The local copy keeps the callback alive while it runs, even if it calls show again and so
  // replaces cancelFun_.
  auto fn = cancelFun_;
  if (fn) fn();
  // Closes the panel whether or not a callback was given, and only after the callback has
  // returned.
  defaultBtnFunction();
}

}  // namespace app
