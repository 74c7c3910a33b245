/*
 * Shows a scrolling pop-up with two forms, each with its own button, and sends what is typed as
 * UserInfoEvents through MvcEventDispatcher. One shared instance is reused by each show, so its
 * fields live on between openings and have to be emptied by clear and clearSecrets. The
 * constructor makes the controls, initialize puts them into tables and the scroller, and draw
 * computes the positions from the viewport. The reset request carries a function that closes the
 * panel when it is called.
 */
#include "app/module/my/FindPwdPanel.h"

#include "app/expand/SinglePanel.h"
#include <span>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/event/UserInfoEvent.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/TabDataVO.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/Singleton.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr double kSideInset = 20;       // the panel is the viewport less this wide
constexpr double kBottomInset = 100;    // and less this high
constexpr double kScrollerInset = 230;  // the scroller is the viewport less this high
// Space above the request table inside the scroller.
constexpr double kContentTop = 20;
// Space between the bottom of the reset table and the reset button.
constexpr double kGap = 30;

}  // namespace

// Returns the slot itself by reference: show fills it on the first call, and instance gives a
// read-only view of the same slot.
std::shared_ptr<FindPwdPanel>& FindPwdPanel::single() { return singlePanel<FindPwdPanel>(); }

const std::shared_ptr<FindPwdPanel>& FindPwdPanel::instance() { return single(); }

// The fields and buttons are made here and not in initialize, so the accessors and clear can use
// them before the panel is built.
FindPwdPanel::FindPwdPanel() {
  setName("FindPwdPanel");
  userName_ = form::input("用户名/邮箱/手机", "username");
  email_ = form::input("请输入邮箱", "email");
  code_ = form::input("手机短信验证码", "code");
  newPassword_ = form::input("请输入密码", "newpassword", true);
  confirm_ = form::input("请输入密码", "newpassword2", true);
  sendCodeBtn_ = form::button(MyTheme::RED_BIG_BTN, "发送验证码", "sendCode");
  resetBtn_ = form::button(MyTheme::RED_BIG_BTN, "重置新密码", "reset");
}

FindPwdPanel::~FindPwdPanel() = default;

bool FindPwdPanel::show(const std::string& title, [[maybe_unused]] Callback okFun,
                        [[maybe_unused]] Callback cancelFun, [[maybe_unused]] const std::string& textAlign,
                        [[maybe_unused]] const platform::runtime::Value& data) {
  auto& panel = single();
  if (!panel) {
    panel = std::make_shared<FindPwdPanel>();
    // Taken only when the instance is made, because initialize builds the header from it.
    panel->firstTitle_ = title;
  }
  panel->invalidate();
  return openOnTop(panel);
}

void FindPwdPanel::initialize() {
  BasePanel::initialize();
  addHeader(firstTitle_);
  scroller_ = std::make_shared<controls::ScrollContainer>();
  scroller_->setName("scroller");
  addChild(scroller_);
  requestTable_ = std::make_shared<FormTableSprit>(
      std::vector<TabDataVO>{form::inputRow("用户名", userName_), form::inputRow("邮箱", email_)});
  requestTable_->setName("requestForm");
  resetTable_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      form::inputRow("验证码", code_), form::inputRow("新密码", newPassword_), form::inputRow("确认密码", confirm_)});
  resetTable_->setName("resetForm");
  scroller_->addContent(requestTable_);
  scroller_->addContent(sendCodeBtn_);
  scroller_->addContent(resetTable_);
  scroller_->addContent(resetBtn_);
  sendCodeBtn_->addEventListener(display::Event::TRIGGERED, this, &FindPwdPanel::onSendCode);
  resetBtn_->addEventListener(display::Event::TRIGGERED, this, &FindPwdPanel::onReset);
}

void FindPwdPanel::draw() {
  // With a viewport of 640 by 960 the panel is 620 by 860 and the scroller 620 by 730.
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  const double width = viewPort.width - kSideInset;
  setOwnSize(width, viewPort.height - kBottomInset);
  BasePanel::draw();

  scroller_->setPosition(0, kHeaderHeight);
  scroller_->setSize(width, viewPort.height - kScrollerInset);
  // Each control is validated before its size is read, since the positions below are worked out
  // from the measured widths and heights.
  requestTable_->validate();
  requestTable_->setPosition((width - requestTable_->boxWidth()) / 2, kContentTop);
  const double requestBottom = requestTable_->y() + requestTable_->height();
  // A button 70 high in the gap of 110 gets (110 - 70) / 2 = 20 above it and 20 below.
  sendCodeBtn_->validate();
  // The button sits centred in the gap between the two tables.
  sendCodeBtn_->setPosition((width - sendCodeBtn_->width()) / 2,
                            requestBottom + (kResetTableGap - sendCodeBtn_->height()) / 2);
  resetTable_->validate();
  // The gap counts from the bottom of the request table, not from the button, and sharing x lines
  // up the left edges of the two tables.
  resetTable_->setPosition(requestTable_->x(), requestBottom + kResetTableGap);
  resetBtn_->validate();
  resetBtn_->setPosition((width - resetBtn_->width()) / 2, resetTable_->y() + resetTable_->height() + kGap);
  // Comes last, once all four items have their final places.
  scroller_->readjustLayout();
}

// Empties only the two password fields; the user name, e-mail and code stay until clear runs.
void FindPwdPanel::clearSecrets() {
  newPassword_->setText("");
  confirm_->setText("");
}

void FindPwdPanel::clear() {
  for (const auto& field : {userName_, email_, code_, newPassword_, confirm_}) field->setText("");
}

void FindPwdPanel::onSendCode(display::Event&) {
  MvcEventDispatcher::dispatch(std::make_shared<UserInfoEvent>(
      UserInfoEvent::FINDPWD_EVENT, Value::object({{"username", userName_->text()}, {"email", email_->text()}})));
}

// The function sent as "back" captures nothing and looks the panel up through single() when it is
// called, so the event holds no pointer to this object.
void FindPwdPanel::onReset(display::Event&) {
  MvcEventDispatcher::dispatch(std::make_shared<UserInfoEvent>(
      UserInfoEvent::RESETPWD_EVENT, Value::object({{"code", code_->text()},
                                                    {"newpassword", newPassword_->text()},
                                                    {"newpassword2", confirm_->text()},
                                                    {"back", Value::function([](std::span<const Value>) {
                                                       // Emptied and closed: the panel closes itself.
                                                       if (const auto& panel = single()) panel->defaultBtnFunction();
                                                       return Value();
                                                     })}})));
}

}  // namespace app
