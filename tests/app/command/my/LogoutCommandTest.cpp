/*
 * Fills the store with a member's data, logs in and then checks what a logout removes and what it
 * leaves when the server refuses. A successful logout has to reach the store, the remembered
 * action, the credential store and the saved copy, and the next start must find nothing to resume.
 * The data goes in before the login, and the count of `back` calls is set to zero after it, so the
 * tests see the logout's own effect.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/command/my/SessionFixture.h"
#include "app/core/UIManager.h"
#include "app/model/RoleVO.h"

namespace app::testing {
namespace {

class LogoutCommandTest : public SessionFixture {
 protected:
  // A member logged in with the account, friends, albums and favourites fetched.
  void SetUp() override {
    SessionFixture::SetUp();
    // Replaces the whole game data, so it has to come before the login; done afterwards, it would
    // throw away the session the login stored.
    Data::getInstance().gameData = GameData::getInstanceByObject(Value::object({
        {"myaccount", 300},
        {"accountLogVO", Value::object({{"myaccount", 300}})},
        {"friendVector", Value::array({Value::object({{"uid", 8}})})},
        {"albumVector", Value::array({Value::object({{"albumid", 1}})})},
        {"albumPicVector", Value::array({Value::object({{"picid", 2}})})},
        {"hotthreadDetailVector", Value::array({Value::object({{"tid", 3}})})},
        {"mallProductVector", Value::array({Value::object({{"goods_id", 4}})})},
    }));
    login();
    answer(R"({"uid":5,"passkey":"p5","username":"老司机"})");
    // The login has called its own `back` once already.
    backs = 0;
  }
};

TEST_F(LogoutCommandTest, EndsTheSessionOnTheDeviceAndTheNextStartChecksNothing) {
  refuse();  // an action of this member waits for a login
  logout();
  // The logout request itself still carries the pass key; the session is dropped only once the
  // reply is there.
  EXPECT_EQ(lastBody().get("passkey").asString(), "p5");
  answer("{}");

  EXPECT_EQ(backs, 1);
  EXPECT_EQ(*store().uid(), "");
  EXPECT_EQ(*store().passKey(), "");
  EXPECT_EQ(store().roleVO(), nullptr);
  EXPECT_EQ(store().myaccount(), 0);
  EXPECT_EQ(store().accountLogVO(), nullptr);
  EXPECT_EQ(store().friendVector(), nullptr);
  EXPECT_EQ(store().albumVector(), nullptr);
  EXPECT_EQ(store().albumPicVector(), nullptr);
  EXPECT_EQ(store().hotthreadDetailVector(), nullptr);
  EXPECT_EQ(store().mallProductVector(), nullptr);
  // A remembered action of the old member must not be repeated when someone else logs in.
  EXPECT_EQ(GeneralModelLocator::getInstance().action, std::optional<std::string>(""));
  EXPECT_FALSE(credentials.secret(Data::kPassKeyCredential));
  // Written at once, and no later save of the run brings the session back.
  for (int save = 0; save < 2; ++save) {
    // The first pass reads what the logout wrote by itself, the second what the save at the end of
    // the first pass wrote.
    const Value saved = savedCopy();
    EXPECT_EQ(saved.get("uid").toString(), "");
    EXPECT_FALSE(saved.has("passKey"));
    EXPECT_TRUE(saved.get("roleVO").isNullish());
    EXPECT_EQ(saved.get("myaccount").toNumber(), 0);
    EXPECT_TRUE(saved.get("friendVector").isNullish());
    UIManager::getInstance().storeGameData();
  }
  // Requests after the logout go without it.
  refuse("album/index");
  // Without a session the uid is left out of the body altogether, while the pass key reads as
  // empty.
  EXPECT_FALSE(lastBody().has("uid"));
  EXPECT_EQ(lastBody().get("passkey").asString(), "");

  nextRun();
  const std::size_t checks = sent("checking");
  MyModelLocator::getInstance().login();
  // With no uid and no pass key left on the device, the start sends no check.
  EXPECT_EQ(sent("checking"), checks);
}

TEST_F(LogoutCommandTest, AFailedLogoutChangesNothing) {
  logout();
  // An error reply leaves the member logged in everywhere, with the balance of 300 intact, and
  // `back` is not called.
  answer(R"({"error":{"Msg":"网络繁忙"}})");
  EXPECT_EQ(backs, 0);
  EXPECT_EQ(*store().uid(), "5");
  ASSERT_TRUE(store().roleVO());
  EXPECT_EQ(store().myaccount(), 300);
  EXPECT_EQ(credentials.secret(Data::kPassKeyCredential), std::optional<std::string>("p5"));
  EXPECT_EQ(savedCopy().get("uid").toString(), "5");
}

}  // namespace
}  // namespace app::testing
