/*
 * Runs four account panels through four ways of closing and checks which typed texts survive,
 * sixteen combinations in one test. Each panel is described by a set of closures, so a single loop
 * can open it, fill it, close it and read it again. The panels are singletons, so what one round
 * leaves behind is what the next round meets. A round therefore ends with its panel closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/module/my/AccountPanelFixture.h"
#include "app/module/my/FindPwdPanel.h"
#include "app/module/my/KRegisterScreen.h"
#include "app/module/my/LoginPanel.h"
#include "app/module/my/RegisterScreen.h"

namespace app::testing {
namespace {

using Input = std::shared_ptr<platform::controls::TextInput>;

// Every panel of the account forms, each closed every way a member can close it:
// no typed password waits in a closed panel. The other texts follow their panel's
// own rule (kept by the back key and the overlay).
class PasswordFieldsTest : public AccountPanelFixture {
 protected:
  // Holds closures and not inputs, because the list is built before any panel has been shown. Each
  // call goes through instance(), so open has to run before the others.
  struct Panel {
    const char* name;
    std::function<std::shared_ptr<BasePanel>()> open;
    std::function<std::vector<Input>()> passwords;
    std::function<Input()> other;  // a text the back key and the overlay keep
    std::function<void()> fillRest;
    std::function<void()> succeed;
  };

  // A new panel form needs one entry here and is then covered by every way of closing. An empty
  // fillRest means that the test types nothing beyond the passwords and the one other text.
  std::vector<Panel> panels() {
    return {
        {"login",
         [] {
           LoginPanel::show();
           return std::static_pointer_cast<BasePanel>(LoginPanel::instance());
         },
         [] { return std::vector<Input>{LoginPanel::instance()->passwordInput()}; },
         [] { return LoginPanel::instance()->userNameInput(); }, [] {},
         [] {
           trigger(LoginPanel::instance()->loginButton());
           // Login succeeds without an HTTP reply: the fixture has caught the login command, and
           // calling the "back" callback of the latest one reports success to the panel.
           HeardLoginCommand::heard.back().get("back").call();
         }},
        {"ordinary registration",
         [] {
           RegisterScreen::show("", "", 0, "", "", RegisterScreen::Flags{"提交注册"});
           return std::static_pointer_cast<BasePanel>(RegisterScreen::instance());
         },
         [] {
           return std::vector<Input>{RegisterScreen::instance()->passwordInput(),
                                     RegisterScreen::instance()->confirmInput()};
         },
         [] { return RegisterScreen::instance()->userNameInput(); }, [] {},
         [this] {
           // The terms are ticked as part of the submission, so the other three ways of closing
           // run with the box untouched by this round.
           RegisterScreen::instance()->termsCheck()->setIsSelected(true);
           trigger(RegisterScreen::instance()->submitButton());
           answer("login/register", R"({"ok":1})");
         }},
        {"new-car registration",
         [] {
           KRegisterScreen::show("", "", 0, "", "", KRegisterScreen::Flags{"提交注册"});
           return std::static_pointer_cast<BasePanel>(KRegisterScreen::instance());
         },
         [] {
           return std::vector<Input>{KRegisterScreen::instance()->passwordInput(),
                                     KRegisterScreen::instance()->confirmInput()};
         },
         [] { return KRegisterScreen::instance()->userNameInput(); },
         [] {
           const auto& p = KRegisterScreen::instance();
           // The placeholder text just makes the three extra fields non-empty before the
           // submission.
           for (const auto& field : {p->mobileInput(), p->codeInput(), p->emailInput()}) field->setText("x");
         },
         [this] {
           trigger(KRegisterScreen::instance()->submitButton());
           answer("login/carreg", R"({"ok":1})");
         }},
        {"recovery",
         [] {
           FindPwdPanel::show();
           return std::static_pointer_cast<BasePanel>(FindPwdPanel::instance());
         },
         [] {
           return std::vector<Input>{FindPwdPanel::instance()->newPasswordInput(),
                                     FindPwdPanel::instance()->confirmInput()};
         },
         [] { return FindPwdPanel::instance()->userNameInput(); }, [] {},
         [this] {
           trigger(FindPwdPanel::instance()->resetButton());
           answer("login/resetpwd", R"({"ok":1})");
           LoginPanel::hid();  // the reset opens the login panel
         }},
    };
  }
};

TEST_F(PasswordFieldsTest, EveryCloseEmptiesThePasswordsOfEveryPanel) {
  enum class Close { Button, BackKey, Overlay, Success };
  const std::pair<const char*, Close> closes[] = {
      {"close button", Close::Button}, {"back key", Close::BackKey}, {"overlay tap", Close::Overlay},
      {"success", Close::Success}};
  for (const auto& panel : panels()) {
    for (const auto& [how, close] : closes) {
      SCOPED_TRACE(std::string(panel.name) + ", " + how);
      // Keeps the panel alive after it closes, so that isOpen() can still be asked about it.
      const auto shown = panel.open();
      settle(100);
      ASSERT_TRUE(isOpen(shown));
      panel.other()->setText("会员");
      // Filled with real text so that an empty field afterwards proves clearing. Password and
      // confirmation get the same value, so they match on submission.
      for (const auto& field : panel.passwords()) field->setText("s3cret");
      panel.fillRest();
      switch (close) {
        case Close::Button: trigger(shown->closeButton()); break;
        case Close::BackKey: backKey(); break;
        case Close::Overlay: tapOverlay(); break;
        // This path has to go through the panel's own request and reply; closing the panel
        // directly would not exercise the success handling.
        case Close::Success: panel.succeed(); break;
      }
      settle(100);
      EXPECT_FALSE(isOpen(shown));
      // Read after the close and through instance() again, so it is the fields of the current
      // singleton that have to be empty.
      for (const auto& field : panel.passwords()) EXPECT_EQ(field->text(), "") << field->name();
      // Nothing is asserted about the other text after the close button or a success; those two
      // may keep or clear it.
      if (close == Close::BackKey || close == Close::Overlay) {
        EXPECT_EQ(panel.other()->text(), "会员");
      }
      settle(3000);
    }
  }
}

}  // namespace
}  // namespace app::testing
