/*
 * Checks the state that GeneralModelLocator shares across the app and the behaviour built on it:
 * the prompt check for inputs, empty pickers, the smiley codes and pictures, the district cascade
 * and the repeat of a refused request. The tests write to the store or dispatch events, feed
 * replies through the fixture's fake HTTP layer, then read the locator or the last body sent. The
 * district and repeat tests depend on order, since the locator remembers only the latest query
 * level and the latest refused action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command/general/GeneralFixture.h"
#include "app/core/AppServices.h"
#include "app/event/GeneralEvent.h"
#include "app/event/UserInfoEvent.h"
#include "app/expand/MyPickerList.h"
#include "app/model/GameData.h"
#include "app/model/general/DistrictVO.h"
#include "app/model/general/KStaticVO.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/utils/BindUtils.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/TextInput.h"
#include "platform/display/classic/BitmapData.h"
#include "platform/qt/QtImageCodec.h"

namespace app::testing {
namespace {

class GeneralModelLocatorTest : public GeneralFixture {
 protected:
  GeneralModelLocator& locator() { return GeneralModelLocator::getInstance(); }
  // Each entry gets the same id, so only the codes and their order can make a difference. An empty
  // list gives tables with an empty smiley array.
  static std::shared_ptr<KStaticVO> tablesWithSmiley(std::initializer_list<const char*> codes) {
    auto smiley = Value::array();
    for (const char* code : codes) smiley.push(Value::object({{"id", "x"}, {"code", code}}));
    return KStaticVO::getInstanceByObject(Value::object({{"smiley", smiley}}));
  }
};

TEST_F(GeneralModelLocatorTest, IsOneInstanceWithItsSharedObjects) {
  auto& first = locator();
  // EXPECT_THROW checks only the type, so the inner catch compares the message and throws again to
  // let the outer check see the exception.
  EXPECT_THROW(
      {
        try {
          GeneralModelLocator second;
        } catch (const std::logic_error& e) {
          EXPECT_STREQ(e.what(), "Singleton class");
          throw;
        }
      },
      std::logic_error);
  EXPECT_EQ(&locator(), &first);
  // No value at all is the starting state; after a repeated request has been answered the action
  // holds an empty string instead.
  EXPECT_FALSE(first.action.has_value());
  EXPECT_EQ(first.districtObj.length(), 0u);
  EXPECT_TRUE(first.backAndNoRequest.get("backAndNoRequest").strictEquals(Value(true)));
}

TEST_F(GeneralModelLocatorTest, CheckInputRefusesEmptyAndPromptTexts) {
  struct Case {
    std::string text, prompt;
    bool expected;
  };
  // A text equal to the prompt counts as not filled in, while an empty prompt refuses nothing but
  // an empty text.
  const std::vector<Case> cases = {
      {"", "请输入车牌号", false},
      {"请输入车牌号", "请输入车牌号", false},
      {" ", "请输入车牌号", true},  // blanks are not trimmed
      {"苏A12345", "请输入车牌号", true},
      {"x", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto input = std::make_shared<platform::controls::TextInput>();
    input->setPrompt(c.prompt);
    input->setText(c.text);
    EXPECT_EQ(GeneralModelLocator::checkInput(input.get()), c.expected);
  }
  // A missing input is refused like an empty one, so callers get false rather than a crash.
  EXPECT_FALSE(GeneralModelLocator::checkInput(nullptr));
}

TEST_F(GeneralModelLocatorTest, PickerListShowsThePromptWithNoSelection) {
  auto picker = GeneralModelLocator::getPickerList("保险公司");
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->prompt(), "保险公司");
  EXPECT_EQ(picker->selectedIndex(), -1);
  // The picker comes with a list that is present but empty, which is why nothing can be selected
  // yet.
  ASSERT_TRUE(picker->dataProvider());
  EXPECT_TRUE(picker->dataProvider()->isEmpty());
}

TEST_F(GeneralModelLocatorTest, FaceDictFollowsTheSmileyOrderAndTablesThatArriveLater) {
  // Made before the tables arrived: no code maps yet.
  EXPECT_TRUE(locator().faceDict.empty());

  // Codes are numbered from 1 by position: ":)" is 1, ":(" is first 2 and then 4, and ":D" is 3.
  // Number 2 is therefore left without a code.
  store().setKStaticVO(tablesWithSmiley({":)", ":(", ":D", ":("}));
  const std::map<std::string, int> expected{{":)", 1}, {":(", 4}, {":D", 3}};  // a repeated code keeps its later place
  EXPECT_EQ(locator().faceDict, expected);

  // An offline start's saved copy brings its own tables.
  auto saved = store().toValue();
  // Only the tables are swapped in the saved copy. The map that follows holds "[wx]" alone, so new
  // tables replace the earlier codes rather than adding to them.
  saved.set("kStaticVO", Value::object({{"smiley", Value::array({Value::object({{"code", "[wx]"}})})}}));
  Data::getInstance().gameData = GameData::getInstanceByObject(saved);
  EXPECT_EQ(locator().faceDict, (std::map<std::string, int>{{"[wx]", 1}}));

  // A fresh store without tables keeps the codes known.
  Data::getInstance().initGameData();
  EXPECT_EQ(locator().faceDict, (std::map<std::string, int>{{"[wx]", 1}}));
}

TEST_F(GeneralModelLocatorTest, GetFaceGivesANewCopyOfPictures1To20Only) {
  platform::qt::QtImageCodec codec;
  // The runtime is given the address of a local codec, so the codec has to outlive every picture
  // request in this test.
  rt.runtime().images = &codec;
  rt.runtime().settings.assetsDir = std::string(SORVANI_BINARY_DIR) + "/assets";
  AppServices::resetForTests();

  // 0 and 21 lie just outside the range, 1 and 20 are its two ends.
  EXPECT_EQ(locator().getFace(0), nullptr);
  EXPECT_EQ(locator().getFace(21), nullptr);
  auto first = locator().getFace(1);
  auto again = locator().getFace(1);
  auto last = locator().getFace(20);
  ASSERT_TRUE(first && again && last);
  EXPECT_NE(first, again);
  EXPECT_GT(first->width(), 0);
  // Different objects with equal pixels show that the picture is copied; the comparison with
  // picture 20 rules out one image being served for every number.
  EXPECT_EQ(first->bitmap().pixels, again->bitmap().pixels);
  EXPECT_NE(first->bitmap().pixels, last->bitmap().pixels);
  // A copy: drawing on it leaves the next one as packaged.
  first->fillRect({0, 0, 4, 4}, 0xFF00FF00);
  // The point (1, 1) lies inside the 4 by 4 square painted above, so it would be green here if the
  // drawing had reached the shared picture.
  EXPECT_NE(locator().getFace(1)->getPixel32(1, 1), 0xFF00FF00u);
  AppServices::resetForTests();  // before the codec goes
}

TEST_F(GeneralModelLocatorTest, DistrictCascadeRoutesTheLatestQueryOnly) {
  // The form's setter: the list goes to the picker of the level asked last.
  std::vector<std::pair<int, std::size_t>> routed;
  // The level is read when a list arrives, not when it was asked for. A late reply to an older
  // query would thus be filed under the newer level, which is why the older query must be
  // cancelled.
  BindUtils::bindSetter(
      [&](const Value& v) {
        auto list = TypedList<DistrictVO>::from(v);
        // A missing or empty list is not recorded, so routed holds only lists that have rows to
        // show.
        if (!list || list->empty()) return;
        routed.emplace_back(locator().districtObj.get("level").toInt32(), list->size());
      },
      Data::getInstance().gameData, "districtVector");

  // The locator's record is set before the dispatch because the setter above reads the level from
  // it once the reply is in.
  locator().districtObj = Value::object({{"level", 1}, {"upid", 0}});
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::DISTRICT_EVENT, locator().districtObj));
  answer(R"({"array":[{"id":"320000","name":"江苏省"},{"id":310000,"name":"上海市"}]})");
  // Each pair is the level and the number of rows: level 1 with two provinces.
  ASSERT_EQ(routed, (std::vector<std::pair<int, std::size_t>>{{1, 2}}));

  // The province's id goes back as the server gave it (a text here).
  const Value province = store().districtVector()->at(0)->id;
  locator().districtObj = Value::object({{"level", 2}, {"upid", province}});
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::DISTRICT_EVENT, locator().districtObj));
  // Kept so that the reply to this query can still be delivered after a newer one has been sent.
  const auto cities = rt.http.last().id;
  // strictEquals tells the text "320000" from the number 320000, so a conversion on the way would
  // fail here.
  EXPECT_TRUE(lastBody().get("upid").strictEquals(Value("320000")));

  // A city chosen before the cities' reply came: the older query is cancelled.
  locator().districtObj = Value::object({{"level", 3}, {"upid", 320100}});
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::DISTRICT_EVENT, locator().districtObj));
  EXPECT_TRUE(rt.http.wasCancelled(cities));
  answer(cities, R"({"array":[{"id":320100,"name":"南京市"}]})");
  answer(R"({"array":[{"id":320102,"name":"玄武区"},{"id":320104,"name":"秦淮区"},{"id":320106,"name":"鼓楼区"}]})");
  // No pair for level 2 appears: the reply to the cancelled query, with its single city, never
  // reached the setter.
  EXPECT_EQ(routed, (std::vector<std::pair<int, std::size_t>>{{1, 2}, {3, 3}}));
}

TEST_F(GeneralModelLocatorTest, RepeatsTheRefusedActionWithTheNewLogin) {
  store().setKStaticVO(tablesWithSmiley({}));
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::APPADV_EVENT, Value::object({{"cate", 1}})));
  answer(R"({"error":{"debug":"needlogin"}})");
  // The action is remembered as the request's mod and act joined by a slash; the repeat below
  // sends the same act and cate again.
  ASSERT_EQ(locator().action, std::optional<std::string>("general/appadv"));

  // What a successful login leaves behind.
  store().setUid(Value("42"));
  store().setPassKey(Value("k9"));
  const std::size_t sent = sentCount();
  locator().repeatReqeustAction();
  ASSERT_EQ(sentCount(), sent + 1);
  const Value body = lastBody();
  EXPECT_EQ(body.get("act").asString(), "appadv");
  EXPECT_EQ(body.get("cate").toInt32(), 1);
  EXPECT_EQ(body.get("uid").asString(), "42");
  EXPECT_EQ(body.get("passkey").asString(), "k9");

  // The repeat's own reply reaches the command and clears the action.
  answer(R"({"array":[{"imgurl":"data/adv/banner1.jpg"}]})");
  ASSERT_EQ(store().adImgList()->size(), 1u);
  EXPECT_EQ(locator().action, std::optional<std::string>(""));
  // With the action cleared, a second call sends nothing and the count stays at one more than
  // before.
  locator().repeatReqeustAction();
  EXPECT_EQ(sentCount(), sent + 1);
}

TEST_F(GeneralModelLocatorTest, NeverRepeatsTheSessionCheckOrNothing) {
  InitLoading::show();
  locator().repeatReqeustAction();  // nothing remembered: only the busy indicator goes
  EXPECT_FALSE(busy());
  EXPECT_EQ(sentCount(), 0u);

  dispatch(std::make_shared<UserInfoEvent>(UserInfoEvent::CHACKING_EVENT,
                                           Value::object({{"uid", "5"}, {"passkey", "old"}})));
  answer(R"({"error":{"debug":"needlogin"}})");
  ASSERT_EQ(locator().action, std::optional<std::string>("login/checking"));
  // The refused session check is remembered like other actions but is not sent again, so the count
  // stays at the one original request.
  locator().repeatReqeustAction();
  EXPECT_EQ(sentCount(), 1u);
}

}  // namespace
}  // namespace app::testing
