/*
 * Checks that the forum tree is taken only from "date" in a reply and the page of threads only
 * from "array". Every case first stores an old group and an old thread, then dispatches its event,
 * compares the request and answers it. A reply without the right key must leave the old entry, and
 * one with it must replace the entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/command/general/GeneralFixture.h"
#include "app/core/Data.h"
#include "app/event/CommunityEvent.h"
#include "app/model/GameData.h"
#include "app/model/interactive/CommunityForumVO.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"

namespace app::testing {
namespace {

class ForumCommandsTest : public GeneralFixture {};

TEST_F(ForumCommandsTest, TreeAndThreadsAreStoredOnlyFromTheKeyEachReads) {
  struct Case {
    std::string name;
    std::string_view type;
    std::string action;
    std::string reply;
    std::function<void(const GameData&)> check;
  };
  const Case cases[] = {
      {"the tree under date, a missing or null list counting as empty", CommunityEvent::COMMUNITY_FORUM_EVENT,
       "community/forum",
       R"({"date":[{"name":"车友交流","sec":[{"fid":"11","name":"新手上路","threads":12,"thd":null},)"
       R"({"fid":12,"name":"地区分会","threads":40,"thd":[{"fid":121,"name":"华南分会","threads":25}]}]},)"
       R"({"name":"空组"}]})",
       [](const GameData& s) {
         // Two groups came in, so the old one was replaced, not added to.
         ASSERT_EQ(s.communityForumVector()->size(), 2u);
         const auto& boards = s.communityForumVector()->at(0)->sec;
         ASSERT_EQ(boards->size(), 2u);
         // The fid is a string in the reply, "11", and a number in the store.
         EXPECT_EQ(boards->at(0)->fid, 11);
         // This board's thd is null and the second group has no sec at all; both become empty
         // lists, so readers can go through them without a null check.
         EXPECT_TRUE(boards->at(0)->thd->empty());
         EXPECT_EQ(boards->at(1)->thd->at(0)->fid, 121);
         EXPECT_TRUE(s.communityForumVector()->at(1)->sec->empty());
       }},
      {"a tree reply under array is no tree", CommunityEvent::COMMUNITY_FORUM_EVENT, "community/forum",
       R"({"array":[{"name":"别的"}]})",
       [](const GameData& s) { EXPECT_EQ(*s.communityForumVector()->at(0)->name, "旧组"); }},
      {"a page of threads", CommunityEvent::COMMUNITY_LIST_THREAD_EVENT, "community/listthread",
       R"({"array":[{"tid":501,"subject":"首保经验","author":"老王","replies":"8","digest":1,"date":"07-01"}]})",
       [](const GameData& s) {
         // The count shows that the old thread is gone. The replies come as the string "8" and are
         // stored as 8.
         ASSERT_EQ(s.communityThemeThreadVector()->size(), 1u);
         const auto& thread = *s.communityThemeThreadVector()->at(0);
         EXPECT_EQ(thread.tid, 501);
         EXPECT_EQ(thread.replies, 8);
         EXPECT_EQ(thread.digest, 1);
         EXPECT_EQ(*thread.date, "07-01");
       }},
      {"threads without array keep the last page", CommunityEvent::COMMUNITY_LIST_THREAD_EVENT,
       "community/listthread", R"({"return":"ok"})",
       [](const GameData& s) { EXPECT_EQ(s.communityThemeThreadVector()->at(0)->tid, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reference is kept until the check, so the reply has to be stored in this same object.
    auto& store = *Data::getInstance().gameData;
    auto group = std::make_shared<CommunityForumVO>();
    group->name = "旧组";
    auto groups = makeVoList<CommunityForumVO>();
    groups->push_back(group);
    // Both lists are filled in every case, though each case checks only one; the keeping cases
    // look for this group's name or for thread 1.
    store.setCommunityForumVector(groups);
    auto thread = std::make_shared<CommunityThemeThreadVO>();
    thread->tid = 1;
    auto page = makeVoList<CommunityThemeThreadVO>();
    page->push_back(thread);
    store.setCommunityThemeThreadVector(page);

    // The same fields go with both events; of these only status is compared in the request.
    const Value fields = Value::object({{"page", 1}, {"num", 20}, {"status", 1}});
    dispatch(std::make_shared<CommunityEvent>(c.type, fields));
    const Value sent = Value::parse(rt.http.last().request.body);
    // Joined again to the form used in the table, such as community/forum.
    EXPECT_EQ(sent.get("mod").toString() + "/" + sent.get("act").toString(), c.action);
    EXPECT_EQ(sent.get("status").toNumber(), 1);
    answer(c.reply);
    c.check(store);
  }
}

}  // namespace
}  // namespace app::testing
