/*
 * Pins the string values of the event types and shows that equal strings in different event
 * classes stay apart. The first test fixes the values, the second builds events of the listed
 * classes and checks what they carry, and the third maps commands by class and value on a real bus
 * and records which ones run. The recording goes through a global pointer that the third test sets
 * and clears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/event/AccountEvent.h"
#include "app/event/AlbumEvent.h"
#include "app/event/BespeakEvent.h"
#include "app/event/CarEvent.h"
#include "app/event/CommunityEvent.h"
#include "app/event/FlowEvent.h"
#include "app/event/FriendEvent.h"
#include "app/event/FriendMeetEvent.h"
#include "app/event/GeneralEvent.h"
#include "app/event/KCardEvent.h"
#include "app/event/NewsEvent.h"
#include "app/event/PartEvent.h"
#include "app/event/UserInfoEvent.h"
#include "app/event/WikiEvent.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/Logger.h"

using namespace app;
using platform::runtime::Value;

TEST(EventVocabulary, OddValuesStandAsTheyAre) {
  // The recommend constant carries the official value, so the two are one event type. The dispatch
  // test below shows the effect: commands mapped to either of them run.
  EXPECT_EQ(NewsEvent::NEWS_RECOMMEND_EVENT, "NEWS_OFFICIAL_EVENT");
  EXPECT_EQ(NewsEvent::NEWS_RECOMMEND_EVENT, NewsEvent::NEWS_OFFICIAL_EVENT);
  // The constant's name has a double L, its value a single one. Senders and mappings have to use
  // the constant, not its name as text.
  EXPECT_EQ(CommunityEvent::MALL_LIST_COLLECT_EVENT, "MAL_LIST_COLLECT_EVENT");
  EXPECT_EQ(UserInfoEvent::REGISTE_EVENT, "REGISTE_EVENT");
  EXPECT_EQ(UserInfoEvent::CHACKING_EVENT, "CHACKING_EVENT");
  EXPECT_EQ(AlbumEvent::EDITE_ALBUM_EVENT, "EDITE_ALBUM_EVENT");
  EXPECT_EQ(FriendEvent::MY_FRIEND_LIST, "MY_FRIEND_LIST");
  EXPECT_EQ(BespeakEvent::CAR_DRIVE_SERVICE, "CAR_DRIVE_SERVICE");
  EXPECT_EQ(FriendMeetEvent::FRIENDMEET_INTRO, "FRIENDMEET_INTRO");
  // Shared values: the class keeps them apart.
  EXPECT_EQ(CarEvent::LISTS_EVENT, WikiEvent::LISTS_EVENT);
  EXPECT_EQ(AlbumEvent::LISTS_EVENT, "LISTS_EVENT");
  EXPECT_EQ(WikiEvent::INDEX_EVENT, KCardEvent::INDEX_EVENT);
  EXPECT_EQ(AlbumEvent::INDEX_EVENT, "INDEX_EVENT");
}

TEST(EventVocabulary, EachClassNamesItselfAndCarriesTypeAndData) {
  const Value data = Value::object({{"carid", 7}});
  // Held as GameEvent pointers, so the class name has to come out right through the base type.
  const std::vector<std::pair<std::shared_ptr<GameEvent>, std::string>> events{
      {std::make_shared<GeneralEvent>(GeneralEvent::KSTATIC_EVENT, data), "GeneralEvent"},
      {std::make_shared<UserInfoEvent>(UserInfoEvent::LOGIN_EVENT, data), "UserInfoEvent"},
      {std::make_shared<AccountEvent>(AccountEvent::MY_ACCOUNT_EVENT, data), "AccountEvent"},
      {std::make_shared<FriendEvent>(FriendEvent::DELETE_FRIEND, data), "FriendEvent"},
      {std::make_shared<CommunityEvent>(CommunityEvent::MALL_HOT_EVENT, data), "CommunityEvent"},
      {std::make_shared<FlowEvent>(FlowEvent::ADD_ORDER_EVENT, data), "FlowEvent"},
      {std::make_shared<CarEvent>(CarEvent::CAR_INFO_EVENT, data), "CarEvent"},
      {std::make_shared<BespeakEvent>(BespeakEvent::MY_BOOK_SERVICE, data), "BespeakEvent"},
      {std::make_shared<FriendMeetEvent>(FriendMeetEvent::APPLY_EVENT, data), "FriendMeetEvent"},
      {std::make_shared<WikiEvent>(WikiEvent::DOC_EVENT, data), "WikiEvent"},
      {std::make_shared<KCardEvent>(KCardEvent::ABOUT_EVENT, data), "KCardEvent"},
      {std::make_shared<PartEvent>(PartEvent::PART_SEARCH_EVENT, data), "PartEvent"},
      {std::make_shared<AlbumEvent>(AlbumEvent::SET_PIC_EVENT, data), "AlbumEvent"},
      {std::make_shared<NewsEvent>(NewsEvent::NEWS_DETAIL_EVENT, data), "NewsEvent"},
  };
  for (const auto& [event, name] : events) {
    EXPECT_EQ(event->className(), name);
    EXPECT_FALSE(event->bubbles()) << name;
    EXPECT_TRUE(event->data().strictEquals(data)) << name;  // the sender's very object
  }
  // Index 6 is the CarEvent row; inserting a row above it would break this check.
  EXPECT_EQ(events[6].first->type(), "CAR_INFO_EVENT");
  // An event built without arguments has an empty type and null data.
  const WikiEvent bare;
  EXPECT_EQ(bare.type(), "");
  EXPECT_TRUE(bare.data().isNull());
}

namespace {

// Points at the running test's local vector and is null otherwise. The commands dereference it
// unchecked, so it has to be set before a dispatch.
std::vector<std::string>* g_ran = nullptr;

// The label is a template argument, so each label yields a command type of its own. The map is
// given just a type, which leaves no constructor argument to pass a label through.
template <const char* Name>
struct RecordingCommand : platform::mvc::ICommand {
  void execute() override { g_ran->push_back(Name); }
};
// Named arrays are needed because a string literal cannot be a template argument.
constexpr char kWikiIndex[] = "wiki index";
constexpr char kCardIndex[] = "card index";
constexpr char kAlbumIndex[] = "album index";
constexpr char kOfficial[] = "official";
constexpr char kRecommend[] = "recommend";
constexpr char kCollect[] = "collect";

}  // namespace

TEST(EventVocabulary, SharedValuesRunOnlyTheCommandsOfTheirClass) {
  std::vector<std::string> ran;
  g_ran = &ran;
  auto bus = std::make_shared<platform::mvc::EventBus>();
  platform::mvc::Logger logger;
  platform::mvc::CommandMap map(bus, logger);
  // This mapping and the next two use the same string and differ only in the event class. Were the
  // class ignored, one index event would run three commands.
  map.map<WikiEvent>(std::string(WikiEvent::INDEX_EVENT)).toCommand<RecordingCommand<kWikiIndex>>();
  map.map<KCardEvent>(std::string(KCardEvent::INDEX_EVENT)).toCommand<RecordingCommand<kCardIndex>>();
  map.map<AlbumEvent>(std::string(AlbumEvent::INDEX_EVENT)).toCommand<RecordingCommand<kAlbumIndex>>();
  // These two mappings agree in both class and value. Neither replaces the other, and they run in
  // the order in which they were mapped.
  map.map<NewsEvent>(std::string(NewsEvent::NEWS_OFFICIAL_EVENT)).toCommand<RecordingCommand<kOfficial>>();
  map.map<NewsEvent>(std::string(NewsEvent::NEWS_RECOMMEND_EVENT)).toCommand<RecordingCommand<kRecommend>>();
  map.map<CommunityEvent>(std::string(CommunityEvent::MALL_LIST_COLLECT_EVENT))
      .toCommand<RecordingCommand<kCollect>>();

  bus->dispatch(std::make_shared<WikiEvent>(WikiEvent::INDEX_EVENT));
  EXPECT_EQ(ran, std::vector<std::string>{"wiki index"});

  // Cleared before the next dispatch, so each comparison sees the commands of one event.
  ran.clear();
  bus->dispatch(std::make_shared<NewsEvent>(NewsEvent::NEWS_RECOMMEND_EVENT));
  EXPECT_EQ(ran, (std::vector<std::string>{"official", "recommend"}));

  ran.clear();
  // Uses the constant's name as the type. Nothing is mapped to that string, so the event passes
  // without running a command or failing.
  bus->dispatch(std::make_shared<CommunityEvent>("MALL_LIST_COLLECT_EVENT"));  // the two-L spelling
  EXPECT_TRUE(ran.empty());
  bus->dispatch(std::make_shared<CommunityEvent>(CommunityEvent::MALL_LIST_COLLECT_EVENT));
  EXPECT_EQ(ran, std::vector<std::string>{"collect"});
  // Keeps the global from dangling once the local vector is gone.
  g_ran = nullptr;
}
