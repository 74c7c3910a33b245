/*
 * Holds what the booking tests share: canned server answers, typed access to the screen on show
 * and to the tab inside it, and helpers that fill, press and fail. The answers build on one
 * another, since the form takes the first entry of a list and asks for what depends on it. They
 * must therefore be given from the province downwards, as filledMaintenance does. After an answer,
 * a press or a failure, a test reads the result from the form's own controls.
 */
#pragma once

#include <string>
#include <vector>

#include "GarageFixture.h"
#include "app/module/app/screen/driveAppointment/DriveAppointmentIndexScreen.h"
#include "app/module/app/screen/driveAppointment/DriveAppointmentTabScreen.h"
#include "app/module/app/screen/driveAppointment/MyDriveAppointmentScreen.h"
#include "app/module/app/screen/maintainAppointment/MaintainAppointmentIndexScreen.h"
#include "app/module/app/screen/maintainAppointment/MaintainAppointmentTabScreen.h"
#include "app/module/app/screen/maintainAppointment/MyMaintainAppointmentScreen.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleGroup.h"

namespace app::testing {

// The district answers of the booking forms: two provinces, their cities and districts.
inline constexpr const char* kProvinces = R"({"array":[{"id":"320000","name":"江苏省"},{"id":"310000","name":"上海市"}]})";
// City and district ids are numbers while the province ids are strings, so code that reads an id
// from these answers has to accept both.
inline constexpr const char* kJiangsuCities = R"({"array":[{"id":320100,"name":"南京市"},{"id":320500,"name":"苏州市"}]})";
inline constexpr const char* kShanghaiCities = R"({"array":[{"id":310100,"name":"上海市"}]})";
inline constexpr const char* kNanjingDistricts = R"({"array":[{"id":320102,"name":"玄武区"},{"id":320104,"name":"秦淮区"}]})";
inline constexpr const char* kSuzhouDistricts = R"({"array":[{"id":320505,"name":"虎丘区"}]})";
inline constexpr const char* kShanghaiDistricts = R"({"array":[{"id":310104,"name":"徐汇区"}]})";
inline constexpr const char* kTwoCars =
    R"({"array":[{"carid":301,"carmodel":"·S7 2015款 2.0T 四驱旗舰型","carbodynum":"LKV3A2B48EA012345","subtypename":"Kavlo S7 四驱旗舰型"},
                 {"carid":302,"carmodel":"·S3 2014款 1.5L 自动舒适型","carbodynum":"LKV1C5D20EA067890","subtypename":"Kavlo S3 自动舒适型"}]})";
inline constexpr const char* kNanjingStations =
    R"({"array":[{"serviceid":201,"servicename":"南京宁众Kavlo授权服务站"},{"serviceid":202,"servicename":"南京仙林Kavlo快修中心"}]})";
inline constexpr const char* kXuhuiStations = R"({"array":[{"serviceid":204,"servicename":"上海徐汇Kavlo授权服务站"}]})";

// The booking screens of a member logged in, with the application module installed.
class BookingFixture : public GarageFixture {
 protected:
  // Null when the active screen is of another type. The pointer does not own the screen, so it
  // must not outlive it.
  template <class Tabs>
  Tabs* tabs() const {
    return dynamic_cast<Tabs*>(mainUI()->navigator()->activeScreen().get());
  }
  // The same lookup one level down: a booking screen has a navigator of its own, and the form is
  // the active screen in there.
  template <class Tab>
  Tab* tab(TabTopScreen& tabs) const {
    return dynamic_cast<Tab*>(tabs.navigator()->activeScreen().get());
  }
  // The maintenance form shown by the application tab's button, before any answer.
  MaintainAppointmentIndexScreen* openMaintenance() {
    showScreen(ScreenName::MAINTAINAPPOINTMENT_SCREEN);
    auto* screen = tabs<MaintainAppointmentTabScreen>();
    return screen ? tab<MaintainAppointmentIndexScreen>(*screen) : nullptr;
  }
  // The maintenance form filled by its own lookups: 江苏省, 南京市, 玄武区, the first car
  // and the first of the district's stations.
  MaintainAppointmentIndexScreen* filledMaintenance() {
    // The three district answers go to the same action and differ by their turn alone. Swapped,
    // the cities would land among the provinces. A failed answer is reported but does not stop the
    // filling, so callers still check the pointer.
    auto* form = openMaintenance();
    EXPECT_TRUE(answer("general/district", kProvinces));
    EXPECT_TRUE(answer("general/district", kJiangsuCities));
    EXPECT_TRUE(answer("general/district", kNanjingDistricts));
    EXPECT_TRUE(answer("car/lists", kTwoCars));
    EXPECT_TRUE(answer("general/getservicestation", kNanjingStations));
    return form;
  }
  static void fillMember(platform::controls::TextInput& name, platform::controls::TextInput& phone,
                         platform::controls::TextInput& email) {
    name.setText("林晓");
    phone.setText("13801386721");
    email.setText("linxiao@example.com");
  }
  void press(platform::controls::Button& button) {
    button.dispatchEventWith(platform::display::Event::TRIGGERED);
    settle(100);
  }
  void fail(const std::string& action) {
    const auto& sent = rt->http.requests();
    // Searched from the newest request back, so with two pending for the same action the later one
    // fails. The loop ends there: one request is failed per call, and the iterator is not used
    // once the client has changed that request's state. With none pending nothing fails, yet the
    // rest still runs.
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (it->state == platform::testing::FakeHttpClient::State::Pending && actionOf(*it) == action) {
        rt->http.fail(it->id, platform::runtime::HttpError{});
        break;
      }
    settle(100);
    // The probe is answered after the failure has been handled, and the second settle lets that
    // answer take effect before the caller looks.
    rt->probe.answer(true);
    settle(100);
  }
  // The text of a picker's chosen entry, empty without one.
  static std::string chosenText(const MyPickerList& picker) {
    const auto item = picker.selectedItem();
    return item.isNullish() ? std::string() : picker.itemToLabel(item);
  }
};

}  // namespace app::testing
