/*
 * Fills in the two registration forms and the password recovery panel, taps their buttons and
 * checks the request bodies, the notices and what stays in the fields. Each panel is one kept
 * instance, so its texts outlive a closing unless the panel clears them. The test supplies the
 * server's answer: an error leaves the panel open with its entries for another try, while success
 * on the final step closes it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/expand/FormTableSprit.h"
#include "app/expand/TopHeader.h"
#include "app/module/my/AccountPanelFixture.h"
#include "app/module/my/FindPwdPanel.h"
#include "app/module/my/KRegisterScreen.h"
#include "app/module/my/LoginPanel.h"
#include "app/module/my/RegisterScreen.h"

namespace app::testing {
namespace {

class AccountFormsTest : public AccountPanelFixture {};

TEST_F(AccountFormsTest, TheOrdinaryRegistrationIsSentOnlyWithTheTermsTickedAndClosesEmptyOnSuccess) {
  ASSERT_TRUE(LoginPanel::show());
  settle(100);
  trigger(LoginPanel::instance()->registerButton());
  settle(100);
  ASSERT_TRUE(isOpen(RegisterScreen::instance()));
  auto& panel = *RegisterScreen::instance();
  EXPECT_EQ(panel.submitButton()->label(), "提交注册");
  EXPECT_FALSE(panel.cancelButton()->visible());
  panel.userNameInput()->setText("新会员");
  // The two passwords differ on purpose, to show that the form sends them without comparing them.
  panel.passwordInput()->setText("pw1");
  panel.confirmInput()->setText("pw2");
  panel.emailInput()->setText("a@b.cn");
  EXPECT_FALSE(panel.termsCheck()->isSelected());

  trigger(panel.submitButton());
  settle(100);
  EXPECT_EQ(sentCount("login/register"), 0);
  // Unticked terms stop the sending silently, so no notice is expected either.
  EXPECT_EQ(notice(), "");

  panel.termsCheck()->setIsSelected(true);
  trigger(panel.submitButton());
  ASSERT_EQ(sentCount("login/register"), 1) << "sent before the \"my\" tab was ever shown";
  const Value sent = lastSent("login/register");
  EXPECT_EQ(sent.get("username").toString(), "新会员");
  EXPECT_EQ(sent.get("password2").toString(), "pw2") << "only the server compares the passwords";
  EXPECT_EQ(sent.get("email").toString(), "a@b.cn");

  ASSERT_TRUE(answer("login/register", R"({"error":{"Msg":"用户名已被注册"}})"));
  EXPECT_TRUE(isOpen(RegisterScreen::instance()));
  EXPECT_EQ(panel.userNameInput()->text(), "新会员");

  trigger(panel.submitButton());
  ASSERT_TRUE(answer("login/register", R"({"ok":1})"));
  EXPECT_EQ(notice(), "注册成功");
  EXPECT_FALSE(isOpen(RegisterScreen::instance()));
  EXPECT_FALSE(isOpen(LoginPanel::instance())) << "registration does not log in";
  EXPECT_EQ(*store().uid(), "");
  for (const auto& field : {panel.userNameInput(), panel.confirmInput(), panel.emailInput()})
    EXPECT_EQ(field->text(), "") << field->name();
  // The tick survives the clearing, which is why the tap after the next showing is sent without
  // ticking again.
  EXPECT_TRUE(panel.termsCheck()->isSelected());

  // Shown again, the kept panel has one mediator: one tap sends once.
  ASSERT_TRUE(RegisterScreen::show("", "", 0, "", "", RegisterScreen::Flags{"提交注册"}));
  settle(100);
  trigger(panel.submitButton());
  // Three in all: the refused one, the accepted one and this one. A second mediator on the kept
  // panel would have made it four.
  EXPECT_EQ(sentCount("login/register"), 3);
}

TEST_F(AccountFormsTest, TheNewCarFormNeedsItsSixTextsAndSendsThemUntrimmed) {
  ASSERT_TRUE(LoginPanel::show());
  settle(100);
  trigger(LoginPanel::instance()->kRegisterButton());
  settle(100);
  ASSERT_TRUE(isOpen(KRegisterScreen::instance()));
  auto& panel = *KRegisterScreen::instance();
  EXPECT_EQ(panel.submitButton()->label(), "提交注册");
  // The texts the form insists on. The customer field is not among them and is sent empty further
  // down.
  const std::vector<std::shared_ptr<platform::controls::TextInput>> required{
      panel.mobileInput(), panel.codeInput(),     panel.userNameInput(),
      panel.emailInput(),  panel.passwordInput(), panel.confirmInput()};
  // Puts blanks around each field's own name, so that " mobile " in the request proves both that
  // the right field was read and that nothing was trimmed.
  auto fill = [&] {
    for (const auto& field : required) field->setText(" " + field->name() + " ");
  };
  // Blanks one field at a time while the other five are filled, once with nothing and once with
  // spaces and a tab: 6 * 2 = 12 refused tries. Whitespace alone therefore counts as empty,
  // although blanks around a text are sent as typed.
  for (std::size_t blank = 0; blank < required.size(); ++blank) {
    for (const char* empty : {"", "  \t "}) {
      SCOPED_TRACE(required[blank]->name() + " as [" + empty + "]");
      fill();
      required[blank]->setText(empty);
      trigger(panel.submitButton());
      EXPECT_EQ(notice(), "所填信息不能为空");
      EXPECT_EQ(sentCount("login/carreg"), 0);
      // Gives the notice time to go, so that the next round does not pass on the text of this one.
      settle(3000);
    }
  }

  // The last round left the confirmation blank, so all six are filled again before the try that is
  // to succeed.
  fill();
  EXPECT_FALSE(panel.carTable()->visible());
  panel.vinInput()->setText("LSVAB4");
  trigger(panel.submitButton());
  ASSERT_EQ(sentCount("login/carreg"), 1);
  const Value sent = lastSent("login/carreg");
  EXPECT_EQ(sent.get("mobile").toString(), " mobile ");
  EXPECT_EQ(sent.get("password2").toString(), " password2 ");
  EXPECT_EQ(sent.get("vin").toString(), "LSVAB4") << "sent while its table is hidden";
  EXPECT_EQ(sent.get("customer").toString(), "");

  ASSERT_TRUE(answer("login/carreg", R"({"ok":1})"));
  EXPECT_EQ(notice(), "注册成功");
  EXPECT_FALSE(isOpen(KRegisterScreen::instance()));
  // Success empties the mobile number and the code here but keeps the user name and the VIN,
  // whereas the ordinary form clears its user name.
  EXPECT_EQ(panel.mobileInput()->text(), "");
  EXPECT_EQ(panel.codeInput()->text(), "");
  EXPECT_EQ(panel.userNameInput()->text(), " username ") << "kept for the next attempt";
  EXPECT_EQ(panel.vinInput()->text(), "LSVAB4");
}

TEST_F(AccountFormsTest, TheNewCarFormAsksForACodeAndShowsTheCarTableOnDemand) {
  ASSERT_TRUE(KRegisterScreen::show());
  settle(100);
  auto& panel = *KRegisterScreen::instance();
  // Shown without flags, the panel falls back to the general label; opened from the login panel it
  // reads 提交注册.
  EXPECT_EQ(panel.submitButton()->label(), BasePanel::OK);
  trigger(panel.sendCodeButton());
  ASSERT_EQ(sentCount("login/msg"), 1);
  EXPECT_EQ(lastSent("login/msg").get("mobile").toString(), "") << "no check of its own";
  ASSERT_TRUE(answer("login/msg", R"({"ok":1})"));
  EXPECT_EQ(notice(), "验证码已发送");
  // The button is not locked after a code was sent, so another can be asked for at once.
  EXPECT_TRUE(panel.sendCodeButton()->isEnabled());

  trigger(panel.mobileChangeButton());
  EXPECT_TRUE(panel.carTable()->visible());
  trigger(panel.mobileChangeButton());
  EXPECT_FALSE(panel.carTable()->visible());
}

TEST_F(AccountFormsTest, TheTwoCancelLabelsShowACancelButtonThatRunsItsCallbackFirst) {
  std::vector<std::string> heard;
  // The second label is what brings up the cancel button. The null is the place of the other
  // callback, and the lambda notes whether the panel is still open when it runs, which tells the
  // order of callback and closing.
  ASSERT_TRUE(RegisterScreen::show("", "", 0, "", "", RegisterScreen::Flags{"提交注册", "取消"}, nullptr, [&] {
    heard.push_back(isOpen(RegisterScreen::instance()) ? "cancel while open" : "cancel after close");
  }));
  settle(100);
  auto& panel = *RegisterScreen::instance();
  ASSERT_TRUE(panel.cancelButton()->visible());
  // Positions are compared with the submit button and the panel's constants, so the check still
  // holds when a button's width changes.
  EXPECT_DOUBLE_EQ(panel.cancelButton()->x(),
                   panel.submitButton()->x() + panel.submitButton()->width() + BasePanel::BUTTON_GAP);
  EXPECT_DOUBLE_EQ(panel.submitButton()->y() + panel.submitButton()->height(),
                   RegisterScreen::kHeight - BasePanel::BUTTON_BOTTOM);
  panel.userNameInput()->setText("新会员");
  trigger(panel.cancelButton());
  EXPECT_EQ(heard, (std::vector<std::string>{"cancel while open"}));
  EXPECT_FALSE(isOpen(RegisterScreen::instance()));
  // Cancelling clears the user name just as success does, so the kept panel does not show it at
  // the next opening.
  EXPECT_EQ(panel.userNameInput()->text(), "");
}

TEST_F(AccountFormsTest, RecoverySendsBothStepsAndASuccessfulResetOpensTheLoginPanel) {
  ASSERT_TRUE(FindPwdPanel::show());
  settle(100);
  auto& panel = *FindPwdPanel::instance();
  EXPECT_EQ(panel.header()->title(), "找回密码");
  panel.userNameInput()->setText("老司机");
  panel.emailInput()->setText("a@b.cn");
  trigger(panel.sendCodeButton());
  ASSERT_EQ(sentCount("login/findpwd"), 1) << "sent before the \"my\" tab was ever shown";
  EXPECT_EQ(lastSent("login/findpwd").get("email").toString(), "a@b.cn");
  ASSERT_TRUE(answer("login/findpwd", R"({"ok":1})"));
  EXPECT_EQ(notice(), "验证码已发送");
  // The panel has to stay, because the code and the new password are entered on it in the second
  // step.
  EXPECT_TRUE(isOpen(FindPwdPanel::instance()));

  panel.codeInput()->setText("123456");
  panel.newPasswordInput()->setText("new1");
  // Different again on purpose: both are sent as typed, and a mismatch is not caught on the panel.
  panel.confirmInput()->setText("new2");
  trigger(panel.resetButton());
  const Value sent = lastSent("login/resetpwd");
  EXPECT_EQ(sent.get("code").toString(), "123456");
  EXPECT_EQ(sent.get("newpassword").toString(), "new1");
  EXPECT_EQ(sent.get("newpassword2").toString(), "new2");
  ASSERT_TRUE(answer("login/resetpwd", R"({"error":{"Msg":"验证码错误"}})"));
  EXPECT_TRUE(isOpen(FindPwdPanel::instance()));
  // A refused reset keeps the code, so the second tap needs no retyping.
  EXPECT_EQ(panel.codeInput()->text(), "123456");

  trigger(panel.resetButton());
  ASSERT_TRUE(answer("login/resetpwd", R"({"ok":1})"));
  EXPECT_EQ(notice(), "重置密码成功");
  EXPECT_FALSE(isOpen(FindPwdPanel::instance()));
  for (const auto& field : {panel.userNameInput(), panel.emailInput(), panel.codeInput(), panel.newPasswordInput(),
                            panel.confirmInput()})
    EXPECT_EQ(field->text(), "") << field->name();
  // The ordinary registration leaves the login panel closed; a reset ends with it open, ready for
  // the new password.
  EXPECT_TRUE(isOpen(LoginPanel::instance()));
}

}  // namespace
}  // namespace app::testing
