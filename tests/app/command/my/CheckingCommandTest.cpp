/*
 * Covers the check that asks the server whether a stored uid and pass key still hold. The first
 * tests look at the request and at what a reply does to the store, the local copy and the
 * credential store. The later ones begin with a saved session on the device and a logged-out
 * store, then save as a quit would. There the outcome of the check decides whether that save keeps
 * the old session, drops it or writes a newer one.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>

#include "app/command/my/SessionFixture.h"
#include "app/core/AppConfig.h"
#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/event/UserInfoEvent.h"
#include "app/model/GameData.h"
#include "app/model/RoleVO.h"
#include "app/utils/LocalStoreManager.h"

namespace app::testing {
namespace {

class CheckingCommandTest : public SessionFixture {
 protected:
  // Takes the pair as arguments instead of reading the store, so a test can ask about a session
  // the run does not hold.
  void check(const std::string& uid, const std::string& passkey) {
    dispatch(std::make_shared<UserInfoEvent>(UserInfoEvent::CHACKING_EVENT,
                                             Value::object({{"uid", uid}, {"passkey", passkey}})));
  }
};

TEST_F(CheckingCommandTest, SendsOnlyItsOwnPairAndTheDeviceToken) {
  // The store holds 42/k9 while the check asks about 5/p5. The body must show the second pair, so
  // the session of the store may not overwrite it.
  store().setUid(Value("42"));  // a member is logged in already
  store().setPassKey(Value("k9"));
  check("5", "p5");
  const Value body = lastBody();
  const auto keys = body.keys();
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
            (std::set<std::string>{"uid", "passkey", "androidtoken", "mod", "act"}));
  EXPECT_EQ(body.get("uid").asString(), "5");
  EXPECT_EQ(body.get("passkey").asString(), "p5");
  EXPECT_EQ(body.get("mod").asString(), "login");
  EXPECT_EQ(body.get("act").asString(), "checking");
}

TEST_F(CheckingCommandTest, AConfirmedLoginBecomesTheSessionAndIsSaved) {
  check("5", "p5");
  // The uid arrives as a number and is held as the text "5". The pass key differs from the one
  // sent, which proves that the server's value is stored and not the one asked about.
  answer(R"({"uid":5,"passkey":"p5new","username":"老司机","mobile":"13800000000"})");
  EXPECT_EQ(*store().uid(), "5");
  EXPECT_EQ(*store().passKey(), "p5new");
  ASSERT_TRUE(store().roleVO());
  EXPECT_EQ(*store().roleVO()->username, "老司机");
  const Value saved = savedCopy();
  EXPECT_EQ(saved.get("uid").asString(), "5");
  // The pass key goes to the credential store only; the local copy keeps the uid and the member
  // record.
  EXPECT_FALSE(saved.has("passKey"));
  EXPECT_TRUE(saved.has("roleVO"));
  EXPECT_EQ(credentials.secret(Data::kPassKeyCredential), std::optional<std::string>("p5new"));
  // A confirmed check is silent, unlike a login typed into the panel.
  EXPECT_EQ(notice(), "");
}

TEST_F(CheckingCommandTest, ARefusalOrAnIncompleteReplyChangesNothing) {
  struct Case {
    const char* reply;
    const char* notice;
  };
  // A reply needs both uid and pass key to count. With either one missing the general retry notice
  // appears, while an error reply shows its own `Msg`.
  const Case cases[] = {{R"({"error":{"Msg":"登录已过期"}})", "登录已过期"},
                        {R"({"uid":5})", "登录失败，请重试"},
                        {R"({"passkey":"p5"})", "登录失败，请重试"}};
  // Nothing is reset between the cases, as each must leave the store, the local copy and the
  // credential store as empty as it found them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    check("5", "p5");
    answer(c.reply);
    EXPECT_EQ(notice(), c.notice);
    EXPECT_EQ(*store().uid(), "");
    EXPECT_EQ(*store().passKey(), "");
    EXPECT_EQ(store().roleVO(), nullptr);
    EXPECT_TRUE(savedCopy().isNull());
    EXPECT_FALSE(credentials.secret(Data::kPassKeyCredential));
  }
}

// The resume of a saved login on an online start: the store starts logged out, and the
// saved copy holds the session the check is asked about.
class SavedSessionTest : public CheckingCommandTest {
 protected:
  void SetUp() override {
    CheckingCommandTest::SetUp();
    // Here the pass key lies in the local copy itself, and the balance of 300 differs from the 120
    // set later, so the two can be told apart.
    LocalStoreManager::write(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN,
                             Value::object({{"uid", "42"},
                                            {"passKey", "k9"},
                                            {"roleVO", Value::object({{"username", "老司机"}})},
                                            {"myaccount", 300}}));
  }
  // The save a quit or a move to the back makes.
  static Value quitAndRead() {
    UIManager::getInstance().storeGameData();
    return savedCopy();
  }
};

// None of the four outcomes is a verdict on the session, so a save made while the store is logged
// out must not wipe the saved login.
TEST_F(SavedSessionTest, UntilTheServerAnswersEverySaveKeepsTheSavedSession) {
  enum class Outcome { NoAnswer, NetworkFailure, NotJson, NoPair };
  const std::pair<const char*, Outcome> cases[] = {{"no answer before the quit", Outcome::NoAnswer},
                                                   {"a network failure", Outcome::NetworkFailure},
                                                   {"a reply that is not JSON", Outcome::NotJson},
                                                   {"a reply without the pair", Outcome::NoPair}};
  for (const auto& [name, outcome] : cases) {
    SCOPED_TRACE(name);
    check("42", "k9");
    if (outcome == Outcome::NetworkFailure) {
      // The failure is reported for the latest request, the check just sent; the clock is then
      // moved on by 20 before anything is read.
      rt.http.fail(rt.http.last().id, {platform::runtime::HttpErrorKind::Io, 0, "connection reset", ""});
      rt.advance(20);
    }
    if (outcome == Outcome::NotJson) answer("<html>502 Bad Gateway</html>");
    if (outcome == Outcome::NoPair) answer(R"({"uid":42})");
    store().setMyaccount(Value(120));  // what this run learnt is saved with it
    // The second save works on what the first one wrote, so a session that survives only one save
    // would fail here.
    for (int save = 0; save < 2; ++save) {
      const Value saved = quitAndRead();
      EXPECT_EQ(saved.get("uid").toString(), "42");
      EXPECT_FALSE(saved.has("passKey"));
      // The plain copy no longer has the pass key, yet reading through `Data` still yields it, so
      // the next start can repeat the check.
      EXPECT_EQ(Data::readSavedCopy().get("passKey").toString(), "k9");
      EXPECT_EQ(saved.get("roleVO").get("username").toString(), "老司机");
      EXPECT_EQ(saved.get("myaccount").toNumber(), 120);
    }
    EXPECT_EQ(*store().uid(), "") << "the run itself stays logged out";
  }
}

TEST_F(SavedSessionTest, AnErrorReplyToTheCheckEndsTheSavedSession) {
  check("42", "k9");
  // Unlike the outcomes above, an error reply is the server's refusal: the next save writes an
  // empty uid and no member record.
  answer(R"({"error":{"Msg":"登录已过期","debug":"needlogin"}})");
  const Value saved = quitAndRead();
  EXPECT_EQ(saved.get("uid").toString(), "");
  EXPECT_TRUE(Data::readSavedCopy().get("passKey").isNullish());
  EXPECT_TRUE(saved.get("roleVO").isNullish());
  EXPECT_FALSE(credentials.secret(Data::kPassKeyCredential));
  EXPECT_TRUE(Data::getInstance().savedSessionEnded());
}

TEST_F(SavedSessionTest, ASessionTheStoreHoldsIsSavedAsItIs) {
  check("42", "k9");
  store().setUid(Value("7"));  // logged in as someone else in this run
  store().setPassKey(Value("p7"));
  const Value saved = quitAndRead();
  EXPECT_EQ(saved.get("uid").toString(), "7");
  EXPECT_EQ(credentials.secret(Data::kPassKeyCredential), std::optional<std::string>("p7"));
  // The saved member record belongs to 42 and must not be written beside uid 7.
  EXPECT_TRUE(saved.get("roleVO").isNullish());
}

}  // namespace
}  // namespace app::testing
