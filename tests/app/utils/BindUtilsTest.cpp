#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/model/GameData.h"
#include "app/model/news/NewsSimpleVO.h"
#include "app/utils/BindData.h"
#include "app/utils/BindUtils.h"

using app::BindData;
using app::BindUtils;
using app::GameData;
using app::NewsSimpleVO;
using app::VoList;
using platform::runtime::Value;

namespace {

// A fresh store and an empty class-level registry for each test.
class BindUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { BindUtils::allUnbind(); }
  void TearDown() override { BindUtils::allUnbind(); }

  // A setter that records what it is given.
  BindUtils::Setter recorder(std::vector<Value>& into) {
    return [&into](const Value& v) { into.push_back(v); };
  }

  std::shared_ptr<GameData> store = std::make_shared<GameData>();
};

VoList<NewsSimpleVO> newsList(int items) {
  auto list = app::makeVoList<NewsSimpleVO>();
  for (int i = 0; i < items; ++i) list->push_back(std::make_shared<NewsSimpleVO>());
  return list;
}

TEST_F(BindUtilsTest, LooseEqualityOfTheAnnouncements) {
  const Value object = Value::object({{"a", 1}});
  const Value list = Value::array({1});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    Value a, b;
    bool differs;
  };
  const Case cases[] = {
      {"the same object", object, object, false},
      {"a new object with equal contents", object, Value::object({{"a", 1}}), true},
      {"the same list", list, list, false},
      {"a new list with equal items", list, Value::array({1}), true},
      {"equal texts", "abc", std::string("abc"), false},
      {"different texts", "abc", "abd", true},
      {"equal numbers", 12, 12.0, false},
      {"equal booleans", true, true, false},
      {"null and unset", nullptr, Value(), false},
      {"unset and null", Value(), nullptr, false},
      {"null and the empty text", nullptr, "", true},
      {"null and 0", nullptr, 0, true},
      {"null and an object", nullptr, object, true},
      {"NaN and NaN", nan, nan, true},
      {"NaN and a number", nan, 1, true},
  };
  for (const auto& c : cases) EXPECT_EQ(BindData::differs(c.a, c.b), c.differs) << c.what;
}

TEST_F(BindUtilsTest, SettersAreCalledOnlyForRealChanges) {
  const auto sameList = newsList(2);
  struct Case {
    const char* what;
    const char* property;
    std::function<void(GameData&)> before;
    std::function<void(GameData&)> store;
    bool called;
  };
  const std::vector<Case> cases = {
      {"an equal text", "uid", [](GameData& g) { g.setUid("7"); }, [](GameData& g) { g.setUid("7"); }, false},
      {"an equal number", "myaccount", [](GameData& g) { g.setMyaccount(3); },
       [](GameData& g) { g.setMyaccount(3.0); }, false},
      {"the same list", "newsOfficialVector", [&](GameData& g) { g.setNewsOfficialVector(sameList); },
       [&](GameData& g) { g.setNewsOfficialVector(sameList); }, false},
      {"a new list with the same items", "newsOfficialVector",
       [&](GameData& g) { g.setNewsOfficialVector(sameList); },
       [&](GameData& g) {
         g.setNewsOfficialVector(std::make_shared<app::TypedList<NewsSimpleVO>>(*sameList));
       },
       true},
      {"null over an unset text", "applyintro", [](GameData&) {}, [](GameData& g) { g.setApplyintro(nullptr); },
       false},
      {"unset over an unset text", "applyintro", [](GameData&) {}, [](GameData& g) { g.setApplyintro(Value()); },
       false},
      {"NaN over NaN", "nowTime", [](GameData& g) { g.setNowTime(std::nan("")); },
       [](GameData& g) { g.setNowTime(std::nan("")); }, true},
      {"another text", "uid", [](GameData& g) { g.setUid("7"); }, [](GameData& g) { g.setUid("8"); }, true},
  };
  for (const auto& c : cases) {
    auto host = std::make_shared<GameData>();
    c.before(*host);
    std::vector<Value> calls;
    BindUtils::bindSetter(recorder(calls), host, c.property);
    c.store(*host);
    EXPECT_EQ(calls.size(), c.called ? 1u : 0u) << c.what;
    BindUtils::allUnbind();
  }
}

TEST_F(BindUtilsTest, EachBindingKeepsOnlyItsOwnName) {
  std::vector<Value> uids, keys;
  BindUtils::bindSetter(recorder(uids), store, "uid");
  BindUtils::bindSetter(recorder(keys), store, "passKey");
  store->setUid(12);
  ASSERT_EQ(uids.size(), 1u);
  EXPECT_EQ(uids[0].asString(), "12");  // the converted value reaches the setter
  EXPECT_TRUE(keys.empty());
}

TEST_F(BindUtilsTest, ApplyNowGivesTheCurrentValueOnceBeforeTheBindingExists) {
  std::vector<Value> calls;
  std::size_t registryDuringCall = 99;
  auto binding = BindUtils::bindSetter(
      [&](const Value& v) {
        calls.push_back(v);
        registryDuringCall = BindUtils::registrySize();
      },
      store, "applyintro", true);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].isNull());  // absent values are delivered too
  EXPECT_EQ(registryDuringCall, 0u);
  EXPECT_EQ(binding->index(), 1);
  store->setApplyintro("intro");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].asString(), "intro");
}

TEST_F(BindUtilsTest, TheLookupHoldsTheLatestBindingAndLosesItToADisplacedClear) {
  std::vector<Value> first, second;
  auto earlier = BindUtils::bindSetter(recorder(first), store, "uid");
  auto later = BindUtils::bindSetter(recorder(second), store, "uid");
  EXPECT_EQ(BindUtils::getBind("uid"), later);
  EXPECT_NE(earlier->index(), later->index());

  store->setUid("a");  // both are live until one is cleared, in the order they were made
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(second.size(), 1u);

  earlier->clear();
  EXPECT_EQ(BindUtils::getBind("uid"), nullptr);  // the entry went although `later` lives on
  EXPECT_EQ(BindUtils::registrySize(), 1u);
  store->setUid("b");
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(second.size(), 2u);

  // A new binding of that name now displaces nothing in the lookup: both deliver.
  std::vector<Value> third;
  BindUtils::bindSetter(recorder(third), store, "uid");
  store->setUid("c");
  EXPECT_EQ(second.size(), 3u);
  EXPECT_EQ(third.size(), 1u);
}

TEST_F(BindUtilsTest, AllUnbindClearsEverythingAndRestartsTheCount) {
  std::vector<Value> calls;
  BindUtils::bindSetter(recorder(calls), store, "uid");
  BindUtils::bindSetter(recorder(calls), store, "passKey");
  auto other = std::make_shared<GameData>();
  BindUtils::bindProperty(other, "applysm", store, "applyintro");
  EXPECT_EQ(BindUtils::registrySize(), 3u);

  BindUtils::allUnbind();
  EXPECT_EQ(BindUtils::registrySize(), 0u);
  EXPECT_EQ(BindUtils::getBind("uid"), nullptr);
  EXPECT_EQ(BindUtils::getBind("passKey"), nullptr);
  store->setUid("x");
  store->setApplyintro("y");
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(other->applysm().has_value());
  EXPECT_FALSE(store->hasEventListener(app::DataChangeEvent::CHANGE));

  auto next = BindUtils::bindSetter(recorder(calls), store, "uid");
  EXPECT_EQ(next->index(), 1);
}

TEST_F(BindUtilsTest, ASecondClearRepeatsOnlyTheLookupRemoval) {
  std::vector<Value> calls;
  auto old = BindUtils::bindSetter(recorder(calls), store, "uid");
  BindUtils::allUnbind();
  auto fresh = BindUtils::bindSetter(recorder(calls), store, "uid");
  ASSERT_EQ(fresh->index(), old->index());  // indexes restart after allUnbind

  old->clear();
  EXPECT_EQ(BindUtils::getBind("uid"), nullptr);  // its name's entry goes, whatever stands there
  EXPECT_EQ(BindUtils::registrySize(), 1u);       // but the newer binding keeps its registry place
  store->setUid("z");
  EXPECT_EQ(calls.size(), 1u);
  BindUtils::allUnbind();
  store->setUid("w");
  EXPECT_EQ(calls.size(), 1u);  // so allUnbind still ends it
}

TEST_F(BindUtilsTest, UnbindPausesAndBindResumes) {
  std::vector<Value> calls;
  auto binding = BindUtils::bindSetter(recorder(calls), store, "uid");
  binding->unbind();
  store->setUid("a");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(BindUtils::getBind("uid"), binding);
  EXPECT_EQ(BindUtils::registrySize(), 1u);
  binding->bind();
  store->setUid("b");
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BindUtilsTest, PropertyBindingsCopyIntoTheTargetAndStayOutOfTheLookup) {
  auto target = std::make_shared<GameData>();
  store->setApplyintro("first");
  std::vector<Value> targetChanges;
  BindUtils::bindSetter(recorder(targetChanges), target, "applysm");
  auto binding = BindUtils::bindProperty(target, "applysm", store, "applyintro", true);
  EXPECT_EQ(target->applysm(), "first");
  EXPECT_EQ(targetChanges.size(), 1u);  // the copy goes through the target's setter
  EXPECT_EQ(BindUtils::getBind("applyintro"), nullptr);
  EXPECT_TRUE(binding->keyName().empty());

  store->setApplyintro("second");
  EXPECT_EQ(target->applysm(), "second");
  EXPECT_EQ(targetChanges.size(), 2u);
}

TEST_F(BindUtilsTest, ABindingOnAReplacedStoreNeverFiresFromTheNewOne) {
  std::vector<Value> calls;
  BindUtils::bindSetter(recorder(calls), store, "uid");
  auto replacement = GameData::getInstanceByObject(Value::object({{"uid", "saved"}}));
  replacement->setUid("new");
  EXPECT_TRUE(calls.empty());
  store->setUid("old store");  // it keeps listening to the old store
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BindUtilsTest, NestedAnnouncementsAreDeliveredInsideTheOuterOne) {
  std::vector<std::string> order;
  BindUtils::bindSetter(
      [&](const Value& v) {
        order.push_back("uid " + v.asString());
        store->setPassKey("k-" + v.asString());
        order.push_back("uid done");
      },
      store, "uid");
  BindUtils::bindSetter([&](const Value& v) { order.push_back("passKey " + v.asString()); }, store, "passKey");
  store->setUid("1");
  EXPECT_EQ(order, (std::vector<std::string>{"uid 1", "passKey k-1", "uid done"}));
}

TEST_F(BindUtilsTest, ABindingClearedDuringADeliveryIsNotCalled) {
  std::vector<Value> calls;
  std::shared_ptr<BindUtils> second;
  auto first = BindUtils::bindSetter(
      [&](const Value&) {
        second->clear();
        BindUtils::getBind("passKey");  // the registry stays usable inside a delivery
      },
      store, "uid", false);
  second = BindUtils::bindSetter(recorder(calls), store, "uid");
  store->setUid("a");
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(second->isCleared());
  EXPECT_EQ(second->host(), nullptr);

  first->clear();  // a binding may also end while its own setter runs
  auto self = std::make_shared<std::shared_ptr<BindUtils>>();
  *self = BindUtils::bindSetter([self](const Value&) { (*self)->clear(); }, store, "passKey");
  store->setPassKey("b");
  EXPECT_EQ(BindUtils::registrySize(), 0u);
  self->reset();
}

}  // namespace
