/*
 * Checks the store that holds the program's data in three respects: which writes announce a
 * change, how properties are reached by name, and what survives saving and restoring. Setters
 * convert the value, compare it with the one held and send a DataChangeEvent only on a difference;
 * a table of small scenarios covers this. The restore tests build a store with getInstanceByObject
 * from JSON text and read it back through toValue() and the typed getters. The fixture collects
 * diagnostics lines, so a test can also demand that a restore was silent or count its complaints.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/model/AdimgVO.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GPSVO.h"
#include "app/model/GameData.h"
#include "app/model/HistoryorderVO.h"
#include "app/model/RoleVO.h"
#include "app/model/general/DistrictVO.h"
#include "app/model/general/KStaticVO.h"
#include "app/model/my/AccountLogVO.h"
#include "app/model/news/NewsListSimpleVO.h"
#include "app/model/news/NewsSimpleVO.h"
#include "app/utils/DataChangeEvent.h"
#include "platform/runtime/Diagnostics.h"

using app::DataChangeEvent;
using app::GameData;
using app::NewsSimpleVO;
using platform::runtime::Value;

namespace {

// What is kept of one event after its dispatch has ended. The values may hold lists or objects,
// which the checks compare by identity with the ones that were set.
struct Announcement {
  std::string name;
  Value oldValue;
  Value newValue;
};

// Records every change a store announces, while the subscription is held.
platform::base::Subscription listen(GameData& store, std::vector<Announcement>& into) {
  // The listener writes into the caller's vector by reference, so that vector must outlive the
  // returned subscription. The cast is unchecked and relies on every CHANGE event of the store
  // being a DataChangeEvent.
  return store.addEventListener(DataChangeEvent::CHANGE, [&into](platform::display::Event& e) {
    auto& change = static_cast<DataChangeEvent&>(e);
    into.push_back({change.valueName(), change.oldValue(), change.newValue()});
  });
}

// Lists where `whole` lacks or changes something `part` holds (records may hold more
// keys in `whole`).
void compare(const Value& whole, const Value& part, const std::string& path, std::vector<std::string>& out) {
  // Works in one direction. Keys that only `whole` has pass unnoticed, which lets a saved form add
  // defaults that the input left out. A difference is noted with its path, such as
  // ".homeImgList[1].url", and the walk goes on, so one run lists them all.
  if (part.isObject()) {
    // Stops this branch, because looking up keys in something that is no record would only add
    // noise.
    if (!whole.isObject()) return out.push_back(path + " is no record");
    for (const auto& key : part.keys()) {
      if (!whole.has(key))
        out.push_back(path + "." + key + " is missing");
      else
        compare(whole.get(key), part.get(key), path + "." + key, out);
    }
  } else if (part.isArray()) {
    // Lists get no such tolerance: a longer one counts as different too. Equal lengths also keep
    // at(i) within both lists.
    if (!whole.isArray() || whole.length() != part.length()) return out.push_back(path + " differs in length");
    for (std::size_t i = 0; i < part.length(); ++i)
      compare(whole.at(i), part.at(i), path + "[" + std::to_string(i) + "]", out);
  } else if (whole.stringify() != part.stringify()) {
    // Single values are compared as JSON text, so the type counts: the number 1 and the text "1"
    // differ by the quotes.
    out.push_back(path + ": " + whole.stringify() + " instead of " + part.stringify());
  }
}

// An empty result means that everything in `part` was found unchanged. The starting path is empty,
// so reported paths begin with "." or "[".
std::vector<std::string> lostOrChanged(const Value& whole, const Value& part) {
  std::vector<std::string> out;
  compare(whole, part, "", out);
  return out;
}

// Two separate blank records. Their content doesn't matter to the tests, which look at the
// identity and the length of the list.
app::VoList<NewsSimpleVO> twoNews() {
  auto list = app::makeVoList<NewsSimpleVO>();
  list->push_back(std::make_shared<NewsSimpleVO>());
  list->push_back(std::make_shared<NewsSimpleVO>());
  return list;
}

// A saved copy with every property of the store set, the lists with two records.
const char* kFullSavedCopy = R"json({
  "uid":"1024","passKey":"pk","roleVO":{"uid":1024,"username":"li","carvin":"VIN9","mobile":""},
  "myaccount":350,"accountLogVO":{"money":1,"points":20,"log":[{"change_time":1700000000,"pay_points":-5,"order_sn":"S1","change_desc":"d"}]},
  "friendVector":[{"fuid":7,"fusername":"wang"},{"fuid":8,"recentnote":"hi"}],
  "isSelf":false,"answers":{"currentNewsDetail":"NewsVideoDetailScreen|NEWS_DETAIL_EVENT|aid=3101&"},
  "gpsInfo":{"longitude":116.4,"latitude":39.9},
  "newsOfficialVector":[{"aid":1,"title":"a","is_new":1},{"aid":2,"title":"b"}],
  "homeImgList":[{"imgurl":"h1.jpg","aid":1},{"imgurl":"h2.jpg","url":"http://x"}],
  "newsActivityVector":[{"aid":3,"summary":"<b>s</b>"},{"aid":4}],
  "newsVector":[{"aid":5,"dateline":1700000001,"content":"c"},{"aid":6,"videourl":"v.mp4"}],
  "newsVideoVector":[{"aid":9},{"aid":10}],
  "currentNewsDetail":{"aid":5,"title":"open","content":"<p>body</p>","viewnum":12},
  "kStaticVO":{"pdlhotline":"400","friend":[{"key":0,"friendname":"all"},{"key":1,"friendname":"me"}],
               "oilarr":[{"key":92,"name":"92#"},{"key":95,"name":"95#"}],"smiley":[{"id":"1","code":":)"},{"id":"2","code":":("}]},
  "districtVector":[{"id":11,"name":"Beijing"},{"id":"12","name":"Tianjin"}],
  "brandsVector":[{"id":1,"name":"Kavlo"},{"id":2,"name":"Other"}],
  "seriesVector":[{"id":3,"name":"S"},{"id":4,"name":"T"}],
  "modelsVector":[{"id":5,"name":"M","cars_code":"c5"},{"id":6,"name":"N"}],
  "verification":{"code":"ab12","img":"v/1.png"},
  "adImgList":[{"imgurl":"a1.jpg"},{"imgurl":"a2.jpg","name":"ad"}],
  "serviceStationVector":[{"serviceid":1,"servicename":"east"},{"serviceid":2,"servicename":"west"}],
  "gettrydealerVector":[{"dealerid":1,"dealername":"d1"},{"dealerid":2,"dealername":"d2"}],
  "serveDealerVector":[{"dealerid":1,"distance":1.5,"longitude":116.1,"latitude":39.1},{"dealerid":2,"hotline":"010"}],
  "serveStationVector":[{"serviceid":1,"distance":0.25},{"serviceid":2,"address":"road"}],
  "hotLineImageArr":[{"img":"h.png","tel":"400"},{"img":"i.png"}],
  "illegalCity":[{"name":"bj"},{"name":"sh"}],"illegalProvice":[{"name":"p1"},{"name":"p2"}],
  "applyintro":"intro","applysm":"sm",
  "communityForumVector":[{"name":"g1","sec":[{"fid":1,"name":"b1"}]},{"name":"g2"}],
  "hotthreadDetailVector":[{"tid":1,"favid":3,"subject":"s"},{"tid":2,"replies":9}],
  "communityThemeThreadVector":[{"tid":1,"subject":"t1","replies":3},{"tid":2,"author":"li"}],
  "communityThemeVector":[{"subject":"s1","views":10,"fid":2},{"subject":"s2","name":"board"}],
  "communityThemeDetailVector":[{"fid":1,"name":"board","posts":10},{"fid":2,"ranking":3}],
  "communityHotCateVector":[{"tid":1,"name":"c1","img":"c.png"},{"tid":2,"name":"c2"}],
  "driverGroupVector":[{"fid":1,"name":"grp"},{"fid":2,"membernum":40}],
  "driverGroupView":{"name":"grp","membernum":4,"moderators":{"uid":1,"username":"mod"}},
  "driverGroupMemberVO":{"admin":[{"uid":1}],"member":[{"uid":2},{"uid":3}]},
  "nowGroupFid":77,
  "driverActiveVector":[{"tid":1,"subject":"drive","place":"park"},{"tid":2,"isapply":1}],
  "mallCommodityVector":[{"goods_id":1,"goods_name":"cup","shop_price":3.5},{"goods_id":2}],
  "mallCateVector":[{"cat_id":1,"cat_name":"c"},{"cat_id":2,"img":"m.png"}],
  "mallProductVector":[{"goods_id":1,"shop_price":9.5,"rec_id":4},{"goods_id":2,"goods_number":3}],
  "mallProductDetailVO":{"goods_sn":"G1","market_price":"12.50","goods_desc":"d"},
  "mallProductCommentVector":[{"user_name":"li","content":"good"},{"content":"bad","comment_rank":2}],
  "mallShoppingCartVector":[{"rec_id":1,"number":2},{"rec_id":2}],
  "myFlowVector":[{"address_id":1,"consignee":"li","default_id":1},{"address_id":2,"city":3}],
  "historyorderList":[{"order_sn":"S1","total_fee":19.5,"order_goods":[{"goods_id":1},{"goods_id":2}]},{"order_sn":"S2"}],
  "carList":[{"carid":1,"carmodel":"A1","carbodynum":"VIN1","ison":1},{"carid":2,"subtypename":"Sport"}],
  "carInfo":{"sumoilavg":"8.5","alltotalsum":900},"carOil":{"mileage":"1000","memo":"m"},"carFee":{"oil":100.5,"repair":20},
  "carReport":{"sumoilavg":8,"allmile":1000},
  "carFeeList":[{"fid":1,"total":10},{"fid":2,"type":"3"}],
  "carServiceVector":[{"serviceid":1,"servicename":"oil"},{"serviceid":2}],
  "maintainAppointmentVector":[{"servicenum":"B1","status":"ok"},{"servicenum":"B2"}],
  "partSearchVector":[{"sp_name":"filter","sp_price":"12.00"},{"sp_name":"plug"}],
  "kwikiCategoryVector":[{"parent":{"cid":1,"name":"k1"},"child":[{"cid":2,"name":"k2"}]},{"child":[]}],
  "kwikiCategoryListVector":[{"did":1,"title":"l1","views":5},{"did":2,"title":"l2"}],
  "kWikiDocVO":{"did":1,"title":"doc","content":"<p>x</p>"},
  "wikiIndexList":[{"imgid":1,"did":1,"title":"w"},{"imgid":2,"did":2}],
  "wikiImageList":[{"imgid":1,"attachment":"a.jpg"},{"imgid":2,"did":4}],
  "wikiImgView":{"did":1,"title":"v","piclist":[{"imgid":1,"filesize":10},{"imgid":2}]},
  "albumVector":[{"albumid":1,"albumname":"trip","friend":1},{"albumid":2,"picnum":3}],
  "albumPicVector":[{"picid":1,"albumid":1,"title":"p"},{"picid":2,"albumid":1}],
  "kCardIntro":"card","nowTime":1700000000123,"creditKcardCoin":50,
  "mykcardVector":[{"card_id":1,"card_number":"K1"},{"card_id":2}],
  "mykcardApplysVector":[{"card_id":3,"carowner":"li"},{"card_id":4}],
  "friendMeetIntroVector":{"activity_con":"pandel","old_car":[{"name":"a"}],"pre_car":[{"name":"b"}]}
})json";

// Sends diagnostics into `lines` for the length of one test. The sink holds the fixture's address,
// so TearDown has to put the previous one back before the fixture is destroyed.
class GameDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each line is copied, since a string_view is good only for the duration of the call.
    previous_ = platform::runtime::setDiagnosticSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override { platform::runtime::setDiagnosticSink(previous_); }

  std::vector<std::string> lines;

 private:
  platform::runtime::DiagnosticSink previous_;
};

TEST_F(GameDataTest, ChangeAnnouncements) {
  // These three are shared by several rows, which catch them by reference. Writing the very same
  // object twice is what makes a "same" row; an equal copy would count as a change.
  const auto sameList = twoNews();
  const auto role = std::make_shared<app::RoleVO>();
  const Value array = Value::array({1});
  using Step = std::function<void(GameData&)>;
  using Check = std::function<void(const std::vector<Announcement>&, const GameData&)>;
  // One scenario: `before` prepares the store unheard, `act` is the part listened to. `check` may
  // be null when the number of announcements says enough.
  struct Case {
    const char* what;
    Step before;
    Step act;
    std::size_t announcements;
    Check check;
  };
  // The count follows from comparing after conversion. "3.9" written over a nowGroupFid of 3
  // becomes 3, so nothing is announced. "abc" becomes 0 and is silent over 0. NaN is unequal even
  // to itself, so writing it over the initial NaN announces once. Arrays and lists compare by
  // identity, so a new array with the same content is a change. The plain field isSelf and a
  // push_back into a held list don't pass through a setter and stay silent.
  const std::vector<Case> cases = {
      {"the same text", [](GameData& g) { g.setUid("u1"); }, [](GameData& g) { g.setUid("u1"); }, 0, nullptr},
      {"the empty text to absent", [](GameData&) {}, [](GameData& g) { g.setUid(nullptr); }, 1,
       [](const auto& a, const GameData& g) {
         // The uid starts as "", and "" and absent are different states, so this counts as a
         // change. The old value must still be a text and the new one null.
         EXPECT_EQ(a[0].name, "uid");
         EXPECT_EQ(a[0].oldValue.asString(), "");
         EXPECT_TRUE(a[0].oldValue.isString());
         EXPECT_TRUE(a[0].newValue.isNull());
         EXPECT_FALSE(g.uid());
       }},
      {"a number into a text", [](GameData&) {}, [](GameData& g) { g.setUid(1024); }, 1,
       [](const auto& a, const GameData& g) {
         // The event carries the converted text and not the number 1024 that was passed in. That
         // is also why writing 12 over "12" in the next row announces nothing.
         EXPECT_EQ(a[0].newValue.asString(), "1024");
         EXPECT_EQ(g.uid(), "1024");
       }},
      {"the text of the number held", [](GameData& g) { g.setUid("12"); }, [](GameData& g) { g.setUid(12); }, 0,
       nullptr},
      {"a new list with the same items", [&](GameData& g) { g.setNewsOfficialVector(sameList); },
       [&](GameData& g) { g.setNewsOfficialVector(std::make_shared<app::TypedList<NewsSimpleVO>>(*sameList)); }, 1,
       [&](const auto& a, const GameData& g) {
         // The copy holds the same record objects but is another list. The event's old value is
         // the original list itself, and its new value is the list the store now holds.
         EXPECT_EQ(a[0].name, "newsOfficialVector");
         EXPECT_EQ(a[0].oldValue.template as<app::TypedList<NewsSimpleVO>>(), sameList);
         EXPECT_EQ(a[0].newValue.template as<app::TypedList<NewsSimpleVO>>(), g.newsOfficialVector());
         EXPECT_NE(g.newsOfficialVector(), sameList);
       }},
      {"the same list", [&](GameData& g) { g.setNewsOfficialVector(sameList); },
       [&](GameData& g) { g.setNewsOfficialVector(sameList); }, 0, nullptr},
      {"a non-number into a whole number that was 0", [](GameData&) {}, [](GameData& g) { g.setMyaccount("abc"); },
       0, [](const auto&, const GameData& g) { EXPECT_EQ(g.myaccount(), 0); }},
      {"a non-number into a whole number that was 5", [](GameData& g) { g.setMyaccount(5); },
       [](GameData& g) { g.setMyaccount(Value()); }, 1,
       [](const auto& a, const GameData& g) {
         // An empty Value becomes 0 in a whole number field: there is no absent state, so the
         // change from 5 to 0 is announced.
         EXPECT_EQ(a[0].oldValue.toNumber(), 5);
         EXPECT_EQ(a[0].newValue.toNumber(), 0);
         EXPECT_EQ(g.myaccount(), 0);
       }},
      {"a fraction into a whole number", [](GameData& g) { g.setNowGroupFid(3); },
       [](GameData& g) { g.setNowGroupFid("3.9"); }, 0,
       [](const auto&, const GameData& g) { EXPECT_EQ(g.nowGroupFid(), 3); }},
      {"NaN over NaN", [](GameData&) {}, [](GameData& g) { g.setNowTime(std::nan("")); }, 1,
       [](const auto& a, const GameData&) { EXPECT_TRUE(std::isnan(a[0].newValue.toNumber())); }},
      {"a new clock time with the same introduction", [](GameData& g) {
         // Both properties are written again in `act`, but the introduction is the same text. Only
         // the step from 1000 to 2000 is heard.
         g.setKCardIntro("card");
         g.setNowTime(1000);
       },
       [](GameData& g) {
         g.setKCardIntro("card");
         g.setNowTime(2000);
       },
       1, [](const auto& a, const GameData&) { EXPECT_EQ(a[0].name, "nowTime"); }},
      {"the same value object", [&](GameData& g) { g.setRoleVO(role); }, [&](GameData& g) { g.setRoleVO(role); }, 0,
       nullptr},
      {"logging out", [&](GameData& g) { g.setRoleVO(role); }, [](GameData& g) { g.setRoleVO(nullptr); }, 1,
       [&](const auto& a, const GameData&) {
         // The event keeps the departing object reachable: a listener can still read the role that
         // was just removed.
         EXPECT_EQ(a[0].oldValue.template as<app::RoleVO>(), role);
         EXPECT_TRUE(a[0].newValue.isNull());
       }},
      {"the same array", [&](GameData& g) { g.setHotLineImageArr(array); },
       [&](GameData& g) { g.setHotLineImageArr(array); }, 0, nullptr},
      {"a new array", [&](GameData& g) { g.setHotLineImageArr(array); },
       [](GameData& g) { g.setHotLineImageArr(Value::array({1})); }, 1, nullptr},
      {"no array into an array", [](GameData&) {}, [](GameData& g) { g.setIllegalCity(Value::object()); }, 0,
       [](const auto&, const GameData& g) { EXPECT_TRUE(g.illegalCity().isNull()); }},
      {"the plain field", [](GameData&) {}, [](GameData& g) { g.isSelf = false; }, 0, nullptr},
      {"a change in place", [&](GameData& g) { g.setNewsOfficialVector(sameList); },
       [](GameData& g) { g.newsOfficialVector()->push_back(std::make_shared<NewsSimpleVO>()); }, 0, nullptr},
      {"by name, as a property binding writes", [](GameData&) {},
       [](GameData& g) { g.setValue("myaccount", "42"); }, 1,
       [](const auto& a, const GameData& g) {
         // Writing by name takes the same path as the setter: "42" is converted to 42 and
         // announced once under the property's name.
         EXPECT_EQ(a[0].name, "myaccount");
         EXPECT_EQ(g.myaccount(), 42);
       }},
  };
  for (const auto& c : cases) {
    // Adds the row's description to failures, including those raised inside its `check`.
    SCOPED_TRACE(c.what);
    // Each row gets a new store, so no state carries over and the initial values the rows rely on
    // are really in place.
    auto store = std::make_shared<GameData>();
    c.before(*store);
    std::vector<Announcement> heard;
    // Subscribed after `before`, so that preparation isn't counted. The subscription must be kept
    // in a variable, as it listens only while held. Declared last, it also ends before the vector
    // it writes to and the store are destroyed.
    const auto listening = listen(*store, heard);
    c.act(*store);
    // Must be an ASSERT: the checks read a[0], which doesn't exist when nothing was heard. A wrong
    // count therefore ends the whole test, not just this row.
    ASSERT_EQ(heard.size(), c.announcements);
    if (c.check) c.check(heard, *store);
  }
}

TEST_F(GameDataTest, GenericAccessByNameKeepsIdentity) {
  auto store = std::make_shared<GameData>();
  auto list = twoNews();
  store->setNewsVideoVector(list);
  // The Value wraps the list without copying it, so the pointer that comes back out is the one
  // that went in.
  EXPECT_EQ(store->getProperty("newsVideoVector").as<app::TypedList<NewsSimpleVO>>(), list);
  // Three kinds of nothing are kept apart: an initial empty text, a known property that is unset
  // (null) and a name the store doesn't have (undefined).
  EXPECT_TRUE(store->getProperty("uid").isString());
  EXPECT_TRUE(store->getProperty("kStaticVO").isNull());
  EXPECT_TRUE(store->getProperty("noSuchProperty").isUndefined());
  EXPECT_TRUE(store->setProperty("passKey", 5));  // a silent write, converted
  EXPECT_EQ(store->passKey(), "5");
  // An unknown name is refused through the return value and does not throw.
  EXPECT_FALSE(store->setProperty("noSuchProperty", 5));
}

TEST_F(GameDataTest, AnEmptyStore) {
  // None of these holds a property of the store: empty values, a record without keys and a bare
  // text. Each must give the same fresh store.
  for (const Value& nothing : {Value(), Value(nullptr), Value::object(), Value("LOGIN")}) {
    auto store = GameData::getInstanceByObject(nothing);
    // Even useless input yields an object, so callers get a store to work with and not null.
    ASSERT_TRUE(store);
    EXPECT_EQ(store->uid(), "");
    EXPECT_EQ(store->passKey(), "");
    EXPECT_TRUE(store->isSelf);
    EXPECT_EQ(store->myaccount(), 0);
    // Real numbers start as NaN where whole numbers start at 0. That is why nowTime is missing
    // from the saved text below while myaccount is in it.
    EXPECT_TRUE(std::isnan(store->nowTime()));
    EXPECT_FALSE(store->roleVO());
    EXPECT_FALSE(store->kStaticVO());
    // A list that was never set is null, which differs from an empty one.
    EXPECT_FALSE(store->newsVector());
    EXPECT_FALSE(store->applyintro());
    EXPECT_TRUE(store->hotLineImageArr().isNull());
    // The saved form of an empty store holds only what is never absent.
    EXPECT_EQ(store->toValue().stringify(),
              R"({"uid":"","passKey":"","myaccount":0,"nowGroupFid":0,"creditKcardCoin":0,"isSelf":true})");
  }
}

// Uses the copy above, which sets every property. A property added to the store must be added
// there too, or the loop over GameData::fields() fails for it.
TEST_F(GameDataTest, AFullStoreSurvivesSaveAndRestore) {
  auto store = GameData::getInstanceByObject(Value::parse(kFullSavedCopy));
  const Value saved = store->toValue();
  // Every property of the store is set and saved, with everything the copy held.
  for (const auto& field : GameData::fields().fields()) EXPECT_TRUE(saved.has(field.name)) << field.name;
  // The saved form is the `whole` here, so defaults it adds inside records are accepted, while
  // anything lost or altered from the copy is listed by path.
  EXPECT_EQ(lostOrChanged(saved, Value::parse(kFullSavedCopy)), std::vector<std::string>());

  // Through the JSON text the local store keeps, and back.
  auto restored = GameData::getInstanceByObject(Value::parse(saved.stringify()));
  // Stricter than the comparison above: the two texts must be identical, key order included. A
  // second save thus adds nothing and drops nothing.
  EXPECT_EQ(restored->toValue().stringify(), saved.stringify());
  // The streamed part is evaluated only when the check fails, and then there is at least one line,
  // so front() is valid.
  EXPECT_TRUE(lines.empty()) << lines.front();

  EXPECT_EQ(restored->uid(), "1024");
  EXPECT_EQ(restored->passKey(), "pk");
  ASSERT_TRUE(restored->roleVO());
  EXPECT_EQ(restored->roleVO()->carvin, "VIN9");
  // An empty text in a record comes back as an empty text and doesn't turn into absent.
  EXPECT_EQ(restored->roleVO()->mobile, "");
  EXPECT_FALSE(restored->isSelf);
  // `answers` is an untyped record, so its entries are looked up by key and the text with its
  // separators must come back unchanged.
  EXPECT_EQ(restored->answers.get("currentNewsDetail").toString(), "NewsVideoDetailScreen|NEWS_DETAIL_EVENT|aid=3101&");
  // Too large for 32 bits, but below 2^53, so a double holds it exactly and equality can be used.
  EXPECT_EQ(restored->nowTime(), 1700000000123.0);
  ASSERT_TRUE(restored->currentNewsDetail());
  // The open article is restored as this type, whatever type the lists of news use.
  EXPECT_EQ(restored->currentNewsDetail()->className(), "NewsListSimpleVO");
  EXPECT_EQ(restored->currentNewsDetail()->content, "<p>body</p>");
  ASSERT_EQ(restored->homeImgList()->size(), 2u);
  EXPECT_EQ((*restored->homeImgList())[1]->url, "http://x");
  ASSERT_EQ(restored->historyorderList()->size(), 2u);
  EXPECT_EQ((*restored->historyorderList())[0]->order_goods->size(), 2u);
  // The second order had no order_goods key, and the list stays null instead of becoming empty.
  EXPECT_FALSE((*restored->historyorderList())[1]->order_goods);
  ASSERT_TRUE(restored->kStaticVO());
  EXPECT_EQ((*restored->kStaticVO()->smiley)[1]->code, ":(");
  EXPECT_EQ(restored->accountLogVO()->log->front()->pay_points, -5);
  EXPECT_EQ(restored->hotLineImageArr().length(), 2u);
  EXPECT_EQ(restored->gpsInfo()->latitude, 39.9);
  // The district id keeps the type it was saved with: 11 stays a number and "12" a text. Code that
  // compares such ids must allow for both.
  EXPECT_TRUE((*restored->districtVector())[0]->id.isNumber());
  EXPECT_EQ((*restored->districtVector())[1]->id.asString(), "12");
  // A new store with new objects, not the saved ones.
  EXPECT_NE(restored->carList(), store->carList());
  // Restoring builds new objects all through, so later changes to one store can't show in the
  // other.
  EXPECT_NE(restored->roleVO(), store->roleVO());
}

// Each key of the copy shows one kind of damage. A bad value costs at most its own property or
// list entry, and the keys after it are still read, down to the applyintro at the end.
TEST_F(GameDataTest, ASavedCopyWithUnknownMissingOrWrongKeysRestoresWhatItCan) {
  const char* copy = R"({
    "roleVO":"not a record",
    "unknownKey":{"a":1},
    "uid":1024,
    "passKey":null,
    "myaccount":"abc",
    "kStaticVO":[1,2],
    "homeImgList":{"imgurl":"x"},
    "hotLineImageArr":"text",
    "nowTime":"12.5",
    "isSelf":0,
    "currentNewsDetail":{"aid":"5","title":"t","Content":"c"},
    "carList":[{"carid":"3"},"junk",{"carid":4}],
    "applyintro":"intro"
  })";
  auto store = GameData::getInstanceByObject(Value::parse(copy));
  // A text can't become a record, so the property stays unset. The same holds for the array given
  // for kStaticVO.
  EXPECT_FALSE(store->roleVO());
  EXPECT_EQ(store->uid(), "1024");
  EXPECT_EQ(store->passKey(), "");  // absent leaves the initial empty text
  EXPECT_EQ(store->myaccount(), 0);
  EXPECT_FALSE(store->kStaticVO());
  ASSERT_TRUE(store->homeImgList());
  // A record given for a list leaves an empty list, not null. This case isn't among the reported
  // ones.
  EXPECT_TRUE(store->homeImgList()->empty());
  // An untyped array property takes nothing but an array, so the text is refused.
  EXPECT_TRUE(store->hotLineImageArr().isNull());
  EXPECT_EQ(store->nowTime(), 12.5);
  // The number 0 is converted to false, which shows because isSelf starts as true.
  EXPECT_FALSE(store->isSelf);
  ASSERT_TRUE(store->currentNewsDetail());
  EXPECT_EQ(store->currentNewsDetail()->aid, 5);
  // The key was "Content": the capital at its start doesn't prevent the match.
  EXPECT_EQ(store->currentNewsDetail()->content, "c");
  // Of three entries the text "junk" is dropped and the gap closed, so carid 4 moves from index 2
  // to index 1.
  ASSERT_EQ(store->carList()->size(), 2u);
  EXPECT_EQ((*store->carList())[1]->carid, 4);
  EXPECT_EQ(store->applyintro(), "intro");
  // roleVO, kStaticVO, hotLineImageArr and the junk car were each reported.
  EXPECT_EQ(lines.size(), 4u);
  // rfind with position 0 can match only at the start, so this reads as "begins with". Unknown
  // keys, the null passKey and the "abc" for a number caused no line, or the count would be higher
  // than four.
  for (const auto& line : lines) EXPECT_EQ(line.rfind("[MyObjectTranslator]", 0), 0u) << line;
}

}  // namespace
