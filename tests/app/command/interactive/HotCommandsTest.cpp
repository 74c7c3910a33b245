/*
 * Sends three community events in turn and follows each one from its request through the reply to
 * the store property holding the rows. One table entry describes a command by its event, action,
 * data, a sample row and a lambda that counts what is stored. The loop plays four replies in a
 * fixed order, because each count is judged against what the reply before it left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../module/interactive/HotPagesFixture.h"
#include "app/event/CommunityEvent.h"
#include "app/model/CommunityHotthreadVO.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"
#include "app/model/interactive/HotCartVO.h"
#include "app/utils/MvcEventDispatcher.h"

namespace app::testing {
namespace {

class HotCommandsTest : public HotPagesFixture {};

// Each command sends its action with the event's fields and fills its property
// from `array` only; a failure or a reply without `array` leaves the property as it was.
TEST_F(HotCommandsTest, EachCommandStoresItsRowsOnlyFromASuccessfulArray) {
  struct Case {
    std::string_view event;
    const char* action;
    Value data;
    Value row;
    std::function<int()> stored;  // rows in the property, -1 when none was ever set
  };
  // Keeps an unset list (-1) apart from an empty one (0), so the last reply below must have stored
  // a list.
  auto sizeOf = [](const auto& list) { return list ? int(list->size()) : -1; };
  const Case cases[] = {
      {CommunityEvent::COMMUNITY_HOT_THREAD_EVENT, "community/hotthread", Value(),
       Value::object({{"tid", 1}, {"subject", "s"}}), [&] { return sizeOf(store().hotthreadDetailVector()); }},
      {CommunityEvent::COMMUNITY_HOT_CATE_EVENT, "community/hotcate", Value(),
       Value::object({{"tid", 2}, {"name", "n"}}), [&] { return sizeOf(store().communityHotCateVector()); }},
      {CommunityEvent::HOTCATE_LIST_THREAD_EVENT, "community/listcatethread",
       Value::object({{"tid", 5}, {"name", "改装"}, {"page", 2}, {"num", 20}, {"isdigest", 1}}),
       Value::object({{"tid", 3}, {"subject", "t"}}), [&] { return sizeOf(store().communityThemeThreadVector()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    auto send = [&] { MvcEventDispatcher::dispatch(std::make_shared<CommunityEvent>(c.event, c.data)); };
    send();
    const Value request = lastBodyOf(c.action);
    ASSERT_TRUE(request.isObject());
    // The first two events carry no data, so there is nothing to compare. Both sides are compared
    // as text, which lets a number match its string form.
    if (c.data.isObject()) {
      for (const char* key : {"tid", "name", "page", "num", "isdigest"})
        EXPECT_EQ(request.get(key).toString(), c.data.get(key).toString()) << key;
    }
    // Three entries go in with a null in the middle, and two rows come out.
    ASSERT_TRUE(answer(c.action, replyOf(Value::array({c.row, Value(), c.row}))));
    EXPECT_EQ(c.stored(), 2) << "null rows are skipped";

    send();
    ASSERT_TRUE(answer(c.action, R"({"error":{"Msg":"忙"}})"));
    EXPECT_EQ(c.stored(), 2);
    send();
    ASSERT_TRUE(answer(c.action, R"({"date":[]})"));
    EXPECT_EQ(c.stored(), 2);
    send();
    // An empty array still counts as a successful answer: it replaces the two rows with none.
    ASSERT_TRUE(answer(c.action, R"({"array":[]})"));
    EXPECT_EQ(c.stored(), 0);
  }
}

}  // namespace
}  // namespace app::testing
