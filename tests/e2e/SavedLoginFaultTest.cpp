#include <gtest/gtest.h>

#include "e2e/FaultWalk.h"

namespace e2e::faults {
namespace {

TEST_F(FaultWalk, ASavedLoginOutlivesEveryCheckThatDoesNotSucceed) {
  struct Case {
    const char* name;
    nlohmann::json fault;
  };
  const Case cases[] = {
      {"check-dropped", {{"action", "login/checking"}, {"drop", true}}},
      {"check-not-json", {{"action", "login/checking"}, {"html", true}}},
      {"check-never-answered", {{"action", "login/checking"}, {"delayMs", 600000}}},
      {"news-index-fails", {{"action", "news/index"}, {"drop", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(server->control({{"reset", true}}));
    ASSERT_TRUE(server->control(c.fault));
    Device phone(std::string("saved-login-") + c.name);
    seedUsedPhone(phone);
    const Measured m = runMeasured(phone, walk(phone), server->baseUrl());
    report(std::string("saved login, ") + c.name, m);
    expectWalkSurvived(phone, m);
    const Value kept = storedLogin(phone);
    EXPECT_EQ(kept.get("uid").toString(), "10001") << phone.log();
    // The pass key goes to the credential store, never back into the copy.
    EXPECT_FALSE(kept.has("passKey")) << phone.log();
    EXPECT_EQ(kept.get("roleVO").get("username").toString(), "kavlo_demo");
  }

  // The server's own answer does end it: the demo server refuses a pass key it never gave.
  ASSERT_TRUE(server->control({{"reset", true}}));
  Device phone("saved-login-refused");
  seedUsedPhone(phone);
  const Measured m = runMeasured(phone, walk(phone), server->baseUrl());
  expectWalkSurvived(phone, m);
  ASSERT_FALSE(bodiesOf(*server, "login", "checking").empty());
  EXPECT_EQ(storedLogin(phone).get("uid").toString(), "") << phone.log();
}

}  // namespace
}  // namespace e2e::faults
