// Translation of server replies into value objects, against the JSON parse alone:
//   NlohmannParse          nlohmann's parse of a 20-record news reply (the text alone)
//   ValueParse             the same text into the app's dynamic values (what the client does)
//   TranslateNewsSimple    the parsed reply's `array` -> a typed list of 20 NewsSimpleVO
//   TranslateNewsList      the same into 20 NewsListSimpleVO (every key of a record is a field)
//   GameDataSaveRestore    a store with every property set (lists of 20): saved form, JSON
//                          text, parsed back and restored; counter saved_bytes is the text size
//   GameDataSave, GameDataRestore   the two halves of it
// The ratios are printed after the table. Run by hand: ./build/bench/translate_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/model/GameData.h"
#include "app/model/news/NewsListSimpleVO.h"
#include "app/model/news/NewsSimpleVO.h"
#include "app/utils/Log.h"
#include "app/utils/MyObjectTranslator.h"
#include "platform/base/Value.h"

namespace {

using platform::runtime::Value;

// A "news/lists" reply of 20 articles as the club server sends it.
std::string newsReply() {
  // Every value in a record goes out as quoted text, numbers too, so they reach the translator as
  // strings. For i = 3 the record holds aid "1003", is_new "1", dateline "1700010800" (1700000000
  // + 3 * 3600) and viewnum "67" (20 * 3 + 7).
  std::string text = R"({"array":[)";
  for (int i = 0; i < 20; ++i) {
    // The comma goes before each record but the first, which leaves none trailing before the
    // closing bracket, where JSON forbids one.
    if (i) text += ",";
    text += R"({"aid":")" + std::to_string(1000 + i) + R"(","title":"凯沃车主俱乐部第)" + std::to_string(i) +
            R"(期自驾游活动圆满结束","is_new":")" + std::to_string(i % 2) + R"(","dateline":")" +
            std::to_string(1700000000 + i * 3600) + R"(","viewnum":")" + std::to_string(20 * i + 7) +
            R"(","thumbpic":"data/attachment/portal/201311/)" + std::to_string(i) +
            R"(.jpg","content":"<p>活动当天，来自各地的车主驾车出发，沿途欣赏风景。</p>","videourl":""})";
  }
  // Unlike the record fields, page and num are bare JSON numbers.
  text += R"(],"page":1,"num":20})";
  return text;
}

// Builds the text on the first call and hands out the same string afterwards, so both parse
// benchmarks and the translations work from identical bytes.
const std::string& replyText() {
  static const std::string text = newsReply();
  return text;
}

void nlohmannParse(benchmark::State& state) {
  // DoNotOptimize keeps the compiler from dropping a result nobody reads. The parsed tree is a
  // temporary that dies within the iteration, so the time covers freeing it as well as parsing.
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(replyText()));
}
// The name given here is the key RatioReporter looks up in times_. Renaming a benchmark without
// changing Finalize() makes its ratio lines vanish silently.
BENCHMARK(nlohmannParse)->Name("NlohmannParse")->Unit(benchmark::kMicrosecond);

void valueParse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Value::parse(replyText()));
}
BENCHMARK(valueParse)->Name("ValueParse")->Unit(benchmark::kMicrosecond);

// Times the translation alone for one record type T, with the same input for each type so that the
// two results can be compared.
template <class T>
void translate(benchmark::State& state) {
  // Parsed before the loop, so the parse cost stays out of the figure that is later divided by the
  // parse time.
  const Value reply = Value::parse(replyText());
  const Value array = reply.get("array");
  for (auto _ : state) {
    // The list goes out of scope at the end of each iteration, so destroying its records is part
    // of the measured time.
    auto list = app::MyObjectTranslator::getVectorByArrayWithClass<T>(array);
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(translate<app::NewsSimpleVO>)->Name("TranslateNewsSimple")->Unit(benchmark::kMicrosecond);
BENCHMARK(translate<app::NewsListSimpleVO>)->Name("TranslateNewsList")->Unit(benchmark::kMicrosecond);

// One record per list property; the store made from it repeats each 20 times.
const char* kStoreRecords = R"json({
  "uid":"1024","passKey":"0f9c2b7e4a","roleVO":{"uid":1024,"username":"li","userimg":"u/1.jpg","carvin":"LKV123"},
  "myaccount":350,"accountLogVO":{"money":1,"points":20,"log":[{"change_time":1700000000,"pay_points":-5,"order_sn":"S1","change_desc":"兑换"}]},
  "friendVector":[{"fuid":7,"fusername":"wang","recentnote":"周末出发","userimg":"u/7.jpg"}],
  "isSelf":true,"gpsInfo":{"longitude":116.4,"latitude":39.9},
  "newsOfficialVector":[{"aid":1,"title":"新闻标题","is_new":1}],
  "homeImgList":[{"imgurl":"data/ad/1.jpg","name":"首页图","aid":1}],
  "newsActivityVector":[{"aid":3,"title":"活动","summary":"<b>活动简介</b>","thumbpic":"a/3.jpg"}],
  "newsVector":[{"aid":5,"title":"文章","dateline":1700000001,"viewnum":3,"thumbpic":"t.jpg","content":"<p>正文内容</p>"}],
  "newsVideoVector":[{"aid":9,"title":"视频"}],
  "currentNewsDetail":{"aid":5,"title":"open","content":"<p>body</p>","viewnum":12},
  "kStaticVO":{"pdlhotline":"400","friend":[{"key":0,"friendname":"所有人"}],"oilarr":[{"key":92,"name":"92#"}],
               "smiley":[{"id":"1","code":"[微笑]"}]},
  "districtVector":[{"id":11,"name":"北京"}],"brandsVector":[{"id":1,"name":"凯沃"}],"seriesVector":[{"id":3,"name":"S"}],
  "modelsVector":[{"id":5,"name":"M","cars_code":"c5"}],"verification":{"code":"ab12","img":"v/1.png"},
  "adImgList":[{"imgurl":"a1.jpg","url":"http://example.com/a"}],
  "serviceStationVector":[{"serviceid":1,"servicename":"东区服务站"}],"gettrydealerVector":[{"dealerid":1,"dealername":"经销商"}],
  "serveDealerVector":[{"dealerid":1,"dealername":"经销商","address":"路","hotline":"010","distance":1.5,"longitude":116.1,"latitude":39.1}],
  "serveStationVector":[{"serviceid":1,"servicename":"服务站","distance":0.25,"longitude":116.2,"latitude":39.2}],
  "hotLineImageArr":[{"img":"h.png","tel":"400"}],"illegalCity":[{"name":"bj"}],"illegalProvice":[{"name":"p1"}],
  "applyintro":"介绍","applysm":"说明",
  "communityForumVector":[{"name":"g1","sec":[{"fid":1,"name":"b1"}]}],
  "hotthreadDetailVector":[{"tid":1,"favid":3,"subject":"帖子","author":"li","replies":9,"tname":"版块","fid":2,"pic":"p.jpg"}],
  "communityThemeThreadVector":[{"tid":1,"subject":"t1","replies":3,"author":"li"}],
  "communityThemeVector":[{"subject":"s1","views":10,"fid":2}],
  "communityThemeDetailVector":[{"fid":1,"name":"board","posts":10}],
  "communityHotCateVector":[{"tid":1,"name":"c1","img":"c.png"}],
  "driverGroupVector":[{"fid":1,"name":"车友会","description":"d","icon":"i.png","membernum":40}],
  "driverGroupView":{"name":"grp","membernum":4,"moderators":{"uid":1,"username":"mod"}},
  "driverGroupMemberVO":{"admin":[{"uid":1}],"member":[{"uid":2}]},"nowGroupFid":77,
  "driverActiveVector":[{"tid":1,"subject":"自驾","place":"park","dateline":1700000000}],
  "mallCommodityVector":[{"goods_id":1,"goods_name":"杯子","shop_price":3.5,"integral":100}],
  "mallCateVector":[{"cat_id":1,"cat_name":"c"}],
  "mallProductVector":[{"goods_id":1,"goods_name":"杯子","shop_price":9.5,"integral":100,"rec_id":4}],
  "mallProductDetailVO":{"goods_sn":"G1","market_price":"12.50","goods_desc":"d"},
  "mallProductCommentVector":[{"user_name":"li","content":"好"}],
  "mallShoppingCartVector":[{"rec_id":1,"number":2}],
  "myFlowVector":[{"address_id":1,"consignee":"li","address":"路1号","mobile":"138","default_id":1}],
  "historyorderList":[{"order_sn":"S1","total_fee":19.5,"order_goods":[{"goods_id":1},{"goods_id":2}]}],
  "carList":[{"carid":1,"carmodel":"A1","carbodynum":"VIN1","ison":1,"subtypename":"Sport"}],
  "carInfo":{"sumoilavg":"8.5","alltotalsum":900},"carOil":{"mileage":"1000","memo":"m"},
  "carFee":{"oil":100.5,"repair":20},"carReport":{"sumoilavg":8,"allmile":1000},
  "carFeeList":[{"fid":1,"total":10}],"carServiceVector":[{"serviceid":1,"servicename":"保养"}],
  "maintainAppointmentVector":[{"servicenum":"B1","status":"ok"}],
  "partSearchVector":[{"sp_name":"滤清器","sp_price":"12.00"}],
  "kwikiCategoryVector":[{"parent":{"cid":1,"name":"k1"},"child":[{"cid":2,"name":"k2"}]}],
  "kwikiCategoryListVector":[{"did":1,"title":"l1","views":5}],"kWikiDocVO":{"did":1,"title":"doc","content":"<p>x</p>"},
  "wikiIndexList":[{"imgid":1,"did":1,"title":"w"}],"wikiImageList":[{"imgid":1,"attachment":"a.jpg"}],
  "wikiImgView":{"did":1,"title":"v","piclist":[{"imgid":1,"filesize":10}]},
  "albumVector":[{"albumid":1,"albumname":"旅行","picnum":3,"friend":1}],
  "albumPicVector":[{"picid":1,"albumid":1,"title":"p","pic":"p/1.jpg"}],
  "kCardIntro":"卡片介绍","nowTime":1700000000123,"creditKcardCoin":50,
  "mykcardVector":[{"card_id":1,"card_number":"K1"}],"mykcardApplysVector":[{"card_id":3,"carowner":"li"}],
  "friendMeetIntroVector":{"activity_con":"pandel","old_car":[{"name":"a"}],"pre_car":[{"name":"b"}]}
})json";

// Builds the input for a full store by growing each top-level list of one record to 20. For
// example, carList goes from 1 car to 20, while uid, roleVO and the `log` list nested in
// accountLogVO stay as written, since only top-level keys are visited.
Value fullSavedCopy() {
  Value copy = Value::parse(kStoreRecords);
  for (const auto& key : copy.keys()) {
    Value v = copy.get(key);
    // A list written with two or more records, or with none, would pass through unchanged, so a
    // new list property must hold exactly one record to be repeated.
    if (!v.isArray() || v.length() != 1) continue;
    Value twenty = Value::array();
    // Each slot gets its own clone instead of the one record pushed 20 times.
    for (int i = 0; i < 20; ++i) twenty.push(v.at(0).clone());
    // Overwrites a key that is already there, so the set of keys stays the same during the walk.
    copy.set(key, twenty);
  }
  return copy;
}

// Carries the text size from gameDataSaveRestore to RatioReporter::Finalize(). It stays 0 when a
// filter leaves that benchmark out, and the closing line then reports 0 bytes.
std::size_t gSavedBytes = 0;

// Measures the whole round trip: store to Value, Value to text, text back to Value, and Value to a
// second store. The source store is made once before the loop and only read inside it.
void gameDataSaveRestore(benchmark::State& state) {
  const auto store = app::GameData::getInstanceByObject(fullSavedCopy());
  for (auto _ : state) {
    const std::string text = store->toValue().stringify();
    auto restored = app::GameData::getInstanceByObject(Value::parse(text));
    benchmark::DoNotOptimize(restored);
    // Taken inside the loop because the text lives for one iteration only.
    gSavedBytes = text.size();
  }
  // The library may call this function several times while it settles on an iteration count; the
  // counter is set afresh after the loop in each call.
  state.counters["saved_bytes"] = double(gSavedBytes);
}
BENCHMARK(gameDataSaveRestore)->Name("GameDataSaveRestore")->Unit(benchmark::kMicrosecond);

// The first half of the round trip, ending at the JSON text; building the store is left out of the
// time.
void gameDataSave(benchmark::State& state) {
  const auto store = app::GameData::getInstanceByObject(fullSavedCopy());
  for (auto _ : state) benchmark::DoNotOptimize(store->toValue().stringify());
}
BENCHMARK(gameDataSave)->Name("GameDataSave")->Unit(benchmark::kMicrosecond);

void gameDataRestore(benchmark::State& state) {
  // The text comes from a store's own toValue(), not straight from kStoreRecords, so the loop
  // restores the same form that gameDataSave writes.
  const std::string text = app::GameData::getInstanceByObject(fullSavedCopy())->toValue().stringify();
  // Parsing the text is part of the restore figure, just as stringify() is part of the save
  // figure.
  for (auto _ : state) benchmark::DoNotOptimize(app::GameData::getInstanceByObject(Value::parse(text)));
}
BENCHMARK(gameDataRestore)->Name("GameDataRestore")->Unit(benchmark::kMicrosecond);

// The table as usual, then the ratios the goal is stated in.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // OO_Tabular prints user counters such as saved_bytes as table columns.
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  // Notes one CPU time per benchmark name, then lets the base class print the rows. With
  // repetitions the single runs are reported before their aggregates, so the median overwrites
  // them; without repetitions the only run counts. Other aggregates are passed over, since a
  // stddev stored here would ruin the ratio.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Iteration || (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median"))
        times_[r.run_name.function_name] = r.GetAdjustedCPUTime();
    // Without this call the table itself would not be printed.
    ConsoleReporter::ReportRuns(runs);
  }
  // Called once after the last benchmark, when times_ is complete; the base class finishes first
  // so that the ratios come below the table.
  void Finalize() override {
    ConsoleReporter::Finalize();
    ratio("translate 20 NewsSimpleVO / nlohmann parse", "TranslateNewsSimple", "NlohmannParse");
    ratio("translate 20 NewsListSimpleVO / nlohmann parse", "TranslateNewsList", "NlohmannParse");
    ratio("Value parse / nlohmann parse", "ValueParse", "NlohmannParse");
    // Printed whether or not the GameData benchmarks ran.
    std::printf("GameData saved form: %zu bytes of JSON text\n", gSavedBytes);
  }

 private:
  // Prints how many times the CPU time of `a` is that of `b`: 90 against 60 gives 1.50x. The times
  // are in each benchmark's own unit, so the quotient holds only while both are registered with
  // the same one, here microseconds.
  void ratio(const char* what, const std::string& a, const std::string& b) {
    // Skips the line when a filter left either benchmark out. The check also matters because
    // operator[] below would insert a missing name with time 0 and could divide by it.
    if (!times_.count(a) || !times_.count(b)) return;
    std::printf("%-48s %.2fx cpu (goal <= 2x for translation)\n", what, times_[a] / times_[b]);
  }
  // Keyed by the registered name, such as "ValueParse"; a later report for the same name replaces
  // the earlier one.
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  app::Log::verbose = false;  // a failure line per record would measure the terminal
  // Takes the library's own flags out of argv and must come before the run, or filters and
  // repetitions given on the command line would not apply.
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  // Passing the reporter puts it in place of the default console one; its ReportRuns() and
  // Finalize() are called from inside this call.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
