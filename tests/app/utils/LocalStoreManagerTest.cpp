#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/AppConfig.h"
#include "app/utils/LocalStoreManager.h"
#include "app/utils/Log.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/testing/TestRuntime.h"

namespace {

using app::AppConfig;
using app::LocalStoreManager;
using platform::runtime::Value;

constexpr std::string_view kFirstIn = "firstIn";

// The manager over the in-memory store of a test runtime, with its diagnostics lines captured.
class LocalStoreManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousSink_ = platform::runtime::setDiagnosticSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override { platform::runtime::setDiagnosticSink(previousSink_); }

  static bool write(std::string_view key, const Value& v) {
    return LocalStoreManager::write(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, key, v);
  }
  static Value read(std::string_view key) {
    return LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, key);
  }

  platform::testing::TestRuntime rt;
  std::vector<std::string> lines;

 private:
  platform::runtime::DiagnosticSink previousSink_;
};

TEST_F(LocalStoreManagerTest, AFreshStoreReadsNullAndAWriteReadsBack) {
  EXPECT_TRUE(read(kFirstIn).isNull());
  EXPECT_TRUE(write(kFirstIn, true));
  EXPECT_EQ(lines, std::vector<std::string>{"[LocalStoreManager] Value flushed to disk"});
  EXPECT_TRUE(read(kFirstIn).strictEquals(true));

  EXPECT_TRUE(write(AppConfig::LOGIN, Value::object({{"uid", "1"}})));
  EXPECT_TRUE(write(AppConfig::LOGIN, Value::object({{"uid", "2"}, {"roleVO", Value::object({{"name", "王"}})}})));
  EXPECT_EQ(read(AppConfig::LOGIN).stringify(), R"({"uid":"2","roleVO":{"name":"王"}})");

  // Levels never written give null, as does a store that was never written.
  EXPECT_TRUE(LocalStoreManager::read(AppConfig::POINT, "OTHER", AppConfig::MODULE, kFirstIn).isNull());
  EXPECT_TRUE(LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, "OTHER", kFirstIn).isNull());
  EXPECT_TRUE(LocalStoreManager::read("NOWHERE", AppConfig::UID, AppConfig::MODULE, kFirstIn).isNull());
}

TEST_F(LocalStoreManagerTest, TheFirstColonOfAStoreNameBecomesAnUnderscore) {
  EXPECT_EQ(LocalStoreManager::storeName("a:b:c"), "a_b:c");
  EXPECT_EQ(LocalStoreManager::storeName("POINT"), "POINT");
  ASSERT_TRUE(LocalStoreManager::write("club:data", "u", "m", "k", 5));
  EXPECT_EQ(rt.localStore.read({"club_data", "u", "m", "k"}).value_or(Value()).toNumber(), 5);
  EXPECT_EQ(rt.localStore.size("club:data"), 0u);
  EXPECT_EQ(LocalStoreManager::read("club:data", "u", "m", "k").toNumber(), 5);
  EXPECT_EQ(LocalStoreManager::read("club_data", "u", "m", "k").toNumber(), 5);

  // The deleting operations reach the same store, so a clear empties what was written.
  EXPECT_TRUE(LocalStoreManager::clearServer("club:data"));
  EXPECT_EQ(rt.localStore.size(), 0u);
}

TEST_F(LocalStoreManagerTest, RemoveDeletesOnlyTrueLikeValuesAndAnswersFalse) {
  struct Case {
    const char* name;
    Value value;
    bool deleted;
  };
  const std::vector<Case> cases = {
      {"false", false, false}, {"zero", 0, false},     {"empty text", "", false},
      {"null", Value::null(), false}, {"true", true, true}, {"text", "x", true},
      {"object", Value::object(), true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(write("k", c.value)) << c.name;
    EXPECT_FALSE(LocalStoreManager::remove(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, "k")) << c.name;
    EXPECT_EQ(rt.localStore.size(), c.deleted ? 0u : 1u) << c.name;
  }
  EXPECT_FALSE(LocalStoreManager::remove(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, "missing"));
  EXPECT_FALSE(LocalStoreManager::remove(AppConfig::POINT, "nobody", AppConfig::MODULE, "k"));
}

TEST_F(LocalStoreManagerTest, ClearingEmptiesItsScope) {
  const auto fill = [] {
    for (const char* uid : {"UID", "UID2"}) {
      for (const char* module : {"MODULE", "OTHER"}) ASSERT_TRUE(LocalStoreManager::write("POINT", uid, module, "k", 1));
    }
    ASSERT_TRUE(LocalStoreManager::write("KEEP", "UID", "MODULE", "k", 1));
  };
  fill();
  EXPECT_FALSE(LocalStoreManager::clearModule("POINT", "UID", "MODULE"));  // deleted, but nothing was left pending
  EXPECT_EQ(rt.localStore.size("POINT"), 3u);
  EXPECT_TRUE(LocalStoreManager::read("POINT", "UID", "OTHER", "k").toBoolean());
  EXPECT_FALSE(LocalStoreManager::clearUid("POINT", "UID"));
  EXPECT_EQ(rt.localStore.size("POINT"), 2u);
  EXPECT_TRUE(LocalStoreManager::read("POINT", "UID2", "MODULE", "k").toBoolean());

  // The "my" tab's clear action: the next start finds neither the first-start mark nor a saved session.
  fill();
  ASSERT_TRUE(write(kFirstIn, true));
  ASSERT_TRUE(write(AppConfig::LOGIN, Value::object({{"uid", "7"}})));
  EXPECT_TRUE(LocalStoreManager::clearServer(AppConfig::POINT));
  EXPECT_TRUE(read(kFirstIn).isNull());
  EXPECT_TRUE(read(AppConfig::LOGIN).isNull());
  EXPECT_EQ(rt.localStore.size(), 1u);  // the other store stays
}

TEST_F(LocalStoreManagerTest, AFailedWriteAnswersFalseAndKeepsTheStoredValue) {
  ASSERT_TRUE(write(AppConfig::LOGIN, "before"));
  lines.clear();
  rt.localStore.failWrites = true;
  EXPECT_FALSE(write(AppConfig::LOGIN, "after"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "[LocalStoreManager] Could not write the value to disk: POINT UID MODULE LOGIN disk full");
  EXPECT_FALSE(LocalStoreManager::clearServer(AppConfig::POINT));
  EXPECT_FALSE(LocalStoreManager::remove(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN));
  rt.localStore.failWrites = false;
  EXPECT_EQ(read(AppConfig::LOGIN).asString(), "before");
}

TEST_F(LocalStoreManagerTest, WithoutAStoreWritesFailAndReadsGiveNull) {
  platform::runtime::Runtime::current().localStore = nullptr;
  EXPECT_FALSE(write(kFirstIn, true));
  EXPECT_TRUE(read(kFirstIn).isNull());
  EXPECT_FALSE(LocalStoreManager::clearServer(AppConfig::POINT));
  EXPECT_FALSE(LocalStoreManager::remove(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, kFirstIn));
}

}  // namespace
