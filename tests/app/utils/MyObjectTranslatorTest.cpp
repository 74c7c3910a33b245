#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/model/AdimgVO.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/HistoryorderVO.h"
#include "app/model/MallProductVO.h"
#include "app/model/RoleVO.h"
#include "app/model/general/DistrictVO.h"
#include "app/model/general/KStaticVO.h"
#include "app/model/news/NewsListSimpleVO.h"
#include "app/utils/MyObjectTranslator.h"
#include "app/utils/ValueObject.h"
#include "app/utils/VoDictionary.h"
#include "platform/runtime/Diagnostics.h"

using app::MyObjectTranslator;
using app::VoDictionary;
using platform::runtime::Value;

namespace {

// A value object with a field of every kind, one nested record and one list.
class SampleVO : public app::ValueObject {
 public:
  SORVANI_VO(SampleVO,
             (Text, title),
             (Int, count),
             (Number, price),
             (Bool, flag),
             (Any, raw),
             (Array, pics),
             (Object<app::AdimgVO>, cover),
             (ListOf<app::AdimgVO>, ads),
             (Int, level, 3),
             (Text, tag, " "))
};
SORVANI_VO_DEFINE(SampleVO)

// Captures the translator's diagnostics lines.
class MyObjectTranslatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = platform::runtime::setDiagnosticSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override { platform::runtime::setDiagnosticSink(previous_); }

  std::shared_ptr<SampleVO> sample(const char* json) { return SampleVO::getInstanceByObject(Value::parse(json)); }

  std::vector<std::string> lines;

 private:
  platform::runtime::DiagnosticSink previous_;
};

TEST_F(MyObjectTranslatorTest, ConversionsAndLeniency) {
  using Check = std::function<void(const SampleVO&)>;
  struct Case {
    const char* json;
    Check check;
  };
  const Case cases[] = {
      // names: the first letter is lower-cased, nothing else
      {R"({"title":"a"})", [](const SampleVO& v) { EXPECT_EQ(v.title, "a"); }},
      {R"({"Title":"a"})", [](const SampleVO& v) { EXPECT_EQ(v.title, "a"); }},
      {R"({"TITLE":"a"})", [](const SampleVO& v) { EXPECT_FALSE(v.title); }},
      {R"({"unknown":"a","":1})", [](const SampleVO& v) { EXPECT_FALSE(v.title); }},
      // absent values keep the initial value; 0, false and "" are present
      {R"({"title":null,"count":null,"price":null,"level":null,"tag":null})",
       [](const SampleVO& v) {
         EXPECT_FALSE(v.title);
         EXPECT_EQ(v.count, 0);
         EXPECT_TRUE(std::isnan(v.price));
         EXPECT_EQ(v.level, 3);
         EXPECT_EQ(v.tag, " ");
       }},
      {R"({"title":"","count":0,"flag":false,"level":0})",
       [](const SampleVO& v) {
         EXPECT_EQ(v.title, "");
         EXPECT_EQ(v.level, 0);
       }},
      // whole numbers: cut toward zero, wrapped, texts read as numbers
      {R"({"count":12.9})", [](const SampleVO& v) { EXPECT_EQ(v.count, 12); }},
      {R"({"count":-12.9})", [](const SampleVO& v) { EXPECT_EQ(v.count, -12); }},
      {R"({"count":"12"})", [](const SampleVO& v) { EXPECT_EQ(v.count, 12); }},
      {R"({"count":" 0x1F "})", [](const SampleVO& v) { EXPECT_EQ(v.count, 31); }},
      {R"({"count":"1e3"})", [](const SampleVO& v) { EXPECT_EQ(v.count, 1000); }},
      {R"({"count":"12abc"})", [](const SampleVO& v) { EXPECT_EQ(v.count, 0); }},
      {R"({"count":""})", [](const SampleVO& v) { EXPECT_EQ(v.count, 0); }},
      {R"({"count":true})", [](const SampleVO& v) { EXPECT_EQ(v.count, 1); }},
      {R"({"count":4294967297})", [](const SampleVO& v) { EXPECT_EQ(v.count, 1); }},
      {R"({"count":2147483648})", [](const SampleVO& v) { EXPECT_EQ(v.count, -2147483648); }},
      // real numbers
      {R"({"price":"1.5"})", [](const SampleVO& v) { EXPECT_EQ(v.price, 1.5); }},
      {R"({"price":"abc"})", [](const SampleVO& v) { EXPECT_TRUE(std::isnan(v.price)); }},
      {R"({"price":false})", [](const SampleVO& v) { EXPECT_EQ(v.price, 0); }},
      // texts: shortest decimal form of numbers
      {R"({"title":12})", [](const SampleVO& v) { EXPECT_EQ(v.title, "12"); }},
      {R"({"title":0.5})", [](const SampleVO& v) { EXPECT_EQ(v.title, "0.5"); }},
      {R"({"title":true})", [](const SampleVO& v) { EXPECT_EQ(v.title, "true"); }},
      // untyped and arrays are taken as they come
      {R"({"raw":"7","pics":[1,"a"]})",
       [](const SampleVO& v) {
         EXPECT_EQ(v.raw.asString(), "7");
         EXPECT_EQ(v.pics.length(), 2u);
       }},
      // nested records and lists
      {R"({"cover":{"imgurl":"p.jpg"},"ads":[{"aid":"5"},null]})",
       [](const SampleVO& v) {
         ASSERT_TRUE(v.cover);
         EXPECT_EQ(v.cover->imgurl, "p.jpg");
         ASSERT_TRUE(v.ads);
         ASSERT_EQ(v.ads->size(), 2u);
         EXPECT_EQ((*v.ads)[0]->aid, 5);
         EXPECT_FALSE((*v.ads)[1]->imgurl);  // an absent element is an empty value object
       }},
      // a list under a capitalised key is still found; a nested record is not
      {R"({"Ads":[{}]})", [](const SampleVO& v) { EXPECT_EQ(v.ads->size(), 1u); }},
      {R"({"Cover":{"imgurl":"p.jpg"},"title":"kept"})",
       [](const SampleVO& v) {
         EXPECT_FALSE(v.cover);
         EXPECT_EQ(v.title, "kept");
       }},
      // a list field given no array gets an empty list
      {R"({"ads":{"a":1}})",
       [](const SampleVO& v) {
         ASSERT_TRUE(v.ads);
         EXPECT_TRUE(v.ads->empty());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto vo = sample(c.json);
    ASSERT_TRUE(vo);
    c.check(*vo);
  }
  // No keyed object at all: every field at its initial value.
  for (const Value& nothing : {Value(), Value(nullptr), Value(5), Value("text"), Value::array({1})}) {
    auto vo = SampleVO::getInstanceByObject(nothing);
    ASSERT_TRUE(vo);
    EXPECT_FALSE(vo->title);
    EXPECT_EQ(vo->level, 3);
    EXPECT_FALSE(vo->ads);
  }
}

// A key whose value cannot be assigned is logged and skipped; every other key is
// translated wherever the failing one stands.
TEST_F(MyObjectTranslatorTest, AFailingKeyIsSkippedAndTheOthersSurvive) {
  const char* failing[] = {R"("cover":5)", R"("cover":"x")", R"("cover":[1])", R"("pics":{"a":1})",
                           R"("Cover":{"name":"n"})"};
  const char* others = R"("title":"t","count":"4","price":2.5,"ads":[{"aid":1}],"raw":{"k":1},"flag":true)";
  for (const char* bad : failing) {
    for (int position = 0; position < 3; ++position) {
      std::string json = position == 0   ? std::string("{") + bad + "," + others + "}"
                         : position == 1 ? std::string(R"({"title":"t",)") + bad + "," + (others + 12) + "}"
                                         : std::string("{") + others + "," + bad + "}";
      SCOPED_TRACE(json);
      lines.clear();
      auto vo = sample(json.c_str());
      EXPECT_EQ(vo->title, "t");
      EXPECT_EQ(vo->count, 4);
      EXPECT_EQ(vo->price, 2.5);
      ASSERT_TRUE(vo->ads);
      EXPECT_EQ(vo->ads->size(), 1u);
      EXPECT_TRUE(vo->raw.isObject());
      EXPECT_TRUE(vo->flag);
      EXPECT_FALSE(vo->cover);
      EXPECT_TRUE(vo->pics.isNull());
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find("[MyObjectTranslator]"), std::string::npos);
      EXPECT_NE(lines[0].find("SampleVO."), std::string::npos);
    }
  }
}

TEST_F(MyObjectTranslatorTest, AComputedValueIsNeverFilledAndTheRestIsTranslated) {
  auto car = app::CarSimpleVO::getInstanceByObject(
      Value::parse(R"({"id":99,"carid":"12","text":"no","carType":"no","carmodel":"A1","carbodynum":"VIN1",
                       "subtypename":"Sport"})"));
  EXPECT_EQ(car->carid, 12);  // a text id is converted
  EXPECT_EQ(car->id(), 12);
  EXPECT_EQ(car->carType(), "A1##VIN1");
  EXPECT_EQ(car->text(), "Sport");
  EXPECT_EQ(lines.size(), 3u);  // id, text and carType are read-only
  const Value saved = car->toValue();
  EXPECT_FALSE(saved.has("id"));
  EXPECT_FALSE(saved.has("text"));
  EXPECT_FALSE(saved.has("carType"));
  EXPECT_FALSE(saved.has("caridnum"));  // absent fields are left out
}

TEST_F(MyObjectTranslatorTest, ListsFromAnythingAndTheDictionaryById) {
  for (const Value& notAList : {Value(), Value(nullptr), Value::object({{"length", 2}}), Value::array(), Value("ab")}) {
    auto list = MyObjectTranslator::getVectorByArrayWithClass<app::CarSimpleVO>(notAList);
    ASSERT_TRUE(list);  // never absent
    EXPECT_TRUE(list->empty());
  }

  VoDictionary<app::CarSimpleVO> cars;
  MyObjectTranslator::getVectorByArrayWithClass<app::CarSimpleVO>(
      Value::parse(R"([{"carid":1,"carmodel":"old"},{"carid":2}])"), &cars);
  auto list = MyObjectTranslator::getVectorByArrayWithClass<app::CarSimpleVO>(
      Value::parse(R"([{"carid":1,"carmodel":"A"},{"carid":1,"carmodel":"B"},7,null])"), &cars);
  ASSERT_EQ(list->size(), 3u);  // the number is logged and skipped, null is an empty car
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(cars.size(), 3u);                   // ids 1, 2 (no longer in the reply) and 0
  EXPECT_EQ(cars.get(1)->carmodel, "B");        // the later car with the same id wins
  EXPECT_EQ(cars.get(Value("1")), cars.get(1));  // numbers and texts name one key
  EXPECT_TRUE(cars.contains(2));

  // Instances already made are taken as they are; the list is a new one.
  auto again = MyObjectTranslator::getVectorByArrayWithClass<app::CarSimpleVO>(Value::array({Value((*list)[0])}));
  EXPECT_EQ((*again)[0], (*list)[0]);
  EXPECT_NE(again, list);
}

TEST_F(MyObjectTranslatorTest, SharedValueObjects) {
  auto role = app::RoleVO::getInstanceByObject(
      Value::parse(R"({"uid":"31","passkey":"secret","username":"li","mobile":""})"));
  EXPECT_EQ(role->uid, 31);
  EXPECT_FALSE(role->passKey);  // the reply's passkey names no field
  EXPECT_EQ(role->username, "li");
  EXPECT_EQ(role->mobile, "");

  auto product = app::MallProductVO::getInstanceByObject(Value::parse(R"({"goods_id":3,"goods_number":null})"));
  EXPECT_EQ(product->goods_number, 0);
  EXPECT_EQ(product->id(), 3);
  auto ad = app::AdimgVO::getInstanceByObject(Value::parse(R"({"imgurl":"a.jpg"})"));
  EXPECT_EQ(ad->aid, 0);

  auto order = app::HistoryorderVO::getInstanceByObject(
      Value::parse(R"({"order_sn":"S1","total_fee":"9.5","order_goods":[{"goods_id":1},{"goods_id":2}]})"));
  ASSERT_TRUE(order->order_goods);
  ASSERT_EQ(order->order_goods->size(), 2u);
  EXPECT_EQ((*order->order_goods)[1]->goods_id, 2);
  EXPECT_EQ(order->id(), "S1");
  EXPECT_FALSE(app::HistoryorderVO::getInstanceByObject(Value::parse(R"({"order_sn":"S2"})"))->order_goods);
  auto empty = app::HistoryorderVO::getInstanceByObject(Value::parse(R"({"order_goods":[]})"));
  ASSERT_TRUE(empty->order_goods);
  EXPECT_TRUE(empty->order_goods->empty());

  // An untyped id keeps the server's kind.
  auto districts = MyObjectTranslator::getVectorByArrayWithClass<app::DistrictVO>(
      Value::parse(R"([{"id":11,"name":"A"},{"id":"x2","name":"B"}])"));
  EXPECT_TRUE((*districts)[0]->id.isNumber());
  EXPECT_EQ((*districts)[1]->id.asString(), "x2");
  EXPECT_EQ((*districts)[1]->text(), "B");

  // Inherited fields come first; a keyword key is filled into its member.
  auto article = app::NewsListSimpleVO::getInstanceByObject(Value::parse(R"({"aid":4,"title":"t","dateline":9})"));
  EXPECT_EQ(article->aid, 4);
  EXPECT_EQ(article->dateline, 9);
  EXPECT_EQ(article->className(), "NewsListSimpleVO");
  auto tables = app::KStaticVO::getInstanceByObject(Value::parse(R"({"friend":[{"key":1,"friendname":"all"}]})"));
  ASSERT_TRUE(tables->friend_);
  EXPECT_EQ((*tables->friend_)[0]->text(), "all");
  EXPECT_TRUE(tables->toValue().has("friend"));
}

TEST_F(MyObjectTranslatorTest, TheSavedFormRestoresToAnEqualObject) {
  auto original = sample(R"({"title":"t","count":3,"price":1.25,"flag":true,"raw":"r","pics":[{"a":1}],
                           "cover":{"imgurl":"c","aid":2},"ads":[{"name":"x"},{"url":"u"}],"level":0})");
  const Value saved = original->toValue();
  auto restored = SampleVO::getInstanceByObject(Value::parse(saved.stringify()));
  EXPECT_EQ(restored->toValue().stringify(), saved.stringify());
  EXPECT_EQ(restored->level, 0);
  EXPECT_EQ(restored->tag, " ");
  ASSERT_TRUE(restored->cover);
  EXPECT_NE(restored->cover, original->cover);
  EXPECT_TRUE(lines.empty());
}

TEST_F(MyObjectTranslatorTest, BaseDataParsesExactNames) {
  app::RoleVO role;
  role.parse(Value::parse(R"({"username":"a","Gender":"m","uid":"5","mobile":null,"passKey":"k"})"));
  EXPECT_EQ(role.username, "a");
  EXPECT_FALSE(role.gender);  // no change of case
  EXPECT_EQ(role.uid, 5);
  EXPECT_EQ(role.passKey, "k");
  role.parse(Value::parse(R"({"username":null})"));
  EXPECT_FALSE(role.username);  // absent values are copied too
  role.parseFieldValues(Value::array({"gender", "nothing", "birthday"}), Value::array({"f", 1}));
  EXPECT_EQ(role.gender, "f");
  EXPECT_FALSE(role.birthday);
}

}  // namespace
