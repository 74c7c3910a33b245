/*
 * Follows a login from the request to everything that depends on it: the session in the store, the
 * saved copy, the credential store, the login panel and a member action that was refused earlier.
 * The usual path is a refused request, which is remembered and opens the panel, then a login whose
 * reply closes the panel and repeats that request once. Other tests cover a login without a
 * `back`, a panel already on top, a layer that will not give way and a device that cannot keep the
 * pass key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/command/my/LoginCommand.h"
#include "app/command/my/SessionFixture.h"
#include "app/core/IMainUI.h"
#include "app/core/UIManager.h"
#include "app/expand/Alert.h"
#include "app/expand/BasePanel.h"
#include "app/model/RoleVO.h"
#include "app/model/general/KStaticVO.h"
#include "platform/display/Sprite.h"

namespace app::testing {
namespace {

class LoginCommandTest : public SessionFixture {};

TEST_F(LoginCommandTest, SendsTheDeviceTokenAndKeepsNoPasswordAfterTheSend) {
  login("老司机", "secret-pw");
  const Value body = lastBody();
  EXPECT_EQ(body.get("act").asString(), "logging");
  EXPECT_EQ(body.get("username").asString(), "老司机");
  EXPECT_EQ(body.get("password").asString(), "secret-pw");
  EXPECT_TRUE(body.has("androidtoken"));
  EXPECT_FALSE(body.has("back"));  // callbacks stay on the device
  // The service holds on to the data of its last send. The callback has to stay there for the
  // reply, while the password is gone as soon as the request is out.
  const Value kept = Service::getInstance(LoginCommand::ACTION).urlVariablesData();
  EXPECT_FALSE(kept.has("password"));
  EXPECT_TRUE(kept.get("back").isFunction());
  // None of the fixture's recorded lines may contain the typed password.
  for (const auto& l : lines) EXPECT_EQ(l.find("secret-pw"), std::string::npos) << l;
}

// Each case: a member action refused for want of a login waits, the login panel is open,
// and the member logs in.
TEST_F(LoginCommandTest, OnlyAReplyWithBothKeysLogsIn) {
  struct Case {
    const char* name;
    const char* reply;
    bool logsIn;
    const char* notice;
  };
  const Case cases[] = {
      // The member record would take a "PassKey" too; the copy must not.
      {"both keys", R"({"uid":5,"passkey":"p5","PassKey":"p5","username":"老司机"})", true, "登陆成功"},
      {"no pass key", R"({"uid":5,"username":"老司机"})", false, "登录失败，请重试"},
      {"no uid", R"({"passkey":"p5","username":"老司机"})", false, "登录失败，请重试"},
      {"an empty pass key", R"({"uid":5,"passkey":""})", false, "登录失败，请重试"},
      {"an error", R"({"error":{"Msg":"密码错误"}})", false, "密码错误"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A successful case leaves a session in three places: the store, the local copy and the
    // credential store. All three are emptied, or a later case that expects no login would find
    // the old one.
    Data::getInstance().initGameData();
    LocalStoreManager::remove(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN);
    credentials.secrets().clear();
    backs = 0;
    refuse();
    ASSERT_TRUE(loginPanelOpen());
    // Counted after the refusal, so one more means the repeat and an equal count means that
    // nothing was repeated.
    const std::size_t refusedSends = sent("delalbum");
    login();
    answer(c.reply);

    EXPECT_EQ(notice(), c.notice);
    if (c.logsIn) {
      EXPECT_EQ(*store().uid(), "5");
      EXPECT_EQ(*store().passKey(), "p5");
      ASSERT_TRUE(store().roleVO());
      EXPECT_EQ(*store().roleVO()->username, "老司机");
      const Value saved = savedCopy();
      EXPECT_EQ(saved.get("uid").toString(), "5");
      EXPECT_FALSE(saved.has("passKey"));
      // Searches the whole saved text for the quoted value, so the key is found under whatever
      // name it was saved, such as the `PassKey` field of the reply inside the member record.
      EXPECT_EQ(saved.stringify().find("\"p5\""), std::string::npos) << saved.stringify();
      EXPECT_EQ(saved.get("roleVO").get("username").toString(), "老司机");
      EXPECT_EQ(credentials.secret(Data::kPassKeyCredential), std::optional<std::string>("p5"));
      EXPECT_FALSE(loginPanelOpen());
      EXPECT_EQ(sent("delalbum"), refusedSends + 1);
      EXPECT_EQ(backs, 1);
    } else {
      EXPECT_EQ(*store().uid(), "");
      EXPECT_EQ(*store().passKey(), "");
      EXPECT_EQ(store().roleVO(), nullptr);
      EXPECT_TRUE(savedCopy().isNullish());
      EXPECT_FALSE(credentials.secret(Data::kPassKeyCredential));
      EXPECT_TRUE(loginPanelOpen());
      EXPECT_EQ(sent("delalbum"), refusedSends);
      // A failed login must not call `back` and leaves the panel open, so the member can try
      // again.
      EXPECT_EQ(backs, 0);
      // Still waiting for a login that works.
      EXPECT_EQ(GeneralModelLocator::getInstance().action, std::optional<std::string>("album/delalbum"));
    }
    // Failed cases leave the panel open. Hiding it here makes the check at the top of the next
    // case prove that the refusal opened it.
    LoginPanel::hid();
  }
}

TEST_F(LoginCommandTest, ARefusedActionIsSentOnceMoreAndNeverAgain) {
  for (const bool tablesLoaded : {false, true}) {
    SCOPED_TRACE(tablesLoaded ? "static tables loaded" : "static tables still missing");
    Data::getInstance().initGameData();
    if (tablesLoaded) store().setKStaticVO(std::make_shared<KStaticVO>());
    // Counted before the refusal, so the two further sends are the refused request and its repeat.
    const std::size_t before = sent("delalbum");
    auto command = refuse();
    login();
    answer(R"({"uid":5,"passkey":"p5"})");
    ASSERT_EQ(sent("delalbum"), before + 2);
    // The repeat keeps the original `albumid` of 7 but carries the session that the login has just
    // brought.
    const Value repeated = lastBody();
    EXPECT_EQ(repeated.get("albumid").toNumber(), 7);
    EXPECT_EQ(repeated.get("uid").asString(), "5");
    EXPECT_EQ(repeated.get("passkey").asString(), "p5");
    answer(R"({"ok":1})");
    // The same command object hears both answers: the refusal is the first result, the answer to
    // the repeat the second.
    ASSERT_EQ(command->results.size(), 2u);
    EXPECT_TRUE(command->results[1].ok);

    // Another login later in the run (the same member again, or someone else).
    login();
    // The remembered action was used up by the first login, so this one, even for another uid,
    // sends nothing and adds no result.
    answer(R"({"uid":6,"passkey":"p6"})");
    EXPECT_EQ(sent("delalbum"), before + 2);
    EXPECT_EQ(command->results.size(), 2u);
  }
}

// The main UI as the login sees it: which screens it was asked to show.
class ScreenRecorder : public platform::display::Sprite, public IMainUI {
 public:
  void showScreen(std::string_view id, const Value&) override { shown.emplace_back(id); }
  void setBottomBarVisible(bool) override {}
  BaseScreenNavigator* navigator() const override { return nullptr; }
  std::vector<std::string> shown;
};

TEST_F(LoginCommandTest, WithoutABackTheLoginOpensTheMyTab) {
  auto ui = std::make_shared<ScreenRecorder>();
  // The factory hands out the very object the test holds, so the screens asked for can be read
  // from it afterwards.
  UIManager::mainUIFactory = [ui] { return ui; };
  // The last argument leaves `back` out; with nobody to return to, the login itself chooses the
  // next screen.
  login("老司机", "secret-pw", false);
  answer(R"({"uid":5,"passkey":"p5"})");
  EXPECT_EQ(ui->shown, std::vector<std::string>{"MY_SCREEN"});
}

// A panel with a typed text and a password, as the password-change panel holds them.
class FormPanel : public BasePanel {
 public:
  std::string text = "typed";
  std::string password = "old-pw";
  int clears = 0;

 protected:
  // Typed text and password are emptied by separate methods, so a test can see which of them a
  // closing called. The counter shows a call even when the text was empty already.
  void clear() override {
    ++clears;
    text.clear();
  }
  void clearSecrets() override { password.clear(); }
};

TEST_F(LoginCommandTest, TheLoginPanelTakesThePlaceOfThePanelWhoseRequestWasRefused) {
  auto form = std::make_shared<FormPanel>();
  UIManager::getInstance().topPopUp(form);
  ASSERT_TRUE(GamePopUpManager::isPopUp(form.get()));
  // The refusal opens the login panel, which takes the form off the layer. The form keeps its
  // typed text for a later return but loses its password.
  refuse("login/editpwd");
  EXPECT_FALSE(GamePopUpManager::isPopUp(form.get()));
  EXPECT_EQ(form->text, "typed");  // closed as the back key closes it
  EXPECT_EQ(form->clears, 0);
  EXPECT_EQ(form->password, "");
  EXPECT_TRUE(loginPanelOpen());
}

TEST_F(LoginCommandTest, ALayerThatStillRefusesShowsWhyAndTheActionWaits) {
  auto form = std::make_shared<FormPanel>();
  UIManager::getInstance().topPopUp(form);
  // Something answers the panel's closing by opening a message at once.
  const auto& top = UIManager::getInstance().topPopUpContentManager();
  // Runs when the layer closes its content and puts a message there before the login panel can
  // take the place. The condition opens no second message while one is already up.
  auto reopen = top->addEventListener(platform::display::Event::CLOSE, [](platform::display::Event&) {
    if (!Alert::instance() || !GamePopUpManager::isPopUp(Alert::instance().get())) Alert::show("已保存");
  });
  refuse();
  // The listener has to go before the message is closed further down, since that closing would
  // otherwise open another one.
  reopen.reset();
  EXPECT_FALSE(loginPanelOpen());
  // The member is told why no login panel came up, and the refused action stays remembered.
  EXPECT_EQ(notice(), MyModelLocator::kLoginPanelRefused);
  EXPECT_EQ(GeneralModelLocator::getInstance().action, std::optional<std::string>("album/delalbum"));

  // Once the member gets to the login, the action goes out after all.
  Alert::instance()->dispatchEventWith(platform::display::Event::CLOSE);
  // The panel is opened directly and not by another refusal, so the action repeated below is the
  // one remembered from before.
  MyModelLocator::showLoginPanel();
  ASSERT_TRUE(loginPanelOpen());
  // Only the repeat is still to come at this point, hence one more and not two.
  const std::size_t before = sent("delalbum");
  login();
  answer(R"({"uid":5,"passkey":"p5"})");
  EXPECT_EQ(sent("delalbum"), before + 1);
}

TEST_F(LoginCommandTest, WithoutAKeepingCredentialStoreTheSessionLastsForTheRunOnly) {
  struct Case {
    const char* name;
    bool withStore;
  };
  for (const Case c : {Case{"no credential store", false}, Case{"a refusing credential store", true}}) {
    SCOPED_TRACE(c.name);
    // The first case has no store at all, the second has one that is locked; both must end in the
    // same way.
    rt.runtime().credentials = c.withStore ? &credentials : nullptr;
    credentials.locked = c.withStore;
    login();
    answer(R"({"uid":5,"passkey":"p5","username":"老司机"})");
    // Failing to keep the pass key does not fail the login: the member sees the usual notice, and
    // only the log tells of it.
    EXPECT_EQ(notice(), "登陆成功");
    const Value saved = savedCopy();
    EXPECT_EQ(saved.get("uid").toString(), "5");
    EXPECT_FALSE(saved.has("passKey"));
    EXPECT_TRUE(logged("did not keep the pass key"));
    // Requests of this run carry the session.
    refuse("album/index");
    EXPECT_EQ(lastBody().get("passkey").asString(), "p5");

    nextRun();
    rt.runtime().credentials = c.withStore ? &credentials : nullptr;
    // The saved copy still names uid 5 but no pass key can be found for it, so the start must send
    // no check. The count is taken right before to show that.
    const std::size_t checks = sent("checking");
    MyModelLocator::getInstance().login();
    EXPECT_EQ(sent("checking"), checks) << "the next start finds no session";
  }
  credentials.locked = false;
}

}  // namespace
}  // namespace app::testing
