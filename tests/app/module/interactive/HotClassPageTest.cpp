#include <gtest/gtest.h>

#include <string>

#include "HotPagesFixture.h"
#include "app/expand/MyLabel.h"
#include "app/model/interactive/HotCartVO.h"
#include "app/module/interactive/HotClassListItemRenderer.h"
#include "app/net/ServiceList.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace app::testing {
namespace {

using Row = HotClassListItemRenderer;

class HotClassPageTest : public HotPagesFixture {
 protected:
  HotClassScreen* showPage() { return show<HotClassScreen>(ScreenName::HOT_CLASS_SCREEN); }
  static Value category(int tid, std::string name, std::string img = "attachment/cate/icon.png") {
    return Value::object({{"tid", tid}, {"name", std::move(name)}, {"img", std::move(img)}});
  }
};

TEST_F(HotClassPageTest, EachVisitAsksAgainAndAnEmptyReplyLeavesNoLabel) {
  auto* page = showPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(countOf("community/hotcate"), 1);
  EXPECT_FALSE(lastBodyOf("community/hotcate").has("uid"));
  ASSERT_TRUE(answer("community/hotcate", replyOf(Value::array({category(5, "改装"), category(3, "保养")}))));
  ASSERT_EQ(store().communityHotCateVector()->size(), 2u);
  ASSERT_NE(page->list()->collection(), nullptr);
  ASSERT_EQ(page->list()->collection()->length(), 2);
  EXPECT_EQ(page->list()->collection()->getItemAt(0).as<HotCartVO>()->tid, 5);
  EXPECT_EQ(page->list()->height(), page->bbsHeight());

  UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN);
  settle();
  ASSERT_EQ(showPage(), page);
  ASSERT_EQ(countOf("community/hotcate"), 2);
  ASSERT_TRUE(answer("community/hotcate", R"({"error":{"Msg":"忙"}})"));
  EXPECT_EQ(page->list()->collection()->length(), 2) << "a failure keeps the list";

  UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN);
  settle();
  showPage();
  ASSERT_TRUE(answer("community/hotcate", R"({"array":[]})"));
  EXPECT_EQ(page->list()->dataProvider(), nullptr);
  if (const auto& label = page->list()->noRecordLabel()) {
    EXPECT_FALSE(label->visible());
  }
}

TEST_F(HotClassPageTest, RowsShowNameAsPlainTextAndIconsOnlyFromAllowedAddresses) {
  rt->http.scriptError(".png", platform::runtime::HttpError{});
  auto* page = showPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(answer("community/hotcate",
                     replyOf(Value::array({category(1, "改装", "attachment/cate/rel.png"),
                                           category(2, "保养", "http://img.example.com/full.png"),
                                           category(3, "<script>x</script>&lt;", "data:image/x.png"),
                                           category(4, "", "javascript:alert(1)//y.png"),
                                           category(5, "自驾", "httpx://img.example.com/odd.png"),
                                           Value::object({{"tid", 6}})}))));
  settle(3000);
  const auto shown = rows<Row>(*page->list());
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[0]->nameLabel()->visibleText(), "改装");
  EXPECT_EQ(shown[2]->nameLabel()->visibleText(), "<script>x</script>&lt;") << "a name is plain text";
  EXPECT_FALSE(shown[2]->nameLabel()->isHTML());
  EXPECT_EQ(shown[5]->nameLabel()->visibleText(), "") << "a missing name shows empty";
  // The name is centred in the row beside the 52-pixel icon.
  const Row& first = *shown[0];
  EXPECT_EQ(first.height(), Row::kRowHeight);
  EXPECT_DOUBLE_EQ(first.nameLabel()->y() * 2 + first.nameLabel()->height(), Row::kRowHeight);
  EXPECT_NEAR(first.imgProperty()->width(), Row::kIconSize, 0.01);

  EXPECT_EQ(urlsWith("rel.png"), (std::vector<std::string>{ServiceList::SERVER_IP() + "attachment/cate/rel.png"}));
  EXPECT_EQ(urlsWith("full.png"), (std::vector<std::string>{"http://img.example.com/full.png"}));
  for (const char* refused : {"x.png", "y.png", "odd.png"}) EXPECT_TRUE(urlsWith(refused).empty()) << refused;
  for (const auto& row : shown) EXPECT_EQ(row->imgProperty()->texture(), row->texture());
}

TEST_F(HotClassPageTest, ARowWithoutDataSaysAllHotPosts) {
  auto row = std::make_shared<Row>();
  stage()->addChild(row);
  row->validate();
  ASSERT_NE(row->nameLabel(), nullptr);
  EXPECT_EQ(row->nameLabel()->visibleText(), "全部热帖");
  stage()->removeChild(row.get());
}

TEST_F(HotClassPageTest, TappingACategoryOpensTheThreadListInCategoryMode) {
  auto* page = showPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(answer("community/hotcate", replyOf(Value::array({category(5, "改装"), category(3, "保养")}))));
  settle(1500);
  record().setData("MY_SCREEN", "旧", 9, 1, 1, 4);
  record().tid = 77;
  const auto shown = rows<Row>(*page->list());
  ASSERT_EQ(shown.size(), 2u);
  tapMiddleOf(*shown[1]);

  EXPECT_EQ(shownId(), ScreenName::INTERACTIVE_LIST_SCREEN);
  ASSERT_TRUE(shownData().has("hideWriteBtn"));
  EXPECT_FALSE(shownData().get("hideWriteBtn").toBoolean());
  EXPECT_EQ(record().screenID, ScreenName::INTERACTIVE_SCREEN);
  EXPECT_EQ(record().title, "保养");
  EXPECT_EQ(record().fid, 3);
  EXPECT_EQ(record().backIndex, 0);
  EXPECT_EQ(record().backIndex1, 2) << "the thread list lists a category";
  EXPECT_EQ(record().backIndex2, 0);
  EXPECT_EQ(record().tid, 77) << "a category names no thread";

  // Back on the page the new reply replaces the rows without opening the list again.
  UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN);
  settle();
  showPage();
  ASSERT_TRUE(answer("community/hotcate", replyOf(Value::array({category(8, "新")}))));
  settle(1500);
  EXPECT_EQ(shownId(), ScreenName::HOT_CLASS_SCREEN);
}

}  // namespace
}  // namespace app::testing
