/*
 * Drives the product screen's three tabs in the running app: the picture pager, the introduction
 * built from the goods description, and the comments. A test opens a product, answers the requests
 * it caused and lets time pass with settle() before reading the page, because replies, scrolling
 * and delayed picture loads take effect only as time advances. Helpers that reach into a page need
 * that tab to be the active one. Two tests skip this route and check how a pager page picks its
 * address and how picture addresses are found in a description.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProductFixture.h"
#include "app/model/interactive/MallProductDetailImgurlVO.h"
#include "app/module/interactive/GoodsDetailsImageListItemRenderer.h"
#include "app/module/interactive/ProductDiscussListItemRenderer.h"
#include "app/module/interactive/ProductImgInfo.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/MyDateFormat.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/RepeatedImageStrip.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

class ProductPagesTest : public ProductFixture {
 protected:
  // Needs the detail tab on show: detail() is null on other tabs and is not checked here.
  ProductImgInfo& pager() { return *detail()->productImgInfo(); }
  int shownPage() { return pager().imageList()->horizontalPageIndex(); }
  // The wait lets the page turn finish, so that shownPage() reads the page the pager has come to
  // rest on.
  void turn(const std::shared_ptr<platform::controls::Button>& button) {
    trigger(*button);
    settle(500);
  }
  // Answers the one picture request waiting; false when there is not exactly one.
  bool answerPicture(const std::string& ending, bool ok = true) {
    // Requiring exactly one waiting request also checks that pictures are loaded one after
    // another. The length comparison comes before the suffix check because the subtraction would
    // wrap around for an address shorter than the ending.
    const auto pending = pendingPictures();
    if (pending.size() != 1 || pending[0].second.size() < ending.size() ||
        pending[0].second.compare(pending[0].second.size() - ending.size(), ending.size(), ending) != 0) {
      ADD_FAILURE() << "waiting: " << (pending.empty() ? "none" : pending[0].second) << " of " << pending.size();
      return false;
    }
    if (ok) rt->http.replyBytes(pending[0].first, platform::runtime::Bytes{1, 2, 3});
    else rt->http.fail(pending[0].first, {platform::runtime::HttpErrorKind::Io, 404, "not found", ""});
    settle(100);
    return true;
  }
  // The y of each placed picture from top to bottom, which shows their number, order and spacing
  // at once. Works only while the introduction tab is active.
  std::vector<double> introTops() {
    std::vector<double> out;
    auto& scroll = *page<ProductIntroductionScreen>()->productScroll();
    for (int i = 0; i < scroll.numContent(); ++i) out.push_back(scroll.getContentAt(i)->y());
    return out;
  }
};

// With three pages the left button does nothing on page 0, and of two more turns right from page 1
// the second stays on page 2.
TEST_F(ProductPagesTest, ThePagerHasAPagePerPictureAndItsButtonsStopAtEitherEnd) {
  openProduct(2001, "车载充电器");
  ASSERT_TRUE(answer("mall/detail", detailReply(2001, {"p/1.png", "p/2.png", "p/3.png"})));
  settle();
  ASSERT_EQ(pager().pageCount(), 3);
  // Pictures are fetched one at a time.
  EXPECT_LE(pendingPictures().size(), 1u);

  turn(pager().leftBtn());
  EXPECT_EQ(shownPage(), 0);
  turn(pager().rightBtn());
  EXPECT_EQ(shownPage(), 1);
  EXPECT_EQ(pager().currentPage(), 1);
  turn(pager().rightBtn());
  turn(pager().rightBtn());
  EXPECT_EQ(shownPage(), 2);
  turn(pager().leftBtn());
  EXPECT_EQ(shownPage(), 1);

  // A product without pictures: an empty pager whose buttons turn nothing.
  openProduct(2002, "遮阳挡");
  // An empty picture list is a valid reply; the scroll position staying at 0 shows that the
  // buttons have nowhere to go.
  ASSERT_TRUE(answer("mall/detail", detailReply(2002, {})));
  settle();
  EXPECT_EQ(pager().pageCount(), 0);
  turn(pager().rightBtn());
  turn(pager().leftBtn());
  EXPECT_EQ(pager().imageList()->horizontalScrollPosition(), 0);
}

TEST_F(ProductPagesTest, APagerPageShowsTheItemsImgurlElseItsAttachmentElseThePlaceholder) {
  auto vo = std::make_shared<MallProductDetailImgurlVO>();
  vo->imgurl = "mall/product/2001-1.png";
  // Items come as a typed object or as a plain one, and both are read by the same rule: imgurl
  // wins over attachment, and with neither the address is empty.
  const struct {
    Value item;
    std::string url;
  } cases[] = {
      {Value(vo), "mall/product/2001-1.png"},
      {Value::object({{"imgurl", "a/b.png"}, {"attachment", "c/d.png"}}), "a/b.png"},
      {Value::object({{"attachment", "wiki/1.jpg"}}), "wiki/1.jpg"},
      {Value::object(), ""},
      {Value(std::make_shared<MallProductDetailImgurlVO>()), ""},
  };
  for (const auto& c : cases) {
    GoodsDetailsImageListItemRenderer page;
    page.setData(c.item);
    EXPECT_EQ(page.loadUrl(), c.url);
  }
  // Given no data, a page already holds the placeholder texture.
  GoodsDetailsImageListItemRenderer empty;
  EXPECT_EQ(empty.texture(), AssetsManager::getInstance().getTexture("uiImg", "loadingbg3"));
}

TEST_F(ProductPagesTest, TheIntroductionTakesSingleQuotedPictureAddressesThatCanBeFetched) {
  using Addresses = std::vector<std::string>;
  // Only single-quoted src values count. The search does not need an img tag in front, and an
  // address whose quote is never closed runs to the end of the text. Refused schemes and names
  // without a dot are left out while the rest of the description is still read.
  const struct {
    const char* desc;
    Addresses addresses;
  } cases[] = {
      {"<p>x</p><img src='a/1.png'/><img src='b/2.jpg' width='5'/><img src='http://cdn.test/3.png'>",
       {"a/1.png", "b/2.jpg", "http://cdn.test/3.png"}},
      {"<img src=\"a/1.png\"/><img src=\"b/2.png\">", {}},
      {"<img src='open/end.png", {"open/end.png"}},
      {"src='before/first.png' <img alt='x.png'>", {"before/first.png"}},
      {"<img src='javascript:alert(1).png'/><img src='file:///etc/x.png'/><img src='nodot'/><img src='ok.png'/>",
       {"ok.png"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ProductIntroductionScreen::pictureAddresses(c.desc), c.addresses) << c.desc;
}

TEST_F(ProductPagesTest, TheIntroductionGoesOnAfterAPictureThatFailsAndShowsEachPictureOnce) {
  // Each decoded picture will be 320 x 160, which the expected positions below rely on.
  rt->images.setSize(320, 160);
  openProduct(2001, "车载充电器");
  const std::string desc =
      "<p>好物</p><img src='mall/intro-1.png'/><img src='mall/missing.png'/><img src='mall/intro-2.png'/>";
  ASSERT_TRUE(answer("mall/detail", detailReply(2001, {}, Value::object({{"goods_desc", desc}}))));
  selectTab(1);
  ASSERT_NE(page<ProductIntroductionScreen>(), nullptr);

  ASSERT_TRUE(answerPicture("mall/intro-1.png"));
  EXPECT_EQ(introTops(), (std::vector<double>{5}));
  // The next picture is asked for 0.2 s after the first is placed.
  EXPECT_TRUE(pendingPictures().empty());
  settle(200);
  ASSERT_TRUE(answerPicture("mall/missing.png", false));
  // After a failure the next picture is asked for without anything having been placed.
  settle(250);
  ASSERT_TRUE(answerPicture("mall/intro-2.png"));
  // Full width: 320 x 160 becomes 640 x 320, the second right under the first.
  EXPECT_EQ(introTops(), (std::vector<double>{5, 325}));
  EXPECT_EQ(page<ProductIntroductionScreen>()->productScroll()->getContentAt(1)->width(), 640);

  selectTab(0);
  // The result is not asserted, so the test holds whether or not going back to the first tab asks
  // for the details again.
  answer("mall/detail", detailReply(2001, {}, Value::object({{"goods_desc", desc}})));
  selectTab(1);
  // The first picture comes from the cache; the broken one is asked for again and fails again.
  settle(300);
  ASSERT_TRUE(answerPicture("mall/missing.png", false));
  settle(1000);
  // Still two positions, not four: coming back must not add the pictures a second time.
  EXPECT_EQ(introTops(), (std::vector<double>{5, 325}));
  EXPECT_TRUE(pendingPictures().empty());
}

TEST_F(ProductPagesTest, CommentsListTheGoodsShownFromPageOneWithStarsNameAndDate) {
  // The detail request stays unanswered, so the comments have to take the product id from the
  // hand-off record.
  openProduct(2003, "1:18 S7合金车模");
  selectTab(2);
  auto* comments = page<ProductDiscussScreen>();
  ASSERT_NE(comments, nullptr);
  auto sent = bodiesOf("mall/comment");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].get("pid").toInt32(), 2003);
  EXPECT_EQ(sent[0].get("page").toInt32(), 1);
  EXPECT_EQ(sent[0].get("num").toInt32(), 20);

  // In seconds, while the date helper below is given milliseconds. As a double the product with
  // 1000 stays exact, where a 32-bit integer would overflow.
  const double when = 1420200000;
  ASSERT_TRUE(answer("mall/comment", Value::object({{"array", Value::array({
      Value::object({{"user_name", "<i>阿杰</i>"}, {"userimg", "mall/comment/6.png"}, {"add_time", when},
                     {"comment_rank", 3}, {"content", "做工细致"}}),
      Value::object({{"user_name", "老王"}, {"add_time", when}, {"comment_rank", 9}, {"content", "好"}}),
  })}}).stringify()));
  settle(700);
  std::vector<std::shared_ptr<ProductDiscussListItemRenderer>> rows;
  for (const auto& r : comments->list()->itemRenderers())
    if (auto row = std::dynamic_pointer_cast<ProductDiscussListItemRenderer>(r)) rows.push_back(row);
  ASSERT_EQ(rows.size(), 2u);
  // The label takes markup, so the member's own "<i>" has to arrive escaped to show as typed.
  EXPECT_EQ(rows[0]->nameLabel()->text(), " <b><font color=\"#666666\">&lt;i&gt;阿杰&lt;/i&gt;</font></b>  " +
                                              MyDateFormat::getDateStringByDate3(when * 1000));
  // A star is 24 wide: rank 3 gives 72, and rank 9 is held at five stars, 120.
  EXPECT_EQ(rows[0]->stars()->length(), 3 * 24);
  EXPECT_EQ(rows[1]->stars()->length(), 5 * 24);

  // Another product's comments start at its own page 1.
  openProduct(2004, "无骨雨刷");
  selectTab(2);
  sent = bodiesOf("mall/comment");
  // The log still holds the first product's request, so the newest one is looked at.
  EXPECT_EQ(sent.back().get("pid").toInt32(), 2004);
  EXPECT_EQ(sent.back().get("page").toInt32(), 1);
  // No comments: the list gets no data, so its no-records label stays hidden.
  ASSERT_TRUE(answer("mall/comment", R"({"array":[]})"));
  settle(700);
  const auto& label = page<ProductDiscussScreen>()->list()->noRecordLabel();
  // Passes both when the label was never created and when it exists but is hidden.
  EXPECT_TRUE(!label || !label->visible());
}

}  // namespace
}  // namespace app::testing
