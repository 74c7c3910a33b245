/*
 * Exercises a list that loads its rows page by page. A pull past either end moves the page counter
 * and calls requestNewPage; the tests play the server and answer with setDataProvider() or, for a
 * failure, with the request's endList function. Answers mostly take effect after a wait on the
 * fake clock, 500 ms for the first page and 1000 ms for later ones, so many checks sit just before
 * and at that moment. The counter, the rows held and the refreshing state have to agree after
 * every outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/expand/BaseList.h"
#include "app/expand/PagedListFixture.h"
#include "app/themes/AssetsManager.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ListItemRenderer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace app {
namespace {

using platform::controls::ListCollection;
using platform::runtime::Value;

// A full page of 20 rows is 2000 high against a list of 800, so there is a way to scroll and both
// ends can be pulled.
constexpr double kListY = 88, kListHeight = 800, kRowHeight = 100;

// The fixed height makes the length of the content follow from the number of rows.
class PlainRow : public platform::controls::ListItemRenderer {
 public:
  PlainRow() { setHeight(kRowHeight); }
};

// Numbers the rows from the given start: rows(20, 20) holds the ids 20 to 39. Distinct ids tell an
// appended page from a repeated one.
std::shared_ptr<ListCollection> rows(int count, int from = 0) {
  platform::runtime::ValueList items;
  for (int i = 0; i < count; ++i) items.push_back(Value::object({{"id", from + i}}));
  return std::make_shared<ListCollection>(std::move(items));
}

class BaseListTest : public testing::PagedListFixture {
 protected:
  BaseListTest() {
    list = std::make_shared<BaseList>(true);
    list->setSize(kWidth, kListHeight);
    list->setY(kListY);
    list->setItemRendererType<PlainRow>();
    // Records the request instead of loading anything. The object is built at the moment of the
    // request, so it shows the page number the pull has just set.
    list->pageProperty()->requestNewPage = [this] { requests.push_back(list->pagePropertyObj()); };
    add(list);
    validateAll();
  }

  PageProperty& paging() { return *list->pageProperty(); }
  // Gives -1 when there is no collection, which keeps that apart from an empty one.
  int rowCount() const { return list->collection() ? list->collection()->length() : -1; }
  std::string message() const { return list->refreshMessage() ? list->refreshMessage()->text() : "<no strip>"; }
  double v() const { return list->verticalScrollPosition(); }
  double max() const { return list->maxVerticalScrollPosition(); }

  // Applies pages of these sizes one after the other, as the paging cycle would.
  void loadPages(std::initializer_list<int> sizes) {
    // Also marks the first page while it is 0: that page gets index 1 and the 500 ms wait, later
    // ones count up and wait 1000 ms. Sizes 20, 20, 5 end at page 3 with 45 rows. A first size of
    // 0 would make the next page count as the first again.
    int from = 0;
    for (int size : sizes) {
      // Set by hand because no pull has moved the counter here.
      paging().pageIndex = from == 0 ? 1 : paging().pageIndex + 1;
      list->setDataProvider(rows(size, from));
      advance(from == 0 ? 500 : 1000);
      from += size;
    }
    // Lays the new rows out, so that max() is right for the pulls that follow.
    validateAll();
  }
  // A finger pulling the content down past its top, resting, and letting go.
  void pullDown() {
    // Without this the drag could merely scroll through the rows and never pass the top.
    list->setVerticalScrollPosition(0);
    drag(320, 300, 320, 700, 10, 100);
  }
  // The same past its end, from the end.
  void pullUp() {
    list->setVerticalScrollPosition(max());
    drag(320, 700, 320, 300, 10, 100);
  }

  std::shared_ptr<BaseList> list;
  // The request objects, oldest first. Tests also call the endList function in them to report how
  // a request ended.
  std::vector<Value> requests;
};

TEST_F(BaseListTest, PullZonesShowTheirTextsAndPlaceTheStrip) {
  loadPages({20});
  EXPECT_EQ(list->refreshStrip(), nullptr) << "nothing of the strip exists before a pull zone";
  EXPECT_EQ(list->getChildIndex(list->refreshStrip().get()), -1);

  // The order of the rows matters, since the list keeps its message between them. Positions 5 and
  // max - 5 clear the text, but the jump from -80 straight to 200 leaves it standing, as the last
  // row expects. The strip likewise stays at the end where it was last placed.
  struct Case {
    bool fromEnd;  // the position counts from the greatest regular position
    double at;
    const char* text;
    double stripY;
  };
  // At the lower end the strip sits flush with the bottom edge of the list.
  const double bottom = kListHeight - BaseList::SCROLL_HEIGHT;
  const Case cases[] = {
      {false, -40, "下拉可以刷新", 0}, {false, -80, "松开即刷新", 0},     {false, -40, "下拉可以刷新", 0},
      {false, 5, "", 0},               {true, 30, "上拉可以刷新", bottom}, {true, 80, "松开即刷新", bottom},
      {true, -5, "", bottom},          {false, -80, "松开即刷新", 0},     {false, 200, "松开即刷新", 0},
  };
  for (const Case& c : cases) {
    list->setVerticalScrollPosition(c.fromEnd ? max() + c.at : c.at);
    EXPECT_EQ(message(), c.text) << (c.fromEnd ? "max + " : "") << c.at;
    EXPECT_EQ(list->refreshStrip()->y(), c.stripY) << (c.fromEnd ? "max + " : "") << c.at;
  }
  EXPECT_EQ(list->getChildIndex(list->refreshStrip().get()), 0) << "the strip lies behind the rows";
  EXPECT_TRUE(requests.empty()) << "moving without a finger requests nothing";
}

TEST_F(BaseListTest, BottomZonesOfferNoFurtherPageUnderAFullPage) {
  // 15 rows are fewer than the page size of 20, so this first page is also the last.
  loadPages({15});
  list->setVerticalScrollPosition(max() + 30);
  EXPECT_EQ(message(), "");
  list->setVerticalScrollPosition(max() + 80);
  EXPECT_EQ(message(), "");
  pullUp();
  EXPECT_TRUE(requests.empty());
  EXPECT_FALSE(list->isRefreshing());
}

// The rows held count every page appended: it is the short last page that ends the list.
TEST_F(BaseListTest, AShortLaterPageEndsTheListThoughTheRowsHeldFillAPage) {
  loadPages({20, 5});
  ASSERT_EQ(rowCount(), 25);
  list->setVerticalScrollPosition(max() + 80);
  EXPECT_EQ(message(), "");
  pullUp();
  EXPECT_TRUE(requests.empty());
  EXPECT_FALSE(list->isRefreshing());

  // A full later page goes on offering the next one.
  newRun();
  // The recorder belongs to this fixture and is emptied by hand, so that the count below covers
  // the new run alone.
  requests.clear();
  loadPages({20, 20});
  pullUp();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["page"].toNumber(), 3);
}

TEST_F(BaseListTest, FirstPageWaitsFiveHundredMillisecondsUnlessShortAtTheTop) {
  list->setDataProvider(rows(20));
  // One millisecond short of the wait the provider is still unset; the next step completes it.
  advance(499);
  EXPECT_EQ(list->dataProvider(), nullptr);
  advance(1);
  ASSERT_NE(list->dataProvider(), nullptr);
  EXPECT_EQ(list->dataProvider()->length(), 20);

  auto other = std::make_shared<BaseList>(true);
  add(other);
  auto shortPage = rows(15);
  other->setDataProvider(shortPage);
  // Compares pointers: the very collection handed in is taken over, with no wait.
  EXPECT_EQ(other->dataProvider(), shortPage) << "a short first page at the top is shown at once";
}

TEST_F(BaseListTest, PullDownReloadsTheFirstPageAndHoldsTheListUntilItIsApplied) {
  loadPages({20, 20, 5});
  ASSERT_EQ(rowCount(), 45);
  ASSERT_EQ(paging().pageIndex, 3);

  pullDown();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["page"].toNumber(), 1);
  EXPECT_EQ(requests[0]["num"].toNumber(), 20);
  EXPECT_TRUE(requests[0]["endList"].isFunction());
  // The counter falls from 3 to 1 when the request is made, not when its page arrives.
  EXPECT_EQ(paging().pageIndex, 1);
  EXPECT_TRUE(list->isRefreshing());
  EXPECT_EQ(message(), BaseList::kRefreshingText);
  EXPECT_TRUE(list->refreshIcon()->visible());
  EXPECT_TRUE(display.juggler().containsTweens(list->refreshIcon().get())) << "the icon turns while it shows";

  // Gives the list time to spring back; the range below shows that it stops short of the top.
  advanceFrames(30);
  EXPECT_LT(v(), -10) << "the list is held in the pull zone while the refresh runs";
  EXPECT_GT(v(), -70);

  auto fresh = rows(20, 100);
  // The message and the icon change at once, while the 45 old rows stay for another 500 ms.
  list->setDataProvider(fresh);
  EXPECT_EQ(message(), BaseList::kRefreshedText);
  EXPECT_FALSE(list->refreshIcon()->visible());
  EXPECT_FALSE(display.juggler().containsTweens(list->refreshIcon().get()));
  advance(499);
  EXPECT_EQ(rowCount(), 45);
  advance(1);
  // Page 1 replaces the collection, where later pages are appended to it.
  EXPECT_EQ(list->collection(), fresh);
  EXPECT_EQ(list->dataProvider(), fresh);
  EXPECT_FALSE(list->isRefreshing());
  EXPECT_EQ(message(), "");
  // Time for the list to glide back from the pull zone to its top.
  advance(700);
  EXPECT_EQ(v(), 0);
}

TEST_F(BaseListTest, PullUpAsksForTheNextPageAndAppendsItASecondLater) {
  loadPages({20});
  pullUp();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["page"].toNumber(), 2);
  EXPECT_EQ(paging().pageIndex, 2);
  advanceFrames(30);
  EXPECT_GT(v(), max()) << "held past the end, the strip in view";

  list->setDataProvider(rows(20, 20));
  advance(999);
  EXPECT_EQ(rowCount(), 20);
  advance(1);
  ASSERT_EQ(rowCount(), 40);
  // Id 39 at index 39 shows that the second page, ids 20 to 39, was added in order behind the
  // first.
  EXPECT_EQ(list->collection()->getItemAt(39)["id"].toNumber(), 39);
  EXPECT_EQ(list->dataProvider(), list->collection());
  EXPECT_FALSE(list->isRefreshing());
}

TEST_F(BaseListTest, EmptyOrMissingLaterPageStepsBackWithANotice) {
  // An empty collection and a null one are handled alike: both mean that there is no such page.
  for (bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "missing page" : "empty page");
    newRun();
    requests.clear();
    loadPages({20, 20});
    pullUp();
    ASSERT_EQ(paging().pageIndex, 3);
    list->setDataProvider(missing ? nullptr : rows(0));
    // The step back from 3 to 2 is immediate here, unlike after a reported failure, which waits.
    EXPECT_EQ(paging().pageIndex, 2);
    EXPECT_EQ(rowCount(), 40);
    EXPECT_FALSE(list->isRefreshing());
    EXPECT_EQ(bottomNotice(), AssetsManager::getInstance().getLanguage(BaseList::kEmptyPageNoticeId));
    // Outlasts the wait of a later page, so a completion left pending would show up.
    advance(1000);
    EXPECT_EQ(rowCount(), 40) << "no completion replaces the rows later";
  }
}

TEST_F(BaseListTest, FailureStepsTheCounterBackAfterTheDelayButNotBelowOne) {
  loadPages({20, 20});
  pullUp();
  ASSERT_EQ(paging().pageIndex, 3);
  // Passing true reports a failure. The counter and the refreshing state stay as they are until
  // the 1000 ms of a later page have passed.
  requests.back()["endList"]({true});
  advance(999);
  EXPECT_EQ(paging().pageIndex, 3);
  EXPECT_TRUE(list->isRefreshing());
  advance(1);
  EXPECT_EQ(paging().pageIndex, 2);
  EXPECT_EQ(rowCount(), 40);
  EXPECT_FALSE(list->isRefreshing());

  // A new list is on page 1, where a step back would give 0; the counter has to stay at 1.
  auto fresh = std::make_shared<BaseList>(true);
  add(fresh);
  Value first = fresh->pagePropertyObj();
  first["endList"]({true});
  advance(500);
  EXPECT_EQ(fresh->pageProperty()->pageIndex, 1);
}

// Offline the screen's stored copy of page 1 is given back while the pull asks for it,
// and again by the network probe after the request failed: neither is the pull's page.
TEST_F(BaseListTest, APullDownWhoseRequestFailedNeverSaysRefreshedAndKeepsItsRows) {
  struct Case {
    const char* name;
    // Hands rows over from within the request callback, before the request can have been answered.
    bool copyWhileAsking;
    double copyAfterFailureMs;  // < 0: none
  };
  // The failure of a page 1 request takes 500 ms to finish, so 10 falls inside that wait and 600
  // after it.
  for (const Case c : {Case{"copy while the pull is asked for", true, -1}, Case{"copy right after the failure", false, 10},
                       Case{"copy after the pull has ended", false, 600}}) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new list, set up like the one in the fixture's constructor but with
    // its own request callback below.
    list->removeFromParent();
    list = std::make_shared<BaseList>(true);
    list->setSize(kWidth, kListHeight);
    list->setY(kListY);
    list->setItemRendererType<PlainRow>();
    requests.clear();
    add(list);
    validateAll();
    loadPages({20, 20, 5});
    // The collection itself is remembered, to prove later that it was never exchanged.
    const auto shown = list->collection();
    ASSERT_EQ(rowCount(), 45);

    std::vector<std::string> messages;
    // Captures this pass's variables by reference, so it may be called only within the pass; the
    // next one builds a new list. The message is noted right after the copy is handed over, when a
    // wrong text would appear.
    list->pageProperty()->requestNewPage = [&] {
      requests.push_back(list->pagePropertyObj());
      if (c.copyWhileAsking) list->setDataProvider(rows(20, 900));
      messages.push_back(message());
    };
    pullDown();
    ASSERT_EQ(requests.size(), 1u);
    advance(30);
    messages.push_back(message());
    requests[0]["endList"]({true});
    messages.push_back(message());
    if (c.copyAfterFailureMs >= 0) {
      advance(c.copyAfterFailureMs);
      list->setDataProvider(rows(20, 900));
      messages.push_back(message());
    }
    // Ten steps of 100 ms outlast both waits and sample the message along the way, so a text shown
    // briefly is likely to be caught.
    for (int i = 0; i < 10; ++i) {
      advance(100);
      messages.push_back(message());
    }
    for (const auto& m : messages) EXPECT_NE(m, BaseList::kRefreshedText);
    EXPECT_EQ(list->collection(), shown);
    EXPECT_EQ(list->dataProvider(), shown);
    EXPECT_FALSE(list->isRefreshing());

    // The next request is in charge again: its page is taken as ever.
    pullDown();
    auto fresh = rows(20, 100);
    list->setDataProvider(fresh);
    EXPECT_EQ(message(), BaseList::kRefreshedText);
    advance(500);
    EXPECT_EQ(list->collection(), fresh);
  }
}

TEST_F(BaseListTest, RequestObjKeysWinOverThePagingKeys) {
  // The counter says 4 and the request object 7, and 7 wins. The page size, which the object does
  // not name, still comes from the paging.
  paging().pageIndex = 4;
  list->setRequestObj(Value::object({{"page", 7}, {"fid", "12"}}));
  Value obj = list->pagePropertyObj();
  EXPECT_EQ(obj["page"].toNumber(), 7);
  EXPECT_EQ(obj["num"].toNumber(), 20);
  EXPECT_EQ(obj["fid"].asString(), "12");
  EXPECT_TRUE(obj["endList"].isFunction());
}

TEST_F(BaseListTest, EndListCountsOncePerRequestAndOnlyForTheLatest) {
  loadPages({20, 20});
  pullUp();
  // Kept apart from the list of requests so that it can be called again after its request has
  // ended.
  Value endList = requests.back()["endList"];
  // Reported failed, then again (as cancelled) before and after the step back: one step, not two.
  endList({true});
  endList({true});
  advance(1000);
  // From 3 to 2: the two reports made before the wait ran out count as one.
  EXPECT_EQ(paging().pageIndex, 2);
  endList({true});
  advance(1000);
  EXPECT_EQ(paging().pageIndex, 2);

  // A request cancelled by a newer one of the same list leaves the refresh to the newer.
  pullUp();
  ASSERT_EQ(paging().pageIndex, 3);
  advanceFrames(30);
  // Fetched before the next pull, which appends a request and so changes what back() returns.
  Value older = requests.back()["endList"];
  pullDown();
  ASSERT_EQ(paging().pageIndex, 1);
  older({true});
  // Longer than both waits, so a report wrongly accepted would have ended the refresh by now.
  advance(2000);
  EXPECT_TRUE(list->isRefreshing());
  EXPECT_EQ(paging().pageIndex, 1);

  // A list that is gone ignores late reports.
  Value late = requests.back()["endList"];
  // The fixture gives up its reference too, so the late report may find no list. Nothing is
  // compared afterwards; getting through the call and the wait is the check.
  list->removeFromParent(true);
  list.reset();
  late({true});
  advance(1000);
}

TEST_F(BaseListTest, PullUpDuringARunningRefreshDoesNotAskForAnotherPage) {
  loadPages({20});
  pullUp();
  ASSERT_EQ(paging().pageIndex, 2);
  ASSERT_EQ(requests.size(), 1u);
  // The first request is still unanswered, so the refresh is running when the second pull comes.
  advance(200);
  pullUp();
  EXPECT_EQ(paging().pageIndex, 2);
  EXPECT_EQ(requests.size(), 1u);

  list->setDataProvider(rows(20, 20));
  advance(1000);
  // The one answer is still applied as page 2: 20 + 20 rows.
  EXPECT_EQ(rowCount(), 40);
  EXPECT_EQ(paging().pageIndex, 2);
}

TEST_F(BaseListTest, NoRecordLabelShowsOnlyOverAnEmptyCollection) {
  list->setDataProvider(rows(0));
  ASSERT_NE(list->noRecordLabel(), nullptr);
  EXPECT_TRUE(list->noRecordLabel()->visible());
  EXPECT_EQ(list->noRecordLabel()->text(), AssetsManager::getInstance().getLanguage(BaseList::kNoRecordTextId));
  // Null hides the label again: having no collection is not the same as an empty result.
  list->setDataProvider(nullptr);
  EXPECT_FALSE(list->noRecordLabel()->visible());
  EXPECT_EQ(list->dataProvider(), nullptr);
}

TEST_F(BaseListTest, ClearAddImgDuringTheWaitDropsThePage) {
  loadPages({20});
  auto before = list->dataProvider();
  pullDown();
  list->setDataProvider(rows(20, 100));
  advance(200);
  // Comes 200 ms into the 500 ms wait and cancels the pending page, so the old collection is still
  // there well after the wait would have ended.
  list->clearAddImg();
  advance(1000);
  EXPECT_EQ(list->dataProvider(), before);
  EXPECT_EQ(rowCount(), 20);
}

TEST_F(BaseListTest, ReplacingPagesEmptyTheListFirstWhenNotAdding) {
  loadPages({20});
  // Makes a later page replace the rows instead of extending them.
  paging().is_add = false;
  pullUp();
  auto next = rows(20, 20);
  list->setDataProvider(next);
  advance(1000);
  // Replacement has two steps: the provider is emptied after 1000 ms and the new page set 500 ms
  // later. Code that reads the provider in between has to cope with null.
  EXPECT_EQ(list->dataProvider(), nullptr);
  advance(500);
  EXPECT_EQ(list->dataProvider(), next);
  // 20 rows, not 40, since nothing was appended.
  EXPECT_EQ(rowCount(), 20);
}

TEST(PagePropertyTest, PageCountRoundsUp) {
  PageProperty p;
  EXPECT_EQ(p.pageSize, PageProperty::PAGE_SIZE);
  EXPECT_EQ(p.pageIndex, 1);
  // Pairs of record count and expected pages for a page size of 20: 20 records fill one page, 21
  // need a second, and 0 gives no page at all.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {20, 1}, {21, 2}, {40, 2}, {2, 1}};
  for (auto [records, pages] : cases) {
    p.recordCount = records;
    EXPECT_EQ(p.pageCount(), pages) << records;
  }
  int calls = 0;
  // No callback is set yet, so this request does nothing; the total of 1 comes from the second
  // call.
  p.request();
  p.requestNewPage = [&] { ++calls; };
  p.request();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace app
