/*
 * Exercises the change-password panel from typing to the server's answer. A tap on the confirm
 * button compares the two new passwords and either shows a notice or sends a request; the reply
 * then closes the panel and opens the login panel, or leaves everything as typed. The tests share
 * one panel instance and a session in the store, so those that loop put back the state the
 * previous case changed. A request has to be sent before it can be answered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "MyPanelsFixture.h"
#include "app/module/my/ChangePasswordPanel.h"
#include "app/module/my/ChangePasswordPanelMediator.h"
#include "app/module/my/LoginPanel.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

constexpr const char* kAction = "login/editpwd";

class ChangePasswordPanelTest : public MyPanelsFixture {
 protected:
  // Opens the panel as the "my" tab does.
  ChangePasswordPanel& open() {
    // EXPECT is used because this helper returns a reference, and the ASSERT macros need a
    // function returning void. The flag's text becomes the label of the confirm button.
    EXPECT_TRUE(ChangePasswordPanel::show("", "", 0, "", "", ChangePasswordPanel::Flags{language("10000168")}));
    settle(100);
    return *ChangePasswordPanel::instance();
  }
  static void type(ChangePasswordPanel& panel, const std::string& old, const std::string& fresh,
                   const std::string& again) {
    panel.olderPassword()->setText(old);
    panel.newPassword()->setText(fresh);
    panel.newPasswordOk()->setText(again);
  }
  static bool empty(const ChangePasswordPanel& panel) {
    // True only if all three fields are empty, so one forgotten field is enough to fail a check.
    return panel.olderPassword()->text().empty() && panel.newPassword()->text().empty() &&
           panel.newPasswordOk()->text().empty();
  }
};

TEST_F(ChangePasswordPanelTest, TheConfirmSendsTheThreeFieldsOnlyWhenTheNewPasswordMatchesExactly) {
  struct Case {
    const char* name;
    const char* old;
    const char* fresh;
    const char* again;
    bool sent;
  };
  // The two new passwords are compared exactly, so "Secret9" and "secret9" differ. Two empty ones
  // are equal and are sent: the panel has no rule of its own about length.
  const Case cases[] = {
      {"matching", "old-pw1", "new-pw2", "new-pw2", true},
      {"differing", "old-pw1", "new-pw2", "new-pw3", false},
      {"differing in letter case only", "old-pw1", "Secret9", "secret9", false},
      {"both new fields empty", "old-pw1", "", "", true},
  };
  auto& panel = open();
  EXPECT_TRUE(panel.okbtn()->visible());
  EXPECT_EQ(panel.okbtn()->label(), language("10000168"));
  EXPECT_TRUE(panel.newPassword()->displayAsPassword());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Requests add up over the cases while the panel stays open, so each case looks at the growth
    // and not at the total.
    const auto before = sentOf(kAction).size();
    type(panel, c.old, c.fresh, c.again);
    tapOn(*panel.okbtn());
    const auto sent = sentOf(kAction);
    EXPECT_TRUE(isOpen(&panel));
    if (!c.sent) {
      // A mismatch stops on the device: a notice appears and the number of requests stays the
      // same.
      EXPECT_EQ(sent.size(), before);
      EXPECT_EQ(notice(), ChangePasswordPanelMediator::kMismatchNotice);
      continue;
    }
    ASSERT_EQ(sent.size(), before + 1);
    const Value& body = sent.back();
    const auto keys = body.keys();
    // The callback stays on the device; only the form and the session travel.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
              (std::set<std::string>{"oldpassword", "newpassword", "newpassword2", "mod", "act", "uid", "passkey"}));
    EXPECT_EQ(body.get("oldpassword").asString(), c.old);
    EXPECT_EQ(body.get("newpassword").asString(), c.fresh);
    EXPECT_EQ(body.get("newpassword2").asString(), c.again);
    EXPECT_EQ(body.get("uid").asString(), "42");
  }
}

TEST_F(ChangePasswordPanelTest, EachOpeningListensOnceSoOneTapSendsOneRequest) {
  auto& panel = open();
  // Closing and opening again would leave two listeners on the confirm button if closing did not
  // remove the first, and the single tap below would then send two requests.
  panel.closeButton()->dispatchEventWith(platform::display::Event::TRIGGERED);
  settle(100);
  open();
  type(panel, "a", "b", "b");
  tapOn(*panel.okbtn());
  EXPECT_EQ(sentOf(kAction).size(), 1u);
}

TEST_F(ChangePasswordPanelTest, ASuccessClosesThePanelEmptyAndOpensTheLoginPanel) {
  struct Case {
    const char* name;
    const char* reply;
    const char* uid;       // the session afterwards
    const char* passKey;
    const char* username;
  };
  // The session moves when the reply brings uid, pass key and user name together. A pass key alone
  // leaves "k9" in place, and an empty object still counts as a success.
  const Case cases[] = {
      {"a reply with a new session", R"({"return":"密码修改成功","uid":42,"passkey":"k-new","username":"老司机二"})",
       "42", "k-new", "老司机二"},
      {"a reply with the pass key alone", R"({"return":"密码修改成功","passkey":"k-new"})", "42", "k9", "老司机"},
      {"a reply without a message", R"({})", "42", "k9", "老司机"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case ends with the pass key "k-new", so the session is set anew before each case.
    logIn("42", "k9", "老司机");
    // The previous case left the login panel open; closed here, it can be found open below only if
    // this case opened it.
    LoginPanel::hid();
    settle(BottomTip::kStaySeconds * 1000 + 1000);  // the last case's notice is gone
    // Taken after logIn(), so that a difference found later comes from the password change and not
    // from the login.
    const std::string savedBefore = savedCopy().stringify();
    auto& panel = open();
    type(panel, "old-pw1", "new-pw2", "new-pw2");
    tapOn(*panel.okbtn());
    ASSERT_TRUE(answer(kAction, c.reply));

    // The expected notice follows from the reply itself: without a "return" text there is none,
    // hence the wait above for the older notice to go.
    EXPECT_EQ(notice(), Value::parse(c.reply).get("return").isString() ? "密码修改成功" : "");
    EXPECT_EQ(*store().uid(), c.uid);
    EXPECT_EQ(*store().passKey(), c.passKey);
    ASSERT_TRUE(store().roleVO());
    EXPECT_EQ(store().roleVO()->username.value_or(""), c.username);
    EXPECT_EQ(savedCopy().stringify(), savedBefore) << "the saved copy is not written";
    EXPECT_FALSE(isOpen(&panel));
    EXPECT_TRUE(empty(panel));
    EXPECT_TRUE(isOpen(LoginPanel::instance().get()));
  }
}

TEST_F(ChangePasswordPanelTest, ARefusalKeepsThePanelOpenWithWhatWasTyped) {
  auto& panel = open();
  type(panel, "wrong-pw", "new-pw2", "new-pw2");
  tapOn(*panel.okbtn());
  // An "error" object marks the refusal. The fields keep their texts so that the member can
  // correct them, and neither the session nor the login panel is touched.
  ASSERT_TRUE(answer(kAction, R"({"error":{"Msg":"旧密码不正确"}})"));
  EXPECT_TRUE(isOpen(&panel));
  EXPECT_EQ(panel.olderPassword()->text(), "wrong-pw");
  EXPECT_EQ(panel.newPasswordOk()->text(), "new-pw2");
  EXPECT_EQ(*store().passKey(), "k9");
  EXPECT_FALSE(isOpen(LoginPanel::instance().get()));
}

TEST_F(ChangePasswordPanelTest, ThePasswordsAreEmptiedOnEveryWayThePanelCloses) {
  struct Case {
    const char* name;
    std::function<void(ChangePasswordPanel&)> close;
  };
  const Case cases[] = {
      {"the close button", [this](auto& panel) { tapOn(*panel.closeButton()); }},
      {"the back key", [this](auto&) { backKey(); }},
      {"a tap beside the panel", [this](auto&) { tapBeside(); }},
      {"a successful change",
       [this](auto& panel) {
         // The tap alone closes nothing; the panel goes when the reply arrives, so this way of
         // closing needs its answer as well.
         tapOn(*panel.okbtn());
         ASSERT_TRUE(answer(kAction, R"({"return":"密码修改成功"})"));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoginPanel::hid();
    settle(100);
    auto& panel = open();
    // The fields are filled before each closing, otherwise finding them empty afterwards would
    // prove nothing.
    type(panel, "old-pw1", "new-pw2", "new-pw2");
    c.close(panel);
    EXPECT_FALSE(isOpen(&panel));
    EXPECT_TRUE(empty(panel));
  }
}

}  // namespace
}  // namespace app::testing
