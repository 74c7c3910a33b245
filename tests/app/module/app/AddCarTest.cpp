/*
 * Drives the add-car form from its two lookups to the add request, with the test playing the
 * server. The series reply makes the form ask for the models of the selected series, and both
 * selections together with the typed owner and number make up the add. A test therefore answers
 * general/series before general/models. sentOf gathers the requests of one action since the test
 * began, so its counts grow within a test, and answer supplies the reply that lets the form go on.
 */
#include <gtest/gtest.h>

#include "GarageFixture.h"
#include "app/model/RoleVO.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/runtime/HttpClient.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

constexpr const char* kSeries = R"({"array":[{"id":11,"name":"Kavlo S3"},{"id":12,"name":"Kavlo S5"},{"id":13,"name":"Kavlo S7"}]})";
// The ids differ from the list positions, so a request shows whether the id was sent: position 0
// here must go out as modelid 1101.
constexpr const char* kS3Models =
    R"({"array":[{"id":1101,"name":"2014款 1.5L 手动舒适型"},{"id":1102,"name":"2014款 1.5L 自动舒适型"},{"id":1103,"name":"2014款 1.5L 自动豪华型"}]})";
constexpr const char* kS7Models =
    R"({"array":[{"id":1301,"name":"2015款 2.0T 两驱豪华型"},{"id":1302,"name":"2015款 2.0T 四驱旗舰型"}]})";
constexpr const char* kVin = "LKV7E3C26GA054321";

class AddCar : public GarageFixture {
 protected:
  // The add-car form with the series answered and the first series' models too.
  AddIcarScreen* openForm() {
    showScreen(ScreenName::MY_CARPORT_SCREEN, Value(1));
    auto* form = addCarTab();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_NE(form, nullptr);
    EXPECT_TRUE(answer("general/series", kSeries));
    EXPECT_TRUE(answer("general/models", kS3Models));
    return form;
  }
  void fill(AddIcarScreen& form, const std::string& name, const std::string& vin) {
    form.userName()->setText(name);
    form.carNum()->setText(vin);
  }
  void pressAdd(AddIcarScreen& form) {
    form.activeBtn()->dispatchEventWith(platform::display::Event::TRIGGERED);
    settle(100);
  }
};

TEST_F(AddCar, TheSeriesOfTheMakeComeFirstAndTheFirstSeriesBringsItsModels) {
  showScreen(ScreenName::MY_CARPORT_SCREEN, Value(1));
  const auto series = sentOf("general/series");
  ASSERT_EQ(series.size(), 1u);
  EXPECT_EQ(series[0].get("brandid").toInt32(), 1);
  ASSERT_TRUE(answer("general/series", kSeries));
  auto* form = addCarTab();
  EXPECT_EQ(entries(*form->seriesPicker()), (std::vector<std::string>{"Kavlo S3", "Kavlo S5", "Kavlo S7"}));
  EXPECT_EQ(form->seriesPicker()->selectedIndex(), 0);
  const auto models = sentOf("general/models");
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0].get("setsid").toInt32(), 11);
  ASSERT_TRUE(answer("general/models", kS3Models));
  EXPECT_EQ(entries(*form->modelPicker()).size(), 3u);
  EXPECT_EQ(form->modelPicker()->selectedIndex(), 0);
}

TEST_F(AddCar, ChoosingAnotherSeriesEmptiesTheModelsBeforeItsLookup) {
  auto* form = openForm();
  // Position 2 is chosen first so that the reset to -1, and later to 0, is visible as a change.
  form->modelPicker()->setSelectedIndex(2);
  form->seriesPicker()->setSelectedIndex(2);
  // Until the new series' models come, no model of the former one can be chosen or added.
  EXPECT_TRUE(entries(*form->modelPicker()).empty());
  EXPECT_EQ(form->modelPicker()->selectedIndex(), -1);
  // Owner and number are filled in here, which leaves the missing model as the reason why nothing
  // is sent.
  fill(*form, "林晓", kVin);
  pressAdd(*form);
  EXPECT_TRUE(sentOf("car/add").empty());

  const auto models = sentOf("general/models");
  // The first request is the one openForm answered, for series 11; the new one stands at index 1
  // and asks for 13, the id at position 2.
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[1].get("setsid").toInt32(), 13);
  ASSERT_TRUE(answer("general/models", kS7Models));
  EXPECT_EQ(entries(*form->modelPicker()), (std::vector<std::string>{"2015款 2.0T 两驱豪华型", "2015款 2.0T 四驱旗舰型"}));
  EXPECT_EQ(form->modelPicker()->selectedIndex(), 0);
}

TEST_F(AddCar, BlankOwnerOrNumberIsRefusedAndTheRestIsSentAsTyped) {
  auto* form = openForm();
  // The accepted row has to stay last: the refused rows expect no add since the test began, and
  // the last one expects exactly one.
  const struct {
    const char* name;
    const char* vin;
    bool sent;
  } cases[] = {{"", kVin, false}, {" \t ", kVin, false}, {"林晓", "", false}, {"林晓", "   ", false},
               {" 林晓 ", " LKV7E3C26GA054321 ", true}};
  for (const auto& c : cases) {
    fill(*form, c.name, c.vin);
    pressAdd(*form);
    const auto adds = sentOf("car/add");
    if (!c.sent) {
      EXPECT_TRUE(adds.empty()) << c.name << "|" << c.vin;
      EXPECT_EQ(notice(), "所填信息不能为空");
      continue;
    }
    ASSERT_EQ(adds.size(), 1u);
    // Spaces are ignored for the blank check but not trimmed from the text that is sent.
    EXPECT_EQ(adds[0].get("name").toString(), " 林晓 ");
    EXPECT_EQ(adds[0].get("vin").toString(), " LKV7E3C26GA054321 ");
    EXPECT_EQ(adds[0].get("setsid").toInt32(), 11);
    EXPECT_EQ(adds[0].get("modelid").toInt32(), 1101);
    EXPECT_FALSE(adds[0].has("callback"));  // stays on the device
  }
}

TEST_F(AddCar, TapsWhileTheAddIsOnItsWayAreIgnored) {
  auto* form = openForm();
  fill(*form, "林晓", kVin);
  pressAdd(*form);
  pressAdd(*form);
  pressAdd(*form);
  EXPECT_EQ(sentOf("car/add").size(), 1u);

  // A refusal ends the wait: the member may correct the form and try again.
  ASSERT_TRUE(answer("car/add", R"({"error":{"msg":"车架号应为17位字母或数字"}})"));
  pressAdd(*form);
  EXPECT_EQ(sentOf("car/add").size(), 2u);
  // So does a failure on the network.
  const auto& sent = rt->http.requests();
  // Searched from the newest back, and by state, because the list still holds the add that was
  // refused above.
  for (auto it = sent.rbegin(); it != sent.rend(); ++it)
    if (it->state == platform::testing::FakeHttpClient::State::Pending && actionOf(*it) == "car/add") {
      rt->http.fail(it->id, platform::runtime::HttpError{});
      break;
    }
  settle(100);
  rt->probe.answer(true);
  settle(100);
  pressAdd(*form);
  EXPECT_EQ(sentOf("car/add").size(), 3u);
  ASSERT_TRUE(answer("car/add", R"({"array":[{"carid":401,"carbodynum":"LKV7E3C26GA054321"}]})"));
  EXPECT_EQ(notice(), "添加成功");
  // Success ends the wait too, and the texts are still in the form, so this tap sends a fourth
  // add.
  pressAdd(*form);
  EXPECT_EQ(sentOf("car/add").size(), 4u);
}

TEST_F(AddCar, AMemberWithoutACarBodyNumberTakesTheOneOfTheAnswersFirstCar) {
  const struct {
    const char* had;
    const char* reply;
    const char* has;
  } cases[] = {
      {"", R"({"array":[{"carid":401,"carbodynum":"LKV7E3C26GA054321"}]})", "LKV7E3C26GA054321"},
      {"LKV3A2B48EA012345", R"({"array":[{"carid":401,"carbodynum":"LKV7E3C26GA054321"}]})", "LKV3A2B48EA012345"},
      // The number is read from array[0] only, as every car answer gives its records.
      {"", R"({"carbodynum":"LKV7E3C26GA054321","array":[]})", ""},
  };
  auto* form = openForm();
  fill(*form, "林晓", kVin);
  for (const auto& c : cases) {
    // Set anew for each row, since the role is shared and would carry over the number the row
    // before left.
    store().roleVO()->carvin = std::string(c.had);
    pressAdd(*form);
    // Each add needs its answer before the next row, or the next tap would be ignored as one made
    // during the wait.
    ASSERT_TRUE(answer("car/add", c.reply));
    EXPECT_EQ(store().roleVO()->carvin.value_or(""), c.has) << c.reply;
    // The form keeps its texts for another car.
    EXPECT_EQ(form->carNum()->text(), kVin);
  }
}

}  // namespace
}  // namespace app::testing
