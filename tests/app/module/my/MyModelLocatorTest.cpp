/*
 * Checks that the locator is a singleton and that login() tries to resume a saved session once per
 * run. The tests write a saved copy, call login() and inspect the requests that went out.
 * isFirstLogin starts false and turns true at the first attempt, even when no check was sent, and
 * from then on login() does nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/command/my/SessionFixture.h"
#include "app/core/AppConfig.h"
#include "app/module/my/MyModelLocator.h"
#include "app/utils/LocalStoreManager.h"

namespace app::testing {
namespace {

class MyModelLocatorTest : public SessionFixture {
 protected:
  // Must run before the login() call it is meant for, which looks for the copy under these same
  // four keys.
  static void save(const Value& copy) {
    LocalStoreManager::write(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN, copy);
  }
};

TEST_F(MyModelLocatorTest, IsOneInstance) {
  auto& first = MyModelLocator::getInstance();
  EXPECT_FALSE(first.isFirstLogin);
  try {
    // The instance already exists through getInstance() above, so this constructor has to throw;
    // reaching the next line is the failure.
    MyModelLocator second;
    ADD_FAILURE() << "a second locator was made";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Singleton class");
  }
  EXPECT_EQ(&MyModelLocator::getInstance(), &first);
}

TEST_F(MyModelLocatorTest, ChecksTheSavedLoginOnceWithWhatTheCopyHolds) {
  save(Value::object({{"uid", "42"}, {"passKey", "k9"}, {"myaccount", 300}}));
  MyModelLocator::getInstance().login();
  ASSERT_EQ(sentCount(), 1u);
  const Value body = lastBody();
  EXPECT_EQ(body.get("act").asString(), "checking");
  EXPECT_EQ(body.get("uid").asString(), "42");
  EXPECT_EQ(body.get("passkey").asString(), "k9");
  // Only the session goes out; other fields of the copy stay behind.
  EXPECT_FALSE(body.has("myaccount"));

  MyModelLocator::getInstance().login();
  EXPECT_EQ(sentCount(), 1u);
}

TEST_F(MyModelLocatorTest, ThePassKeyComesBackFromTheCredentialStore) {
  save(Value::object({{"uid", "42"}, {"myaccount", 300}}));
  // The copy above has no passKey, so the k9 in the request can only come from here.
  credentials.secrets()[std::string(Data::kPassKeyCredential)] = "k9";
  MyModelLocator::getInstance().login();
  ASSERT_EQ(sentCount(), 1u);
  EXPECT_EQ(lastBody().get("uid").asString(), "42");
  EXPECT_EQ(lastBody().get("passkey").asString(), "k9");
}

TEST_F(MyModelLocatorTest, ACopyWithoutASessionSendsNoCheck) {
  struct Case {
    const char* name;
    Value copy;
  };
  const Case cases[] = {
      {"a run in which nobody logged in", store().toValue()},
      {"a uid alone", Value::object({{"uid", "42"}})},
      {"a pass key alone", Value::object({{"passKey", "k9"}})},
      {"an empty uid", Value::object({{"uid", ""}, {"passKey", "k9"}})},
      {"neither field", Value::object({{"myaccount", 300}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MyModelLocator::getInstance().isFirstLogin = false;  // each case as a fresh run's resume
    save(c.copy);
    MyModelLocator::getInstance().login();
    EXPECT_EQ(sentCount(), 0u);
    EXPECT_TRUE(MyModelLocator::getInstance().isFirstLogin);  // tried once, for the whole run
  }
}

TEST_F(MyModelLocatorTest, NoCopyMeansNoCheckForTheWholeRun) {
  MyModelLocator::getInstance().login();
  // This copy is complete but comes too late, because the first call has already used up the run's
  // single attempt.
  save(Value::object({{"uid", "42"}, {"passKey", "k9"}}));
  MyModelLocator::getInstance().login();
  EXPECT_EQ(sentCount(), 0u);
  EXPECT_TRUE(MyModelLocator::getInstance().isFirstLogin);
}

}  // namespace
}  // namespace app::testing
