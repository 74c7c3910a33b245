/*
 * Follows the forum's post search from the keyword pop-up over the result list to a thread and
 * back, and checks the favourite-threads events beside it. The pop-up stores the keywords in the
 * shared model and brings up the result screen; coming back to that screen from a thread sends the
 * search again. The pop-up is one lasting instance that keeps its text, and the results also
 * outlive a visit until a reply with an array replaces them. Favourites use no screen here: events
 * are dispatched and the store's list is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"
#include "InteractiveFixture.h"
#include "app/core/MainConfigManager.h"
#include "app/core/mainconfig/MyConfig.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/TopHeader.h"
#include "app/model/CommunityHotthreadVO.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"
#include "app/module/interactive/SearchPostListScreen.h"
#include "app/module/interactive/SearchPostScreen.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/TypedList.h"
#include "platform/display/TextField.h"

namespace app::testing {
namespace {

using Value = platform::runtime::Value;

constexpr const char* kSearch = "community/search";

// A "community/search" or thread-list reply of these tids.
std::string threads(const std::vector<int>& tids) {
  auto array = Value::array();
  for (int tid : tids)
    array.push(Value::object({{"tid", tid}, {"subject", "帖子 " + std::to_string(tid)}, {"author", "车友"},
                              {"date", "2014-07-01 10:00"}, {"replies", 1}}));
  // The rows travel under "array", the key without which a reply leaves the shown results alone.
  return Value::object({{"array", array}}).stringify();
}

class SearchPostTest : public EditorFixture {
 protected:
  // The instance is null before the first show and stays alive after closing, so neither test
  // alone would do: the first guards the pointer, the second tells whether it is really up.
  static bool popUpOpen() {
    return SearchPostScreen::instance() && GamePopUpManager::isPopUp(SearchPostScreen::instance().get());
  }
  // Types the keywords into the pop-up and taps its search button.
  SearchPostListScreen* search(const std::string& keywords) {
    // Shown before anything else, because there may be no instance to type into until then.
    SearchPostScreen::show("", "帖子搜索");
    settle();
    SearchPostScreen::instance()->searchPostInput()->setText(keywords);
    trigger(*SearchPostScreen::instance()->okbtn());
    settle();
    return shown<SearchPostListScreen>();
  }
  static std::vector<int> rowTids(SearchPostListScreen& screen) {
    std::vector<int> out;
    // The list may have no collection yet; the loop condition checks for that, and the result is
    // then empty.
    const auto& rows = screen.list()->collection();
    for (int i = 0; rows && i < rows->length(); ++i)
      if (auto t = rows->getItemAt(i).as<CommunityThemeThreadVO>()) out.push_back(t->tid);
    return out;
  }
  static bool noRecordShown(SearchPostListScreen& screen) {
    // A label can exist without being seen, so it counts only when it is visible and also attached
    // to a parent.
    const auto& label = screen.list()->noRecordLabel();
    return label && label->visible() && label->parent();
  }
};

TEST_F(SearchPostTest, ThePopUpStoresTheKeywordsShowsTheResultsAndKeepsItsTextForTheNextSearch) {
  auto* results = search("轮毂");
  ASSERT_NE(results, nullptr);
  EXPECT_FALSE(popUpOpen());
  EXPECT_EQ(SearchPostScreen::instance()->shownTitle(), "帖子搜索");
  EXPECT_EQ(SearchPostScreen::instance()->okbtn()->label(), "搜索");
  // The keywords are optional, and "?" stands in for unset, so that an unset value fails the check
  // with a readable text.
  EXPECT_EQ(InteractiveModelLocator::getInstance().keywords.value_or("?"), "轮毂");
  EXPECT_EQ(results->topHeader()->title(), "搜索结果");
  EXPECT_EQ(lastBodyOf(kSearch).get("keywords").toString(), "轮毂");

  // Back on the forum tab, the pop-up opens with the last keywords; an empty field is searched as an empty text.
  trigger(*results->backBtn());
  settle();
  SearchPostScreen::show("", "帖子搜索");
  settle();
  EXPECT_TRUE(popUpOpen());
  EXPECT_EQ(SearchPostScreen::instance()->searchPostInput()->text(), "轮毂");
  SearchPostScreen::instance()->searchPostInput()->setText("");
  trigger(*SearchPostScreen::instance()->okbtn());
  settle();
  EXPECT_EQ(countOf(kSearch), 2);
  const Value empty = lastBodyOf(kSearch);
  // The type is checked as well as the text, so that a null or missing field does not pass for an
  // empty search.
  ASSERT_TRUE(empty.get("keywords").isString());
  EXPECT_EQ(empty.get("keywords").toString(), "");
}

TEST_F(SearchPostTest, RepliesReplaceTheResultsOnlyWhenTheyHoldAnArrayAndAnErrorIsToldAsATip) {
  auto* results = search("S7");
  ASSERT_TRUE(answer(kSearch, threads({8122, 8106, 8101})));
  EXPECT_EQ(rowTids(*results), (std::vector<int>{8122, 8106, 8101}));
  struct Case {
    const char* reply;
    std::vector<int> rows;
    const char* tip;
  };
  // The order of the cases matters. The first two leave the rows untouched and expect those loaded
  // before the loop, so they must run before the third, which replaces them with 9001 and skips
  // the null entry. The last one clears the list with an empty array.
  for (const Case& c : {Case{R"({"error":{"msg":"搜索服务维护中"}})", {8122, 8106, 8101}, "搜索服务维护中"},
                        Case{R"({"count":0})", {8122, 8106, 8101}, ""},
                        Case{R"({"array":[null,{"tid":9001,"subject":"新"}]})", {9001}, ""},
                        Case{R"({"array":[]})", {}, ""}}) {
    SCOPED_TRACE(c.reply);
    hideNotice();
    // Leaving and searching again makes a new request for this round's reply; the rows of the
    // earlier reply are still held meanwhile.
    leaveForNews();
    results = search("S7");
    ASSERT_TRUE(answer(kSearch, c.reply));
    EXPECT_EQ(rowTids(*results), c.rows);
    EXPECT_EQ(notice(), c.tip);
    EXPECT_FALSE(noRecordShown(*results)) << "an empty result shows no no-records label";
  }
}

TEST_F(SearchPostTest, AResultOpensItsThreadOnceAndItsReturnSearchesAgain) {
  auto* results = search("S7");
  ASSERT_TRUE(answer(kSearch, threads({8122, 8106})));
  // Selecting a row acts as the tap on it. Index 1 is the second id of the reply, 8106, which must
  // reach the record.
  results->list()->setSelectedIndex(1);
  settle();
  EXPECT_EQ(shownId(), ScreenName::BBS_DETAILS_SCREEN);
  EXPECT_EQ(record().tid, 8106);
  // The detail gets its way back as a function in its hand-off data; calling it does what that
  // screen's return would do.
  const Value back = shownData().get("back");
  ASSERT_TRUE(back.isFunction());

  back.call();
  settle();
  EXPECT_EQ(shownId(), ScreenName::SEARCHPOST_LIST_SCREEN);
  // One request from the pop-up and one from the return: the list is asked again and not just
  // shown as it was.
  EXPECT_EQ(countOf(kSearch), 2);
  // The rows of the new reply open the detail again, once a tap.
  ASSERT_TRUE(answer(kSearch, threads({8122, 8106})));
  results->list()->setSelectedIndex(0);
  settle();
  EXPECT_EQ(record().tid, 8122);
  EXPECT_EQ(shownId(), ScreenName::BBS_DETAILS_SCREEN);

  // The results' own back leads to the interactive tab, not to the pop-up.
  shownData().get("back").call();
  settle();
  trigger(*results->backBtn());
  settle();
  EXPECT_EQ(shownId(), ScreenName::INTERACTIVE_SCREEN);
  EXPECT_FALSE(popUpOpen());
}

TEST_F(SearchPostTest, FavouritesComeByPagesAndADeletionShowsTheServersTextAndTheListLeft) {
  MainConfigManager::getInstance().addConfig<MyConfig>();
  // Reads the store anew at each call, because a reply may put another list in place; with no list
  // the result is empty.
  const auto favs = [this] {
    std::vector<int> out;
    if (auto list = store().hotthreadDetailVector())
      for (const auto& f : *list) out.push_back(f->favid);
    return out;
  };
  int ended = 0;
  // A callback passed along with the page request; it only counts its calls.
  const Value endList = Value::function([&ended](std::span<const Value>) {
    ++ended;
    return Value();
  });
  MvcEventDispatcher::dispatch(std::make_shared<CommunityEvent>(
      CommunityEvent::MY_POST_EVENT, Value::object({{"page", 2}, {"num", 20}, {"endList", endList}})));
  const Value sent = lastBodyOf("community/favthread");
  EXPECT_EQ(sent.get("page").toNumber(), 2);
  EXPECT_EQ(sent.get("num").toNumber(), 20);
  // The callback is for the client's own use, so it must be taken out before the body is sent.
  EXPECT_FALSE(sent.has("endList"));
  ASSERT_TRUE(answer("community/favthread",
                     R"({"array":[{"favid":700,"tid":8129,"subject":"油耗"},null,{"favid":701,"tid":8128}]})"));
  EXPECT_EQ(favs(), (std::vector<int>{700, 701}));
  // The page brought two rows, the null between them being skipped, and a page with rows does not
  // call the callback.
  EXPECT_EQ(ended, 0);

  struct Case {
    const char* reply;
    std::vector<int> left;
    const char* tip;
  };
  // The first two replies hold no array and leave both favourites, so they have to come before the
  // third, whose array cuts the list to 701. The tip is the "return" text or the error's "msg".
  for (const Case& c : {Case{R"({"return":"已取消关注"})", {700, 701}, "已取消关注"},
                        Case{R"({"error":{"msg":"请先登录"}})", {700, 701}, "请先登录"},
                        Case{R"({"return":"已取消关注","array":[{"favid":701,"tid":8128}]})", {701}, "已取消关注"}}) {
    SCOPED_TRACE(c.reply);
    hideNotice();
    MvcEventDispatcher::dispatch(
        std::make_shared<CommunityEvent>(CommunityEvent::DELETE_POST_EVENT, Value::object({{"favids", "700,702"}})));
    // The ids are passed on as one text, even though 702 is not among the favourites held.
    EXPECT_EQ(lastBodyOf("community/delfavthread").get("favids").toString(), "700,702");
    ASSERT_TRUE(answer("community/delfavthread", c.reply));
    EXPECT_EQ(favs(), c.left);
    EXPECT_EQ(notice(), c.tip);
  }
}

// A fixture of its own, since this test begins on the news home and reaches the search through the
// interactive tab instead of calling the pop-up directly.
class ForumSearchButtonTest : public InteractiveFixture {};

TEST_F(ForumSearchButtonTest, TheForumTabsSearchButtonOpensThePostSearch) {
  startOnNewsHome();
  auto* screen = tapInteractiveTab();
  ASSERT_NE(screen, nullptr);
  // The button has to be showing before it is triggered, as dispatching the event directly would
  // not prove that a member could tap it.
  ASSERT_TRUE(searchShown());
  screen->searchButton()->dispatchEventWith(platform::display::Event::TRIGGERED);
  settle();
  ASSERT_NE(SearchPostScreen::instance(), nullptr);
  EXPECT_TRUE(GamePopUpManager::isPopUp(SearchPostScreen::instance().get()));
  EXPECT_EQ(SearchPostScreen::instance()->shownTitle(), "帖子搜索");
}

}  // namespace
}  // namespace app::testing
