/*
 * Checks how server reply records become typed value objects and go back to a saved form. The
 * first test runs a table through getInstanceByObject and toValue, then feeds the result in again
 * to show that the saved form is stable. The other two look at what the saved form can't show:
 * typed nested objects, the ids given by hashIdOf, the starting values of unset fields, and how
 * translation goes on after a key it can't use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/model/app/CarInfoVO.h"
#include "app/model/app/FeeSimpleVO.h"
#include "app/model/app/FriendMeetIntroVO.h"
#include "app/model/app/KcardApplysVO.h"
#include "app/model/app/KwikiCategoryVO.h"
#include "app/model/app/MyBookServiceVO.h"
#include "app/model/app/ReportVO.h"
#include "app/model/app/WikiImgViewVO.h"
#include "app/model/interactive/CommunityForumVO.h"
#include "app/model/interactive/CommunityThemeVO.h"
#include "app/model/interactive/DriverActivityVO.h"
#include "app/model/interactive/DriverGroupMemberVO.h"
#include "app/model/interactive/DriverGroupViewVO.h"
#include "app/model/interactive/HotCartVO.h"
#include "app/model/interactive/MallCateVO.h"
#include "app/model/interactive/MallProductDetailVO.h"
#include "app/model/interactive/MallShoppingCartVO.h"
#include "platform/runtime/Diagnostics.h"

using namespace app;
using platform::runtime::Value;

namespace {

// Translates a reply record into T and gives back T's saved form, which lists every field it holds.
template <class T>
Value translated(const Value& record) {
  // The temporary object lives until the end of the full expression, so toValue() can still read
  // it.
  return T::getInstanceByObject(record)->toValue();
}

// One table row. The type under test is hidden behind a plain function pointer, so rows for
// unrelated value objects fit in one array.
struct Case {
  const char* name;
  Value (*translate)(const Value&);
  const char* reply;     // one record as the server sends it
  const char* expected;  // the saved form of the value object made from it
};

// Silences the translator's diagnostics lines for one test and counts them.
struct DiagnosticsCapture {
  // The sink's lambda holds this object's address, so the object must stay in place while
  // installed, and the destructor must put the previous sink back before the counter is gone.
  // Captures have to end in reverse order of their start, or an old sink would be reinstated.
  int lines = 0;
  platform::runtime::DiagnosticSink previous;
  DiagnosticsCapture() : previous(platform::runtime::setDiagnosticSink([this](std::string_view) { ++lines; })) {}
  ~DiagnosticsCapture() { platform::runtime::setDiagnosticSink(previous); }
};

}  // namespace

// The rows pin the conversions. The declared field type decides the result: "12" becomes 12 for
// fid, 3.7 threads becomes 3, and " 0x10 " becomes 16 for allmile. It also works towards text:
// sumoilavg 8.5 is saved as "8.5" by CarInfoVO, while ReportVO keeps its field of the same name as
// a number.
TEST(FeatureValueObjects, ReplyRecordsFillTheirFields) {
  // Keys may start with a capital, as "Name", "Views" and "Maintian" do here, but are saved under
  // the field's own name. "unknown" and the moderator's "passkey" don't reach the saved form. A
  // missing whole number such as highlight is saved as 0, yet MallCateVO without children has no
  // such key at all. A null "thd" and the missing "sec" both come out as empty lists.
  // KcardApplysVO shows its starting texts: " " for applyreason and card_status, "" for
  // logistics_company.
  const Case cases[] = {
      {"CommunityForumVO", translated<CommunityForumVO>,
       R"({"Name":"车友论坛","sec":[{"name":"灌水区","fid":"12","threads":3.7,"thd":[{"name":"子版","fid":5,"threads":1}]},
                                   {"name":"空版","fid":6,"threads":0,"thd":null}],"unknown":1})",
       R"({"name":"车友论坛","sec":[{"name":"灌水区","fid":12,"threads":3,"thd":[{"name":"子版","fid":5,"threads":1}]},
                                   {"name":"空版","fid":6,"threads":0,"thd":[]}]})"},
      {"CommunityForumVO without boards", translated<CommunityForumVO>, R"({"name":"x"})", R"({"name":"x","sec":[]})"},
      {"CommunityThemeVO", translated<CommunityThemeVO>,
       R"({"subject":"新车","Views":"120","replies":2,"digest":1,"name":"灌水区","fid":12,
           "post":[{"item":1,"author":"a","authorid":7,"carname":"K5","authorimg":"u/7.jpg","message":"hi[s:1]","dateline":1394000000}]})",
       R"({"subject":"新车","views":120,"replies":2,"highlight":0,"digest":1,"rate":0,"attachment":0,"name":"灌水区","fid":12,
           "post":[{"item":1,"author":"a","authorid":7,"carname":"K5","authorimg":"u/7.jpg","message":"hi[s:1]","dateline":1394000000}]})"},
      {"DriverGroupViewVO", translated<DriverGroupViewVO>,
       R"({"name":"K5车友会","description":"<b>hi</b>","icon":"g.png","dateline":1394000000,"membernum":30,"commoncredits":5,
           "posts":8,"ranking":2,"moderators":{"uid":"9","username":"owner","passkey":"secret"},"isapply":1})",
       R"({"name":"K5车友会","description":"<b>hi</b>","icon":"g.png","dateline":1394000000,"membernum":30,"commoncredits":5,
           "posts":8,"ranking":2,"moderators":{"uid":9,"username":"owner"},"isapply":1})"},
      {"DriverGroupMemberVO", translated<DriverGroupMemberVO>,
       R"({"admin":[{"uid":1,"username":"a"}],"member":[{"uid":2,"username":"b","userimg":"b.png"},{"uid":3}]})",
       R"({"admin":[{"uid":1,"username":"a"}],"member":[{"uid":2,"username":"b","userimg":"b.png"},{"uid":3}]})"},
      {"DriverActivityVO", translated<DriverActivityVO>,
       R"({"tid":4,"subject":"自驾游","applynumber":"11","place":"北京","dateline":1394000000,"message":"m","img":"a.jpg",
           "type":"旅行","isapply":0,"ufield":[{"fieldid":"f1","title":"姓名"},{"fieldid":"f2","title":"电话"}]})",
       R"({"tid":4,"subject":"自驾游","applynumber":11,"place":"北京","dateline":1394000000,"message":"m","img":"a.jpg",
           "type":"旅行","isapply":0,"ufield":[{"fieldid":"f1","title":"姓名"},{"fieldid":"f2","title":"电话"}]})"},
      {"MallCateVO without children", translated<MallCateVO>, R"({"cat_id":3,"cat_name":"车品","img":"c.png"})",
       R"({"cat_id":3,"cat_name":"车品","img":"c.png"})"},
      {"MallCateVO", translated<MallCateVO>, R"({"cat_id":3,"cat_name":"车品","children":[{"id":"31","name":"坐垫"}]})",
       R"({"cat_id":3,"cat_name":"车品","children":[{"id":31,"name":"坐垫"}]})"},
      {"MallProductDetailVO", translated<MallProductDetailVO>,
       R"({"goods_id":88,"goods_name":"车载冰箱","original_img":"p.jpg","shop_price":"199.5","integral":2000,
           "goods_sn":"SN88","add_time":1394000000,"market_price":"299元","comment_rank":"4.5","goods_desc":"<p>x</p>"})",
       R"({"goods_id":88,"goods_name":"车载冰箱","original_img":"p.jpg","shop_price":199.5,"integral":2000,"old_integral":0,
           "goods_sn":"SN88","add_time":1394000000,"market_price":"299元","comment_rank":"4.5","goods_desc":"<p>x</p>","img":[]})"},
      {"MallShoppingCartVO", translated<MallShoppingCartVO>,
       R"({"goods_id":88,"goods_name":"车载冰箱","integral":2000,"number":"2","rec_id":501})",
       R"({"goods_id":88,"goods_name":"车载冰箱","integral":2000,"old_integral":0,"number":2,"rec_id":501})"},
      {"CarInfoVO", translated<CarInfoVO>, R"({"sumoilavg":8.5,"myoilavgper":"62.5","alltotalsum":12000,"mysumper":40})",
       R"({"sumoilavg":"8.5","myoilavgper":62.5,"alltotalsum":12000,"mysumper":40})"},
      {"ReportVO", translated<ReportVO>,
       R"({"sumoilavg":7.9,"monthavg":"12","hundredoilfee":"61.1","hundredmileagefee":-3.2,"alltotalsum":null,"allmile":" 0x10 "})",
       R"({"sumoilavg":7.9,"monthavg":12,"hundredoilfee":61.1,"hundredmileagefee":-3.2,"alltotalsum":0,"allmile":16,
           "alloilnum":0,"avgoilprice":0})"},
      {"FeeSimpleVO", translated<FeeSimpleVO>, R"({"oil":350.5,"Maintian":"20","income":-5})",
       R"({"oil":350.5,"income":-5,"maintian":20})"},
      {"MyBookServiceVO", translated<MyBookServiceVO>,
       R"({"servicename":"北京站","servicenum":20140305,"mycar":"K5","dateline":1394000000,"arrivaltime":1394100000,"status":"已受理"})",
       R"({"servicename":"北京站","servicenum":"20140305","mycar":"K5","dateline":1394000000,"arrivaltime":1394100000,"status":"已受理"})"},
      {"KwikiCategoryVO", translated<KwikiCategoryVO>,
       R"({"parent":{"cid":1,"name":"保养"},"child":[{"cid":11,"name":"机油"},{"cid":12,"name":"轮胎"}]})",
       R"({"parent":{"cid":1,"name":"保养"},"child":[{"cid":11,"name":"机油"},{"cid":12,"name":"轮胎"}]})"},
      {"WikiImgViewVO", translated<WikiImgViewVO>,
       R"({"did":5,"title":"仪表","summary":"s","author":"k","piclist":[{"imgid":1,"description":"d","filetype":"jpg","attachment":"a/1.jpg","filesize":"2048"}]})",
       R"({"did":5,"title":"仪表","summary":"s","author":"k","piclist":[{"imgid":1,"description":"d","filetype":"jpg","attachment":"a/1.jpg","filesize":2048}]})"},
      {"KcardApplysVO with the blanks it starts with", translated<KcardApplysVO>, R"({"card_id":3,"applytype":"新办","mobile":"138"})",
       R"({"card_id":3,"apply_time":0,"send_time":0,"applytype":"新办","applyreason":" ","card_status":" ","mobile":"138",
           "logistics_company":""})"},
      {"FriendMeetIntroVO", translated<FriendMeetIntroVO>,
       R"({"activity_endtime":1400000000,"activity_con":"规则#####协议","old_car":[{"name":"积分","value":"500"}],
           "pre_car":[{"name":"保养","value":1}]})",
       R"({"activity_endtime":1400000000,"activity_con":"规则#####协议","old_car":[{"name":"积分","value":"500"}],
           "pre_car":[{"name":"保养","value":"1"}]})"},
  };
  for (const Case& c : cases) {
    // Two steps in one: the reply text is parsed, then translated into the object and straight
    // back out.
    const Value saved = c.translate(Value::parse(c.reply));
    // Comparing parsed JSON makes key order and spacing in the expected text irrelevant. On a
    // failure the row's name and the actual saved text are printed, and the loop goes on with the
    // next row.
    EXPECT_EQ(saved.toJson(), nlohmann::json::parse(c.expected)) << c.name << ": " << saved.stringify();
    // The saved form gives the same object back.
    EXPECT_EQ(c.translate(saved).toJson(), saved.toJson()) << c.name;
  }
}

// Reads the fields directly, because the saved form alone can't tell a typed nested object from a
// plain record that was passed through.
TEST(FeatureValueObjects, NestedRecordsAreTypedAndIdsAreTheNamedFields) {
  const auto view = DriverGroupViewVO::getInstanceByObject(
      Value::parse(R"({"name":"g","moderators":{"uid":9,"username":"owner"}})"));
  // Must be an ASSERT: the checks below dereference moderators.
  ASSERT_TRUE(view->moderators);
  EXPECT_EQ(view->moderators->uid, 9);
  EXPECT_EQ(view->moderators->username, "owner");
  // The reply has no such key, so the field stays absent instead of becoming an empty text.
  EXPECT_FALSE(view->moderators->passKey);

  const auto tree = KwikiCategoryVO::getInstanceByObject(
      Value::parse(R"({"parent":{"cid":1,"name":"保养"},"child":[{"cid":11,"name":"机油"}]})"));
  // Both members are needed below, the list for its front() as well.
  ASSERT_TRUE(tree->parent && tree->child);
  EXPECT_EQ(tree->parent->cid, 1);
  ASSERT_EQ(tree->child->size(), 1u);
  // The id of a category is its cid, 11 here. hashIdOf returns a Value, so each check picks the
  // reading that suits the id: toNumber() for cid and tid, asString() for servicenum.
  EXPECT_EQ(hashIdOf(*tree->child->front()).toNumber(), 11);

  // The id may be a text: "B-1" comes back unchanged, with no attempt to make it a number. In the
  // next check the tid "7" was already turned into a number when the field was filled.
  EXPECT_EQ(hashIdOf(*MyBookServiceVO::getInstanceByObject(Value::parse(R"({"servicenum":"B-1"})"))).asString(), "B-1");
  EXPECT_EQ(hashIdOf(*HotCartVO::getInstanceByObject(Value::parse(R"({"tid":"7"})"))).toNumber(), 7);
  // A type without an id of its own answers null. Translating an empty Value still yields an
  // object, which is why the result can be dereferenced at once.
  EXPECT_TRUE(hashIdOf(*CommunityForumVO::getInstanceByObject(Value())).isNull());
  EXPECT_TRUE(std::isnan(FeeSimpleVO::getInstanceByObject(Value())->oil));  // real numbers start NaN

  // A detail record inherits the commodity's fields and its id.
  const auto detail = MallProductDetailVO::getInstanceByObject(Value::parse(R"({"goods_id":88,"img":[{"imgurl":"a.jpg"}]})"));
  // The goods_id 88 is declared by the base type, and hashIdOf reaches it through the derived
  // object.
  EXPECT_EQ(hashIdOf(*detail).toNumber(), 88);
  ASSERT_EQ(detail->img->size(), 1u);
  // Items of the img list are typed records too, so imgurl is a member and not a lookup by key.
  EXPECT_EQ(detail->img->front()->imgurl, "a.jpg");
}

TEST(FeatureValueObjects, AWrongKeyIsSkippedAndTheOthersStillFill) {
  // Has to exist before the translation starts, or the lines logged during it would go to the
  // normal sink and not be counted.
  DiagnosticsCapture capture;
  // "parent" holds no record and "id" names the computed id: both are logged and passed over.
  const auto tree = KwikiCategoryVO::getInstanceByObject(
      Value::parse(R"({"parent":"保养","child":[{"id":5,"cid":11,"name":"机油"}]})"));
  // A text where a record is expected leaves the member empty; no blank category is made in its
  // place.
  EXPECT_FALSE(tree->parent);
  ASSERT_TRUE(tree->child);
  // The bad "id" costs only that key. Its record stays in the list, and cid and name, which follow
  // it, are still filled.
  ASSERT_EQ(tree->child->size(), 1u);
  EXPECT_EQ(tree->child->front()->cid, 11);
  EXPECT_EQ(tree->child->front()->name, "机油");
  // Only the presence of a report is checked, so the test doesn't depend on how many lines the
  // translator writes.
  EXPECT_GE(capture.lines, 1);
}
