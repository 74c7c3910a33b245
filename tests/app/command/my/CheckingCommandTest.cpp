#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/command/general/GeneralFixture.h"
#include "app/core/AppConfig.h"
#include "app/event/UserInfoEvent.h"
#include "app/model/GameData.h"
#include "app/model/RoleVO.h"
#include "app/utils/LocalStoreManager.h"

namespace app::testing {
namespace {

class CheckingCommandTest : public GeneralFixture {
 protected:
  void check(const std::string& uid, const std::string& passkey) {
    dispatch(std::make_shared<UserInfoEvent>(UserInfoEvent::CHACKING_EVENT,
                                             Value::object({{"uid", uid}, {"passkey", passkey}})));
  }
  static Value savedCopy() {
    return LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN);
  }
};

TEST_F(CheckingCommandTest, SendsOnlyItsOwnPairAndTheDeviceToken) {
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
  answer(R"({"uid":5,"passkey":"p5new","username":"老司机","mobile":"13800000000"})");
  EXPECT_EQ(*store().uid(), "5");
  EXPECT_EQ(*store().passKey(), "p5new");
  ASSERT_TRUE(store().roleVO());
  EXPECT_EQ(*store().roleVO()->username, "老司机");
  const Value saved = savedCopy();
  EXPECT_EQ(saved.get("uid").asString(), "5");
  EXPECT_EQ(saved.get("passKey").asString(), "p5new");
  EXPECT_TRUE(saved.has("roleVO"));
}

TEST_F(CheckingCommandTest, ARefusalOrAnIncompleteReplyChangesNothing) {
  for (const char* reply : {R"({"error":{"Msg":"登录已过期"}})", R"({"uid":5})"}) {
    SCOPED_TRACE(reply);
    check("5", "p5");
    answer(reply);
    EXPECT_EQ(*store().uid(), "");
    EXPECT_EQ(*store().passKey(), "");
    EXPECT_EQ(store().roleVO(), nullptr);
    EXPECT_TRUE(savedCopy().isNull());
  }
}

}  // namespace
}  // namespace app::testing
