#include <gtest/gtest.h>

#include <string>

#include "MyListsFixture.h"
#include "app/expand/Alert.h"
#include "app/module/my/MyConcernGoodsListItemRenderer.h"
#include "app/module/my/MyConcernPostListItemRenderer.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

class MyConcernScreenTest : public MyListsFixture {
 protected:
  BaseList& list() { return *concernPage()->list(); }
  static std::string joined(int first, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(first + i);
    return out;
  }
};

TEST_F(MyConcernScreenTest, TicksBelongToRecordsThroughScrollingAndARemovalSendsExactlyThose) {
  // Straight from the start: the favourites exist before the "my" tab was ever shown.
  showScreen(ScreenName::MY_CONCERN_SCREEN);
  ASSERT_NE(concern(), nullptr) << shownId();
  ASSERT_NE(concernPage(), nullptr) << concernPageId();
  EXPECT_EQ(concernPageId(), ScreenName::MY_CONCERNPOST_SCREEN);
  ASSERT_EQ(bodiesOf("community/favthread").size(), 1u);
  EXPECT_EQ(bodiesOf("community/favthread")[0].get("page").toInt32(), 1);
  EXPECT_EQ(bodiesOf("community/favthread")[0].get("num").toInt32(), 20);
  ASSERT_TRUE(answer("community/favthread", posts(1000, 60)));
  settle(800);
  ASSERT_EQ(list().collection()->length(), 60);
  ASSERT_LT(list().itemRenderers().size(), 60u) << "the rows are reused as the list scrolls";
  EXPECT_FALSE(concernPage()->btnSprite()->visible());

  trigger(*concern()->okBtn());
  settle(100);
  ASSERT_TRUE(concern()->editing());
  EXPECT_FALSE(concern()->okBtn()->visible());
  EXPECT_TRUE(concernPage()->btnSprite()->visible());
  tickRecord(list(), 3, MyConcernPostListItemRenderer::kRowHeight);
  tickRecord(list(), 45, MyConcernPostListItemRenderer::kRowHeight);

  // Wherever the list stands, each row shows its own record's tick, and its box in edit mode.
  for (double at : {0.0, 40 * MyConcernPostListItemRenderer::kRowHeight, 20 * MyConcernPostListItemRenderer::kRowHeight}) {
    list().setVerticalScrollPosition(at);
    settle(100);
    for (auto* row : rowsOf(list())) {
      EXPECT_EQ(row->checkable(), row->index() == 3 || row->index() == 45) << row->index() << " at " << at;
      EXPECT_TRUE(row->check()->visible());
    }
  }

  trigger(*concernPage()->deleteBtn());
  settle(100);
  auto removals = bodiesOf("community/delfavthread");
  ASSERT_EQ(removals.size(), 1u);
  EXPECT_EQ(removals[0].get("favids").toString(), "1003,1045");
  EXPECT_TRUE(concern()->editing()) << "the page stays in edit mode";

  // What remains is a new list: nothing is ticked any more, and "删除" then sends nothing.
  ASSERT_TRUE(answer("community/delfavthread", R"({"return":"已取消关注","array":[{"favid":1004,"tid":8004},{"favid":1003,"tid":8003}]})"));
  settle(800);
  ASSERT_EQ(list().collection()->length(), 2);
  for (auto* row : rowsOf(list())) EXPECT_FALSE(row->checkable()) << row->index();
  trigger(*concernPage()->deleteBtn());
  settle(100);
  EXPECT_EQ(bodiesOf("community/delfavthread").size(), 1u);
}

TEST_F(MyConcernScreenTest, ClearRemovesEveryRecordTheListHoldsOverBothPagesAndNothingOnceEmpty) {
  showScreen(ScreenName::MY_CONCERN_SCREEN, Value::object({{"goods", ""}}));
  ASSERT_EQ(concernPageId(), ScreenName::MY_CONCERNGOODS_SCREEN);
  ASSERT_TRUE(answer("mall/listcollect", goods(500, 20)));
  settle(1000);
  ASSERT_EQ(list().collection()->length(), 20);
  // The member pulls past the full first page: the second one is asked and appended.
  list().pageProperty()->pageIndex = 2;
  list().pageProperty()->request();
  settle(100);
  ASSERT_EQ(bodiesOf("mall/listcollect").back().get("page").toInt32(), 2);
  ASSERT_TRUE(answer("mall/listcollect", goods(600, 3)));
  settle(1500);
  ASSERT_EQ(list().collection()->length(), 23);

  trigger(*concern()->okBtn());
  settle(100);
  trigger(*concernPage()->clearBtn());
  settle(300);
  ASSERT_NE(Alert::instance(), nullptr);
  EXPECT_EQ(Alert::instance()->text(), "是否清空关注");
  EXPECT_TRUE(bodiesOf("mall/delcollect").empty()) << "nothing goes before the member confirms";
  trigger(*Alert::instance()->okButton());
  settle(300);
  auto removals = bodiesOf("mall/delcollect");
  ASSERT_EQ(removals.size(), 1u);
  // Both pages, not only the last reply that the shared store holds.
  EXPECT_EQ(removals[0].get("recs").toString(), joined(500, 20) + "," + joined(600, 3));

  // The reply replaces the rows whatever page the list had reached.
  ASSERT_TRUE(answer("mall/delcollect", R"({"array":[{"rec_id":700,"goods_id":2001,"goods_name":"留下的"}]})"));
  settle(1000);
  ASSERT_EQ(list().collection()->length(), 1);
  EXPECT_EQ(list().pageProperty()->pageIndex, 1);

  trigger(*concernPage()->clearBtn());
  settle(300);
  trigger(*Alert::instance()->okButton());
  settle(300);
  ASSERT_EQ(bodiesOf("mall/delcollect").size(), 2u);
  EXPECT_EQ(bodiesOf("mall/delcollect")[1].get("recs").toString(), "700");
  // A reply without `array` empties the favourite goods; "清空" on the empty list sends nothing.
  ASSERT_TRUE(answer("mall/delcollect", "{}"));
  settle(1000);
  EXPECT_EQ(list().collection()->length(), 0);
  EXPECT_TRUE(list().noRecordLabel()->visible());
  trigger(*concernPage()->clearBtn());
  settle(300);
  trigger(*Alert::instance()->okButton());
  settle(300);
  trigger(*concernPage()->deleteBtn());
  settle(100);
  EXPECT_EQ(bodiesOf("mall/delcollect").size(), 2u);
}

TEST_F(MyConcernScreenTest, TheDataPicksTheTabAnArrivalBrowsesAndOnlyBrowsingOpensARecord) {
  standIn(ScreenName::BBS_DETAILS_SCREEN);
  standIn(ScreenName::PRODUCT_CONTENT_SCREEN);
  showScreen(ScreenName::MY_CONCERN_SCREEN, Value::object({{"goods", ""}}));
  ASSERT_EQ(concernPageId(), ScreenName::MY_CONCERNGOODS_SCREEN);
  ASSERT_TRUE(answer("mall/listcollect", goods(1, 2)));
  settle(1000);
  auto* row = dynamic_cast<MyConcernGoodsListItemRenderer*>(list().itemRendererAt(1).get());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->originalLabel()->text(), "原价： 101K币");
  EXPECT_EQ(row->currentLabel()->text(), "现价： 99.5K币");

  // In edit mode a tap opens nothing.
  trigger(*concern()->okBtn());
  settle(100);
  list().setSelectedIndex(0);
  settle(100);
  EXPECT_EQ(shownId(), ScreenName::MY_CONCERN_SCREEN);

  // Left in edit mode and shown again without data: the posts tab, browsing.
  showScreen(ScreenName::MY_SCREEN);
  showScreen(ScreenName::MY_CONCERN_SCREEN);
  ASSERT_EQ(concernPageId(), ScreenName::MY_CONCERNPOST_SCREEN);
  EXPECT_FALSE(concern()->editing());
  EXPECT_TRUE(concern()->okBtn()->visible());
  EXPECT_FALSE(concernPage()->btnSprite()->visible());
  ASSERT_TRUE(answer("community/favthread", posts(10, 2)));
  settle(800);
  list().setSelectedIndex(1);
  settle();
  ASSERT_EQ(shownId(), ScreenName::BBS_DETAILS_SCREEN);
  EXPECT_EQ(InteractiveModelLocator::getInstance().interactiveVO->tid, 8011);
  // The thread's back returns to the posts tab.
  const Value back = shown<ListOpenedScreen>()->data().get("back");
  ASSERT_TRUE(back.isFunction());
  back.call({});
  settle();
  ASSERT_EQ(shownId(), ScreenName::MY_CONCERN_SCREEN);
  EXPECT_EQ(concernPageId(), ScreenName::MY_CONCERNPOST_SCREEN);

  // A goods row opens its product with the hand-off for the way back.
  concern()->btnGroup()->setSelectedIndex(1);
  settle();
  ASSERT_TRUE(answer("mall/listcollect", goods(1, 2)));
  settle(1000);
  list().setSelectedIndex(1);
  settle();
  ASSERT_EQ(shownId(), ScreenName::PRODUCT_CONTENT_SCREEN);
  const auto& locator = InteractiveModelLocator::getInstance();
  EXPECT_EQ(locator.driverGoodsBack, 1);
  EXPECT_EQ(locator.interactiveVO->fid, 2001);
  EXPECT_EQ(locator.interactiveVO->title, "商品1");

  showScreen(ScreenName::MY_CONCERN_SCREEN);
  pressBack();
  EXPECT_EQ(shownId(), ScreenName::MY_SCREEN);
}

}  // namespace
}  // namespace app::testing
