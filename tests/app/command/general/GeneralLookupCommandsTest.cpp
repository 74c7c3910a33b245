/*
 * Checks the general lookups from event to data store with one table of cases. The first test
 * walks the table: it puts an earlier result in the store, dispatches the event, compares the
 * request with the row, answers it and lets the row check the store. The second walks the same
 * table with an error reply and expects the store to stay as it was. A last test listens for
 * change events when a hotline that is already missing is missing again. The fixture's answer()
 * also advances the clock, so each check runs after the reply was handled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/command/general/GeneralFixture.h"
#include "app/event/GeneralEvent.h"
#include "app/model/AdimgVO.h"
#include "app/model/GameData.h"
#include "app/model/app/ServeDealerSimpleVO.h"
#include "app/model/app/ServeStationSimpleVO.h"
#include "app/model/general/DistrictVO.h"
#include "app/model/general/GettrydealerVO.h"
#include "app/model/general/ModelVO.h"
#include "app/model/general/ServiceStationSimpleVO.h"
#include "app/model/general/VerificationVO.h"

namespace app::testing {
namespace {

class GeneralLookupCommandsTest : public GeneralFixture {};

// Each lookup: the event a form dispatches, the action on the wire, a reply, and what
// the data store holds afterwards. `before` puts an earlier result in place, so that
// the rows show which replies keep it and which replace it.
struct Lookup {
  std::string name;
  // A view, so it has to refer to text that outlives the row, as a constant does.
  std::string_view type;
  // The request's mod and act joined by a slash, so general/district means mod general and act
  // district.
  std::string action;
  // Left as Value() where the row gives the event no fields; that is not the same as an empty
  // object, which the hotline rows send.
  Value fields;
  std::string reply;
  std::function<void(GameData&)> before;
  // An ASSERT in here leaves only this function, so the remaining rows still run.
  std::function<void(const GameData&)> check;
};

// Builds the table anew on each call. The first functions are the earlier results; a lookup with
// both a keeping and a replacing reply uses the same one in both rows.
std::vector<Lookup> lookups() {
  // One blank dealer is enough, as the rows look at the count: a reply without a list leaves 1,
  // and a reply with two dealers must give 2, where appending would give 3.
  auto dealers = [](GameData& s) {
    auto earlier = makeVoList<GettrydealerVO>();
    earlier->push_back(std::make_shared<GettrydealerVO>());
    s.setGettrydealerVector(earlier);
  };
  // One station, so that an emptied list can be told from one that was never filled.
  auto stations = [](GameData& s) {
    s.setServiceStationVector(MyObjectTranslator::getVectorByArrayWithClass<ServiceStationSimpleVO>(
        Value::array({Value::object({{"serviceid", 1}})})));
  };
  // Dealer 8 is in none of the replies. After a reply with one dealer the size must be 1; it would
  // be 2 if results were added to the earlier ones.
  auto nearDealers = [](GameData& s) {
    s.setServeDealerVector(MyObjectTranslator::getVectorByArrayWithClass<ServeDealerSimpleVO>(
        Value::array({Value::object({{"dealerid", 8}})})));
  };
  auto nearStations = [](GameData& s) {
    s.setServeStationVector(MyObjectTranslator::getVectorByArrayWithClass<ServeStationSimpleVO>(
        Value::array({Value::object({{"serviceid", 8}})})));
  };
  // Both texts are set, so that a reply with only one of them shows whether the other decides.
  auto texts = [](GameData& s) {
    s.setApplyintro(Value("旧介绍"));
    s.setApplysm(Value("旧声明"));
  };
  // An old entry, so that null afterwards can only come from the reply.
  auto hotline = [](GameData& s) { s.setHotLineImageArr(Value::array({Value::object({{"img", "old.jpg"}})})); };
  auto nothing = [](GameData&) {};
  return {
      {"districts keep the server's id type", GeneralEvent::DISTRICT_EVENT, "general/district",
       Value::object({{"level", 1}, {"upid", 0}}),
       R"({"array":[{"id":"320000","name":"江苏省"},{"id":310000,"name":"上海市"}]})", nothing,
       [](const GameData& s) {
         // The reply gives one id as a string and one as a number, and each must come through with
         // its own type.
         ASSERT_EQ(s.districtVector()->size(), 2u);
         EXPECT_TRUE(s.districtVector()->at(0)->id.isString());
         EXPECT_TRUE(s.districtVector()->at(1)->id.isNumber());
         EXPECT_EQ(*s.districtVector()->at(0)->text(), "江苏省");
       }},
      {"brands without a list give an empty list", GeneralEvent::BRANDS_EVENT, "general/brands", Value(), R"({})",
       nothing,
       [](const GameData& s) {
         // The list has to exist and be empty; a null pointer would fail here before it is
         // dereferenced.
         ASSERT_TRUE(s.brandsVector());
         EXPECT_TRUE(s.brandsVector()->empty());
       }},
      {"series", GeneralEvent::SERIES_EVENT, "general/series", Value::object({{"brandid", 3}}),
       R"({"array":[{"id":31,"name":"朗逸"},{"id":32,"name":"帕萨特"}]})", nothing,
       [](const GameData& s) { EXPECT_EQ(*s.seriesVector()->at(1)->name, "帕萨特"); }},
      {"models", GeneralEvent::CAR_MODELS_EVENT, "general/models", Value::object({{"setsid", 31}}),
       R"({"array":[{"id":"311","name":"1.6L 自动舒适版","cars_code":"LY16A"}]})", nothing,
       [](const GameData& s) {
         // Unlike the district ids, a model's id becomes a number: "311" is read as 311.
         EXPECT_EQ(s.modelsVector()->at(0)->id, 311);
         EXPECT_EQ(*s.modelsVector()->at(0)->cars_code, "LY16A");
       }},
      {"adverts", GeneralEvent::APPADV_EVENT, "general/appadv", Value::object({{"cate", 2}}),
       R"({"array":[{"imgurl":"data/adv/1.jpg","name":"春季保养"}]})", nothing,
       [](const GameData& s) { EXPECT_EQ(*s.adImgList()->at(0)->imgurl, "data/adv/1.jpg"); }},
      {"test-drive dealers without a list keep the dealers shown", GeneralEvent::GETTRYDEALER_EVENT,
       "general/gettrydealer", Value::object({{"pid", 1}, {"cid", 2}, {"carseries", 31}}), R"({})", dealers,
       [](const GameData& s) { EXPECT_EQ(s.gettrydealerVector()->size(), 1u); }},
      {"test-drive dealers", GeneralEvent::GETTRYDEALER_EVENT, "general/gettrydealer", Value(),
       R"({"array":[{"dealerid":"12","dealername":"南京宁众"},{"dealerid":13,"dealername":"苏州华成"}]})", dealers,
       [](const GameData& s) {
         // The size is asserted first because at(0) needs an entry. The string "12" comes out as
         // the number 12.
         ASSERT_EQ(s.gettrydealerVector()->size(), 2u);
         EXPECT_EQ(s.gettrydealerVector()->at(0)->id(), 12);
       }},
      {"stations without a list empty the booking's list", GeneralEvent::SERVICE_STATION_EVENT,
       "general/getservicestation", Value::object({{"did", 5}}), R"({})", stations,
       [](const GameData& s) { EXPECT_TRUE(s.serviceStationVector()->empty()); }},
      {"a dealer search that finds none shows none", GeneralEvent::SEARCH_DEALER_EVENT, "general/searchdealer",
       Value::object({{"page", 1}, {"num", 10}, {"gps", "118.78,32.04"}}), R"({"array":[]})", nearDealers,
       [](const GameData& s) {
         // The earlier dealer must be gone, yet the list itself must still be there.
         ASSERT_TRUE(s.serveDealerVector());
         EXPECT_TRUE(s.serveDealerVector()->empty());
       }},
      {"dealers near the member", GeneralEvent::SEARCH_DEALER_EVENT, "general/searchdealer", Value(),
       R"({"array":[{"dealerid":21,"dealername":"南京宁众","distance":"2.4","longitude":118.8,"latitude":32.05}]})",
       nearDealers,
       [](const GameData& s) {
         // The distance arrives as the string "2.4" and is stored as a number.
         ASSERT_EQ(s.serveDealerVector()->size(), 1u);
         EXPECT_DOUBLE_EQ(s.serveDealerVector()->at(0)->distance, 2.4);
       }},
      {"a station search that finds none shows none", GeneralEvent::SEARCH_SERVICE_STATION_EVENT,
       "general/searchservicestation", Value(), R"({})", nearStations,
       [](const GameData& s) { EXPECT_TRUE(s.serveStationVector()->empty()); }},
      {"the hotline entries as they come", GeneralEvent::HOTLINE_EVENT, "general/contact", Value::object(),
       R"({"array":[{"img":"data/hotline/top.jpg"},{"img":"data/hotline/1.png","tel":"400-820-1111"}]})", hotline,
       [](const GameData& s) {
         // These entries stay plain values, so a field is read by its name on the wire; only the
         // second entry has a tel.
         ASSERT_EQ(s.hotLineImageArr().length(), 2u);
         EXPECT_EQ(s.hotLineImageArr().at(1).get("tel").asString(), "400-820-1111");
       }},
      {"the hotline without a list is null", GeneralEvent::HOTLINE_EVENT, "general/contact", Value::object(), R"({})",
       hotline, [](const GameData& s) { EXPECT_TRUE(s.hotLineImageArr().isNull()); }},
      {"join texts without the introduction stay", GeneralEvent::PDLJOIN_EVENT, "general/pdljoin", Value(),
       R"({"applysm":"新声明"})", texts, [](const GameData& s) { EXPECT_EQ(*s.applysm(), "旧声明"); }},
      {"join texts", GeneralEvent::PDLJOIN_EVENT, "general/pdljoin", Value(),
       R"({"applyintro":"推荐好友购车","applysm":"最终解释权归俱乐部所有"})", texts,
       [](const GameData& s) {
         // With applyintro in the reply both texts are replaced; in the row above, applysm alone
         // changed nothing.
         EXPECT_EQ(*s.applyintro(), "推荐好友购车");
         EXPECT_EQ(*s.applysm(), "最终解释权归俱乐部所有");
       }},
      {"a verification picture", GeneralEvent::VERIFICATION_EVENT, "general/verification", Value(),
       R"({"array":{"code":"k7m2","img":"kavlo/verify/k7m2.png"}})", nothing,
       [](const GameData& s) {
         // Here "array" holds a single object instead of a list, and it becomes one picture
         // record.
         ASSERT_TRUE(s.verification());
         EXPECT_EQ(*s.verification()->code, "k7m2");
         EXPECT_EQ(*s.verification()->img, "kavlo/verify/k7m2.png");
       }},
      {"violation lookup provinces and cities", GeneralEvent::ILLEGAL_EVENT, "general/illegal", Value(),
       R"({"provice":[{"id":"32","name":"江苏"}],"city":[{"id":"3201","name":"南京","pid":"32"}]})", nothing,
       [](const GameData& s) {
         // The two lists come under their own keys, "provice" and "city", not under "array", and
         // the key's spelling has to match the reply.
         EXPECT_EQ(s.illegalProvice().at(0).get("name").asString(), "江苏");
         EXPECT_EQ(s.illegalCity().at(0).get("name").asString(), "南京");
       }},
  };
}

TEST_F(GeneralLookupCommandsTest, EachLookupSendsItsActionAndStoresItsReply) {
  for (const auto& c : lookups()) {
    SCOPED_TRACE(c.name);
    // Each row starts from game data set up again, so what an earlier row stored can't satisfy
    // this one's check. It has to come before the row's own earlier result is put in.
    Data::getInstance().initGameData();
    c.before(store());
    const std::size_t sent = sentCount();
    // An object is cloned, so the row's fields stay as written for the comparison below, whatever
    // happens to the copy that was sent.
    dispatch(std::make_shared<GeneralEvent>(c.type, c.fields.isObject() ? c.fields.clone() : c.fields));
    // Exactly one request per event. This ASSERT sits in the test itself, so a failure ends the
    // whole table, not just the row.
    ASSERT_EQ(sentCount(), sent + 1);
    const Value body = lastBody();
    // For general/district the slash is at 7, which gives "general" before it and "district" after
    // it.
    const auto slash = c.action.find('/');
    EXPECT_EQ(body.get("mod").asString(), c.action.substr(0, slash));
    EXPECT_EQ(body.get("act").asString(), c.action.substr(slash + 1));
    // Compares loosely, so a number may travel as a string. Only the row's fields are looked up;
    // further ones in the body don't fail the test.
    c.fields.forEach([&](const std::string& key, const Value& v) { EXPECT_TRUE(body.get(key).looseEquals(v)) << key; });
    answer(c.reply);
    c.check(store());
  }
}

TEST_F(GeneralLookupCommandsTest, AnErrorReplyStoresNothing) {
  for (const auto& c : lookups()) {
    SCOPED_TRACE(c.name);
    Data::getInstance().initGameData();
    c.before(store());
    // Taken after the earlier result is in place, so the comparison covers that result too. Both
    // sides are compared as JSON text.
    const Value before = store().toValue();
    dispatch(std::make_shared<GeneralEvent>(c.type, c.fields.isObject() ? c.fields.clone() : c.fields));
    answer(R"({"error":{"Msg":"服务器繁忙"}})");
    EXPECT_EQ(store().toValue().stringify(), before.stringify());
  }
}

TEST_F(GeneralLookupCommandsTest, AHotlineStillMissingAnnouncesNoChange) {
  int changes = 0;
  const auto listening = store().addEventListener(DataChangeEvent::CHANGE, [&](platform::display::Event& e) {
    // Other values of the store may announce changes of their own, so only this name counts. The
    // cast relies on the store sending CHANGE as a DataChangeEvent.
    if (static_cast<DataChangeEvent&>(e).valueName() == "hotLineImageArr") ++changes;
  });
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::HOTLINE_EVENT, Value::object()));
  // A reply without a list stores null, as the table shows, and here no hotline was stored before
  // it.
  answer(R"({})");
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace app::testing
