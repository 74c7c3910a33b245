/*
 * Exercises the shared interactive record that screens use to hand over to each other: how it
 * starts, how setData overwrites it in place and what clearIndex leaves standing. The app is
 * started before each test body, and the tests then reach the same instance the running app uses.
 * The first test reads the defaults before it writes anything, so start-up itself must leave the
 * record untouched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../core/StartFixture.h"
#include "app/module/interactive/InteractiveModelLocator.h"

namespace app::testing {
namespace {

class InteractiveModelLocatorTest : public StartFixture {
 protected:
  void SetUp() override {
    StartFixture::SetUp();
    run();
  }
  static InteractiveModelLocator& locator() { return InteractiveModelLocator::getInstance(); }
  static InteractiveVO& vo() { return *locator().interactiveVO; }
};

TEST_F(InteractiveModelLocatorTest, IsOneInstanceMadeWithAFreshRecordAndAnEmptyCart) {
  auto& first = locator();
  // Copies the pointer, not the record, so the last check of this test can tell whether setData
  // swapped the object or changed it in place.
  const auto record = first.interactiveVO;
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->tid, 0);
  EXPECT_EQ(record->fid, 0);
  EXPECT_EQ(record->screenID, "");
  EXPECT_EQ(record->backIndex, 0);
  EXPECT_EQ(record->backIndex1, 0);
  EXPECT_EQ(record->backIndex2, 0);
  EXPECT_EQ(record->title, "");
  EXPECT_TRUE(record->id().isNull());
  ASSERT_NE(first.myShoppingCartVO, nullptr);
  EXPECT_EQ(first.myShoppingCartVO->total_integral, 0);
  EXPECT_TRUE(first.cartitem.isArray());
  EXPECT_EQ(first.cartitem.length(), 0u);
  EXPECT_FALSE(first.keywords.has_value());
  try {
    // With the instance already made, the constructor has to throw. Returning normally reaches
    // ADD_FAILURE, and an exception of another type passes the catch and fails the test as well.
    InteractiveModelLocator second;
    ADD_FAILURE() << "a second locator was made";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Singleton class");
  }
  EXPECT_EQ(&locator(), &first);
  // The record is never replaced: a screen holding it sees every later hand-off.
  vo().setData("INTERACTIVE_SCREEN", "论坛", 9, 0, 1, 2);
  EXPECT_EQ(locator().interactiveVO, record);
}

// The hand-offs as their writers make them, and what each leaves in the record.
TEST_F(InteractiveModelLocatorTest, SetDataStoresItsSixValuesAndResetsWhatItLeavesOut) {
  // Pairs one call, as a writer makes it, with the whole state expected afterwards, including the
  // arguments the call omits.
  struct Case {
    const char* writer;
    std::function<void(InteractiveVO&)> write;
    std::string screenID, title;
    int fid, backIndex, backIndex1, backIndex2;
  };
  const std::vector<Case> cases{
      {"hot post", [](InteractiveVO& v) { v.setData("INTERACTIVE_SCREEN", "自驾游", 3301, 0, 0); },
       "INTERACTIVE_SCREEN", "自驾游", 3301, 0, 0, 0},
      {"board", [](InteractiveVO& v) { v.setData("INTERACTIVE_SCREEN", "华南车友会", 41, 0, 1, 3); },
       "INTERACTIVE_SCREEN", "华南车友会", 41, 0, 1, 3},
      {"hot category", [](InteractiveVO& v) { v.setData("INTERACTIVE_SCREEN", "用车心得", 12, 0, 2); },
       "INTERACTIVE_SCREEN", "用车心得", 12, 0, 2, 0},
      {"group category", [](InteractiveVO& v) { v.setData("INTERACTIVE_SCREEN", "改装圈", 77, 1, 1, 4); },
       "INTERACTIVE_SCREEN", "改装圈", 77, 1, 1, 4},
      {"activity", [](InteractiveVO& v) { v.setData("INTERACTIVE_SCREEN", "最新活动", 0, 3, 1); },
       "INTERACTIVE_SCREEN", "最新活动", 0, 3, 1, 0},
      {"nothing given", [](InteractiveVO& v) { v.setData(); }, "", "", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Every field starts elsewhere, so that a field the call leaves alone would show.
    vo().tid = 555;
    // The hot post call stops after backIndex1, so backIndex2 has to go from 9 to 0 rather than
    // keep its old value. The thread id is set by hand because setData has no argument for it.
    vo().setData("OLD", "旧标题", 99, 2, 2, 9);
    c.write(vo());
    EXPECT_EQ(vo().screenID, c.screenID) << c.writer;
    EXPECT_EQ(vo().title, c.title) << c.writer;
    EXPECT_EQ(vo().fid, c.fid) << c.writer;
    EXPECT_EQ(vo().backIndex, c.backIndex) << c.writer;
    EXPECT_EQ(vo().backIndex1, c.backIndex1) << c.writer;
    EXPECT_EQ(vo().backIndex2, c.backIndex2) << c.writer;
    EXPECT_EQ(vo().tid, 555) << c.writer << ": the thread id is not the call's";
  }
}

TEST_F(InteractiveModelLocatorTest, ClearIndexResetsTheThreeIndexesAndNothingElse) {
  auto& l = locator();
  // Everything checked below gets a value other than its default, so a field cleared by mistake
  // cannot pass for one that was kept.
  vo().tid = 8;
  vo().setData("MY_SCREEN", "我的帖子", 6, 3, 2, 5);
  l.pricteText = 1200;
  l.numText = 3;
  l.cartitem.push(platform::runtime::Value::object({{"goods_id", 4}, {"rec_id", 1}, {"goods_number", 3}}));
  l.authorid = 17;
  l.driverGroupBack = 1;
  l.driverGoodsBack = 1;
  l.mallCartBack = 1;
  l.keywords = "机油";

  l.clearIndex();
  EXPECT_EQ(vo().backIndex, 0);
  EXPECT_EQ(vo().backIndex1, 0);
  EXPECT_EQ(vo().backIndex2, 0);
  EXPECT_EQ(vo().tid, 8);
  EXPECT_EQ(vo().fid, 6);
  EXPECT_EQ(vo().screenID, "MY_SCREEN");
  EXPECT_EQ(vo().title, "我的帖子");
  EXPECT_EQ(l.pricteText, 1200);
  EXPECT_EQ(l.numText, 3);
  EXPECT_EQ(l.cartitem.length(), 1u);
  EXPECT_EQ(l.authorid, 17);
  EXPECT_EQ(l.driverGroupBack, 1);
  EXPECT_EQ(l.driverGoodsBack, 1);
  EXPECT_EQ(l.mallCartBack, 1);
  EXPECT_EQ(l.keywords, "机油");
}

// The page is held by a weak reference, which is expired here. The call then has no target and
// must return quietly, without bringing a page into being.
TEST_F(InteractiveModelLocatorTest, ClearingTheCarouselWithoutTheOfficialPageDoesNothing) {
  EXPECT_NO_THROW(locator().clearNewsOfficalScreenImg());
  EXPECT_TRUE(locator().newsOfficialScreen.expired());
}

}  // namespace
}  // namespace app::testing
