/*
 * Covers the login panel: its ordinary login, the quick login through a web page, and the buttons
 * that lead to other panels. An ordinary login hands the typed texts to a command together with a
 * callback that closes the panel. A quick login closes the panel at once, opens the web page and
 * watches the addresses it moves to, until one is accepted by readBackAddress() and a
 * "login/checking" request goes out. The panel is one kept instance, so whenever it closes its
 * fields must be emptied, or the next showing would still hold the texts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/FormTableSprit.h"
#include "app/expand/TopHeader.h"
#include "app/module/my/AccountPanelFixture.h"
#include "app/module/my/FindPwdPanel.h"
#include "app/module/my/KRegisterScreen.h"
#include "app/module/my/LoginPanel.h"
#include "app/module/my/RegisterScreen.h"
#include "app/net/ServiceList.h"

namespace app::testing {
namespace {

using platform::testing::FakeWebView;

class LoginPanelTest : public AccountPanelFixture {
 protected:
  // Needs an earlier show(): until then instance() is null.
  LoginPanel& panel() { return *LoginPanel::instance(); }
  void openFilled() {
    ASSERT_TRUE(LoginPanel::show());
    settle(100);
    // Both fields are filled so that fieldsEmpty() afterwards proves they were cleared.
    panel().userNameInput()->setText("老司机");
    panel().passwordInput()->setText("s3cret");
  }
  bool fieldsEmpty() { return panel().userNameInput()->text().empty() && panel().passwordInput()->text().empty(); }
  // Looks up the last web view at each call, so the result can change once another page is opened.
  FakeWebView& view() { return *rt->webViews.last(); }
};

TEST_F(LoginPanelTest, TakesTheBackAddressOnlyFromTheClubServerWithBothParameters) {
  // Sets the address the cases are measured against: scheme https, host club.example.cn and the
  // default port.
  rt->runtime().settings.server = "https://club.example.cn/";
  using Login = LoginPanel::QuickLogin;
  struct Case {
    const char* what;
    const char* location;
    // No value means the address is not taken as a login.
    std::optional<Login> login;
  };
  // Scheme, host and port must all match, and both parameters must be real, non-empty query
  // parameters. The query is split before it is decoded: "next=kavloAppsid%3Dk9%26uid%3D42" stays
  // a single parameter, while "a%2Bb%3D%3D" becomes "a+b==" and "%34%32" becomes "42". Text before
  // an "@" is a user name, so the host there is the part after it.
  const Case cases[] = {
      {"the club's back address", "https://club.example.cn/back.php?kavloAppsid=k9&uid=42", Login{"k9", "42"}},
      {"parameters in any order, host in any case", "https://CLUB.example.cn/?uid=42&x=1&kavloAppsid=k9",
       Login{"k9", "42"}},
      {"percent-encoded values", "https://club.example.cn/?kavloAppsid=a%2Bb%3D%3D&uid=%34%32", Login{"a+b==", "42"}},
      {"a foreign host", "https://evil.example/?kavloAppsid=k9&uid=42", std::nullopt},
      {"a host that only starts like the club's", "https://club.example.cn.evil.example/?kavloAppsid=k9&uid=42",
       std::nullopt},
      {"the club's name as a user of another host", "https://club.example.cn@evil.example/?kavloAppsid=k9&uid=42",
       std::nullopt},
      {"another scheme", "http://club.example.cn/?kavloAppsid=k9&uid=42", std::nullopt},
      {"another port", "https://club.example.cn:8443/?kavloAppsid=k9&uid=42", std::nullopt},
      {"the key inside another parameter's value", "https://club.example.cn/?next=kavloAppsid%3Dk9%26uid%3D42",
       std::nullopt},
      {"the key glued to another parameter", "https://club.example.cn/?next=xkavloAppsid=k9&uid=42", std::nullopt},
      {"the key in the path", "https://club.example.cn/kavloAppsid=k9&uid=42", std::nullopt},
      {"the key in the fragment", "https://club.example.cn/p#kavloAppsid=k9&uid=42", std::nullopt},
      {"a missing uid", "https://club.example.cn/?kavloAppsid=k9", std::nullopt},
      {"an empty uid", "https://club.example.cn/?kavloAppsid=k9&uid=", std::nullopt},
      {"an empty pass key", "https://club.example.cn/?kavloAppsid=&uid=42", std::nullopt},
      {"no address at all", "kavloAppsid=k9&uid=42", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(LoginPanel::readBackAddress(c.location), c.login) << c.what;
}

TEST_F(LoginPanelTest, QuickLoginChecksTheClubsBackAddressAndLeavesEveryOtherPageOnShow) {
  openFilled();
  trigger(panel().sinaButton());
  // The panel closes as soon as the web page opens, before anything is known about the login.
  EXPECT_FALSE(isOpen(LoginPanel::instance()));
  EXPECT_TRUE(fieldsEmpty());
  ASSERT_EQ(view().loads(), (std::vector<std::string>{ServiceList::SERVER_IP() + "plugin.php?id=morquin:l&fh=" +
                                                      std::string(LoginPanel::kFormHash) + "&m=_login._weibo"}));
  view().finishLoad();
  settle(500);
  const std::string club = ServiceList::SERVER_IP();
  // Each address misses one condition: the first has both parameters on a foreign host, the second
  // hides them in another parameter's value, the third lacks the uid. The page stays and no
  // request goes out.
  for (const std::string& other : {std::string("https://evil.example/cb?kavloAppsid=k9&uid=42"),
                                   club + "cb?next=kavloAppsid%3Dk9%26uid%3D42", club + "cb?kavloAppsid=k9"}) {
    ASSERT_TRUE(view().navigate(other)) << other;
    EXPECT_FALSE(view().isDisposed()) << other;
    EXPECT_EQ(sentCount("login/checking"), 0) << other;
  }
  // Taken before the page moves on, so the check below looks at this very page and not at whatever
  // view() would name by then.
  auto* page = &view();
  ASSERT_TRUE(page->navigate(club + "cb?kavloAppsid=k%2B9&uid=42"));
  EXPECT_TRUE(page->isDisposed()) << "the web page goes";
  ASSERT_EQ(sentCount("login/checking"), 1);
  const Value check = lastSent("login/checking");
  // The address carried "k%2B9"; the request must hold the decoded key.
  EXPECT_EQ(check.get("passkey").toString(), "k+9");
  EXPECT_EQ(check.get("uid").toString(), "42");
  // Time for a panel that would reopen late to show itself.
  settle(500);
  EXPECT_FALSE(isOpen(LoginPanel::instance())) << "the login panel does not come back";
}

TEST_F(LoginPanelTest, EachButtonLeadsWhereItsLabelSaysAndEmptiesTheFieldsOnTheWay) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<platform::controls::Button>(LoginPanel&)> button;
    // Runs after the login panel has closed; it checks what the button opened and then dismisses
    // it, so that the next case can start from the login panel.
    std::function<void()> check;
  };
  const Case cases[] = {
      {"找回密码", [](LoginPanel& p) { return p.findPwdButton(); },
       [] {
         ASSERT_TRUE(isOpen(FindPwdPanel::instance()));
         FindPwdPanel::instance()->defaultBtnFunction();
       }},
      {"普通会员注册", [](LoginPanel& p) { return p.registerButton(); },
       [] {
         ASSERT_TRUE(isOpen(RegisterScreen::instance()));
         RegisterScreen::instance()->defaultBtnFunction();
       }},
      {"新车主注册", [](LoginPanel& p) { return p.kRegisterButton(); },
       [] {
         ASSERT_TRUE(isOpen(KRegisterScreen::instance()));
         KRegisterScreen::instance()->defaultBtnFunction();
       }},
      {"taobao", [](LoginPanel& p) { return p.taobaoButton(); },
       [this] {
         ASSERT_FALSE(view().loads().empty());
         EXPECT_EQ(view().loads().back(), ServiceList::quickLoginUrl(LoginPanel::kFormHash, "&m=_login._taobao"));
         // The web page is hidden and given time to go before the next case opens the login panel.
         WebPageManager::getInstance().hidePanel();
         settle(500);
       }},
      {"close", [](LoginPanel& p) { return p.closeButton(); }, [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    openFilled();
    trigger(c.button(panel()));
    settle(100);
    EXPECT_FALSE(isOpen(LoginPanel::instance()));
    EXPECT_TRUE(fieldsEmpty());
    c.check();
    settle(100);
  }
  // Over all the cases, no button but the login button may start a login, even though both fields
  // were filled each time.
  EXPECT_TRUE(HeardLoginCommand::heard.empty());
  EXPECT_EQ(sentCount("login/checking"), 0);
}

TEST_F(LoginPanelTest, LoginSendsTheTextsAsTypedAndStaysOpenUntilTheReplyCloses) {
  openFilled();
  // The spaces around the name must arrive unchanged: nothing is trimmed on the device.
  panel().userNameInput()->setText(" 老司机 ");
  trigger(panel().loginButton());
  ASSERT_EQ(HeardLoginCommand::heard.size(), 1u);
  const Value sent = HeardLoginCommand::heard[0];
  EXPECT_EQ(sent.get("username").toString(), " 老司机 ");
  EXPECT_EQ(sent.get("password").toString(), "s3cret");
  EXPECT_TRUE(isOpen(LoginPanel::instance()));
  // The panel hands its own closing along as "back". Whoever handles the login calls it, so until
  // then the panel stays open with its texts.
  ASSERT_TRUE(sent.get("back").isFunction());
  sent.get("back").call();
  settle(100);
  EXPECT_FALSE(isOpen(LoginPanel::instance()));
  EXPECT_TRUE(fieldsEmpty());

  // Empty texts go as they are: only the server judges them.
  ASSERT_TRUE(LoginPanel::show());
  // Nothing is typed after this second show, so the empty texts also confirm that the closing
  // before it cleared the fields.
  trigger(panel().loginButton());
  ASSERT_EQ(HeardLoginCommand::heard.size(), 2u);
  EXPECT_EQ(HeardLoginCommand::heard[1].get("username").toString(), "");
  EXPECT_EQ(HeardLoginCommand::heard[1].get("password").toString(), "");
}

TEST_F(LoginPanelTest, OneKeptPanelLaidOutUnderItsHeader) {
  LoginPanel::hid();  // before any show: nothing to close
  EXPECT_EQ(LoginPanel::instance(), nullptr);
  ASSERT_TRUE(LoginPanel::show());
  const auto first = LoginPanel::instance();
  // A second show with another title neither creates a new panel nor renames the header, which
  // still reads "登录" below.
  ASSERT_TRUE(LoginPanel::show("另一个标题"));
  settle(100);
  EXPECT_EQ(LoginPanel::instance(), first);
  ASSERT_TRUE(panel().header());
  EXPECT_EQ(panel().header()->title(), "登录");
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  EXPECT_DOUBLE_EQ(panel().scroller()->y(), BasePanel::kHeaderHeight);
  // The scrolling area starts right under the header and is 230 shorter than the view port,
  // whatever the device's height.
  EXPECT_DOUBLE_EQ(panel().scroller()->height(), viewPort.height - 230);
  EXPECT_DOUBLE_EQ(panel().taobaoButton()->x() - panel().sinaButton()->x(), LoginPanel::kQuickLoginStep);
  EXPECT_DOUBLE_EQ(panel().findPwdButton()->width(), viewPort.width - 20 - 40);
  // From top to bottom come the form, the login button below its lower edge, and the register
  // button further down than the quick login buttons.
  EXPECT_GT(panel().loginButton()->y(), panel().formTable()->y() + panel().formTable()->height());
  EXPECT_GT(panel().registerButton()->y(), panel().sinaButton()->y());
  EXPECT_TRUE(panel().passwordInput()->displayAsPassword());
}

}  // namespace
}  // namespace app::testing
