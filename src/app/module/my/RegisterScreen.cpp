/*
 * Keeps a single registration form whose controls are made in the constructor, added as children
 * in initialize and placed in draw. Each show replaces the flags and the cancel function before
 * the panel is opened. formData gives out the typed texts together with a function that closes the
 * panel. Only the cancel button gets its listener here; the submit button is left to whoever holds
 * its accessor.
 */
#include "app/module/my/RegisterScreen.h"

#include "app/expand/SinglePanel.h"
#include <span>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/GamePopUpManager.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/MyTheme.h"
#include "app/utils/Singleton.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr double kSideInset = 20;  // the panel is the viewport less this wide
constexpr double kContentTop = 20;
constexpr double kGap = 20;

}  // namespace

// Gives a reference to the holder itself, so that show can fill it by assignment.
std::shared_ptr<RegisterScreen>& RegisterScreen::single() { return singlePanel<RegisterScreen>(); }

const std::shared_ptr<RegisterScreen>& RegisterScreen::instance() { return single(); }

// The controls are made here and not in initialize, so the accessors and formData work on a panel
// that has never been on the stage.
RegisterScreen::RegisterScreen() {
  setName("RegisterScreen");
  userName_ = form::input("用户名/邮箱/手机", "username");
  password_ = form::input("请输入密码", "password", true);
  confirm_ = form::input("请输入密码", "password2", true);
  email_ = form::input("请输入email", "email");
  terms_ = std::make_shared<controls::Check>();
  terms_->setLabel("同意网站服务条款");
  terms_->setName("terms");
  submitBtn_ = form::button(MyTheme::RED_BIG_BTN, std::string(OK), "submit");
  cancelBtn_ = form::button(MyTheme::RED_BIG_BTN, std::string(CANCEL), "cancel");
}

RegisterScreen::~RegisterScreen() = default;

bool RegisterScreen::show([[maybe_unused]] const std::string& text, [[maybe_unused]] const std::string& title,
                          [[maybe_unused]] int gold, [[maybe_unused]] const std::string& key,
                          [[maybe_unused]] const std::string& type, std::optional<Flags> flags,
                          [[maybe_unused]] Callback okFun, Callback cancelFunl,
                          [[maybe_unused]] const std::string& textAlign) {
  auto& panel = single();
  if (!panel) panel = std::make_shared<RegisterScreen>();
  panel->showContents(std::move(flags), std::move(cancelFunl));
  return openOnTop(panel);
}

void RegisterScreen::showContents(std::optional<Flags> flags, Callback cancelFunl) {
  // Missing flags become OK alone, while an empty list that was passed is kept as it is.
  flags_ = flags ? std::move(*flags) : Flags{std::string(OK)};
  cancelFun_ = std::move(cancelFunl);
  invalidate();
}

Value RegisterScreen::formData() {
  return Value::object({{"username", userName_->text()},
                        {"password", password_->text()},
                        {"password2", confirm_->text()},
                        {"email", email_->text()},
                        {"closef", Value::function([](std::span<const Value>) {
                           // Looks the panel up when it is called instead of capturing it, so the
                           // form data can be held for any time.
                           if (const auto& panel = single()) panel->defaultBtnFunction();
                           return Value();
                         })}});
}

void RegisterScreen::initialize() {
  BasePanel::initialize();
  addHeader(std::string(kTitle));
  table_ = std::make_shared<FormTableSprit>(
      std::vector<TabDataVO>{form::inputRow("用户名:", userName_), form::inputRow("密码:", password_),
                             form::inputRow("确认密码:", confirm_), form::inputRow("Email:", email_)});
  table_->setName("form");
  addChild(table_);
  addChild(terms_);
  addChild(submitBtn_);
  addChild(cancelBtn_);
  cancelBtn_->addEventListener(display::Event::TRIGGERED, this, &RegisterScreen::onCancel);
}

void RegisterScreen::draw() {
  const double width = Data::getInstance().screenData.viewPort().width - kSideInset;
  setOwnSize(width, kHeight);
  BasePanel::draw();
  table_->validate();
  // Centred by the table's measured box, hence the validate before it. A viewport of 640 gives a
  // panel of 620, and a box of 500 then starts at 60.
  table_->setPosition((width - table_->boxWidth()) / 2, kHeaderHeight + kContentTop);
  terms_->validate();
  // Placed from the table's height, so it has to come after the table is validated and positioned.
  terms_->setPosition(table_->x(), table_->y() + table_->height() + kGap);
  form::layoutBottomRow(*submitBtn_, *cancelBtn_, flags_, width, kHeight);
}

void RegisterScreen::clearSecrets() {
  password_->setText("");
  confirm_->setText("");
}

void RegisterScreen::clear() {
  for (const auto& field : {userName_, password_, confirm_, email_}) field->setText("");
}

void RegisterScreen::onCancel(display::Event&) {
  // The copy keeps the function alive while it runs, even if it calls show and so replaces
  // cancelFun_.
  auto fn = cancelFun_;
  if (fn) fn();
  defaultBtnFunction();
}

}  // namespace app
