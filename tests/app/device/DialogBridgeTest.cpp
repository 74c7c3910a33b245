/*
 * Exercises the bridges that open native dialogs: the date picker, the quit question and the image
 * picker. Requests go out through send() with a function inside their data, and the test then
 * answers the fake dialog and checks whether and with what that function was called. Much of this
 * is about when nothing may be called: after a cancel, without a function in the request, or
 * before the native services are switched on.
 */
#include <optional>
#include <stdexcept>

#include "DeviceFixture.h"
#include "app/device/DatePickerManager.h"
#include "app/device/ImagePickerManager.h"
#include "app/device/PickedPicture.h"

namespace app {
namespace {

using platform::runtime::CalendarDate;
using platform::runtime::Value;

class DialogBridgeTest : public testing::DeviceFixture {
 protected:
  // A request's func that records each date it is given.
  Value recorder(std::vector<std::string>& got) {
    return Value::function([&got](std::span<const Value> args) {
      got.push_back(args.empty() ? "<none>" : args[0].toString());
      return Value();
    });
  }
};

TEST_F(DialogBridgeTest, DatePickerReportsEveryClosingToTheLatestRequest) {
  start();
  std::vector<std::string> first;
  // The date is given without leading zeros and is still understood as 7 March 2014, while reports
  // come back padded, as in "2014-06-30".
  send(NativeServiceConfig::DATE_PICKER, Value::object({{"func", recorder(first)}, {"date", "2014-3-7"}}));
  ASSERT_EQ(rt.dialogs.datePickers().size(), 1u);
  EXPECT_EQ(rt.dialogs.datePickers()[0], (CalendarDate{2014, 3, 7}));

  ASSERT_TRUE(rt.dialogs.answerDate(CalendarDate{2014, 6, 30}));
  EXPECT_EQ(first, (std::vector<std::string>{"2014-06-30"}));
  EXPECT_TRUE(logged("[DatePickerManager] 2014-06-30"));

  // The dialog keeps its date: a request with an empty date opens on it, and a
  // cancel still reports it.
  send(NativeServiceConfig::DATE_PICKER, Value::object({{"func", recorder(first)}, {"date", ""}}));
  EXPECT_EQ(rt.dialogs.datePickers()[1], (CalendarDate{2014, 6, 30}));
  ASSERT_TRUE(rt.dialogs.answerDate(std::nullopt));
  EXPECT_EQ(first, (std::vector<std::string>{"2014-06-30", "2014-06-30"}));

  // A request without func empties the slot: its closing calls nobody.
  send(NativeServiceConfig::DATE_PICKER, Value::object());
  EXPECT_EQ(rt.dialogs.datePickers().size(), 3u);
  ASSERT_TRUE(rt.dialogs.answerDate(CalendarDate{2015, 1, 2}));
  // Still the two earlier entries: the third request had no func, and the function of the request
  // before it must not be called in its place.
  EXPECT_EQ(first.size(), 2u);
}

TEST_F(DialogBridgeTest, FirstDateRequestWithoutDateLetsTheDialogChooseAndNoPickerDoesNothing) {
  start();
  std::vector<std::string> got;
  send(NativeServiceConfig::DATE_PICKER, Value::object({{"func", recorder(got)}}));
  ASSERT_EQ(rt.dialogs.datePickers().size(), 1u);
  // No value means that the picker picks its own opening day.
  EXPECT_FALSE(rt.dialogs.datePickers()[0].has_value());
  // Cancelled before it ever held a day: there is no date to hand over.
  rt.dialogs.answerDate(std::nullopt);
  EXPECT_TRUE(got.empty());

  rt.dialogs.setHasDatePicker(false);
  send(NativeServiceConfig::DATE_PICKER, Value::object({{"func", recorder(got)}}));
  // The count stays at 1 because a device without a date picker is not asked to open one.
  EXPECT_EQ(rt.dialogs.datePickers().size(), 1u);
}

TEST_F(DialogBridgeTest, QuitQuestionQuitsOnlyOnConfirmAndAsksAgainAfterCancel) {
  start();
  int quits = 0;
  const auto quit = Value::object({{"func", Value::function([&](auto) {
                                      ++quits;
                                      return Value();
                                    })}});
  send(NativeServiceConfig::QUIT_ALERT, quit);
  ASSERT_EQ(rt.dialogs.alerts().size(), 1u);
  // This reference is read before the next question is sent, as that adds to the list it points
  // into.
  const auto& alert = rt.dialogs.alerts()[0];
  EXPECT_EQ(alert.message, "确定要退出吗？");
  EXPECT_EQ(alert.title, "退出程序");
  EXPECT_EQ(alert.buttons, (std::vector<std::string>{"确定", "取消"}));

  rt.dialogs.answerAlert(1);
  EXPECT_EQ(quits, 0);
  send(NativeServiceConfig::QUIT_ALERT, quit);
  EXPECT_EQ(rt.dialogs.alerts().size(), 2u);
  // Closing the dialog without a button counts as a cancel. Of the three answers, 1, none and 0,
  // only the last quits.
  rt.dialogs.answerAlert(std::nullopt);  // closed without a button
  send(NativeServiceConfig::QUIT_ALERT, quit);
  rt.dialogs.answerAlert(0);
  EXPECT_EQ(quits, 1);
}

TEST_F(DialogBridgeTest, NothingAnswersBeforeTheNativeServicesAreOnAndStartingTwiceListensOnce) {
  StageManager::getInstance().useNativeServices = false;
  start();
  send(NativeServiceConfig::QUIT_ALERT, Value::object());
  send(NativeServiceConfig::DATE_PICKER, Value::object());
  // This request has a callback, so a missing one cannot be the reason that the picker stays
  // closed.
  send(NativeServiceConfig::IMAGE_PICKER_FROM_ALBUM, Value::object({{"callback", Value::function([](auto) {
                                                                       return Value();
                                                                     })}}));
  send(NativeServiceConfig::WEIXIN_SHARE, Value::object({{"type", "WEI_XIN_TEXT_TYPE"}}));
  EXPECT_TRUE(rt.dialogs.alerts().empty());
  EXPECT_TRUE(rt.dialogs.datePickers().empty());
  EXPECT_EQ(rt.imagePicker.openCount(), 0);
  EXPECT_TRUE(rt.share.shares().empty());

  StageManager::getInstance().useNativeServices = true;
  // The earlier start() with the services off must not block this one, and the second call must
  // not add another listener, or one request would raise two alerts.
  start();
  start();
  send(NativeServiceConfig::QUIT_ALERT, Value::object());
  EXPECT_EQ(rt.dialogs.alerts().size(), 1u);
}

TEST_F(DialogBridgeTest, BridgesAreSingletons) {
  start();
  EXPECT_THROW(DatePickerManager(), std::logic_error);
  EXPECT_THROW(ImagePickerManager(), std::logic_error);
  EXPECT_THROW(NativeServiceManager(), std::logic_error);
}

TEST_F(DialogBridgeTest, ImagePickerHandsPictureThenBytesOnlyWhenBothCame) {
  start();
  std::vector<std::pair<Value, Value>> got;
  const auto callback = Value::function([&](std::span<const Value> args) {
    got.emplace_back(args[0], args[1]);
    return Value();
  });
  // Neither request has a "callback", so the picker is not opened at all: there would be nobody to
  // take the picture.
  send(NativeServiceConfig::IMAGE_PICKER_FROM_ALBUM, Value::object({{"other", 1}}));
  send(NativeServiceConfig::IMAGE_PICKER_FROM_ALBUM);
  EXPECT_EQ(rt.imagePicker.openCount(), 0);

  send(NativeServiceConfig::IMAGE_PICKER_FROM_ALBUM, Value::object({{"callback", callback}}));
  // A 4 by 3 picture with the bytes 1, 2, 3: the callback gets the decoded picture as its first
  // argument and the raw bytes as its second.
  ASSERT_TRUE(rt.imagePicker.choose({platform::display::Bitmap(4, 3, 0xFF00FF00u), {1, 2, 3}}));
  ASSERT_EQ(got.size(), 1u);
  auto picture = got[0].first.as<PickedPicture>();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->bitmap.width, 4);
  EXPECT_EQ(got[0].second.asBytes(), (platform::runtime::Bytes{1, 2, 3}));

  send(NativeServiceConfig::IMAGE_PICKER_FROM_ALBUM, Value::object({{"callback", callback}}));
  rt.imagePicker.cancel();
  send(NativeServiceConfig::IMAGE_PICKER_FROM_ALBUM, Value::object({{"callback", callback}}));
  rt.imagePicker.choose({platform::display::Bitmap(4, 3), {}});  // a picture without its bytes
  // Still one delivery: neither the cancel nor the picture with empty bytes reached the callback.
  EXPECT_EQ(got.size(), 1u);
}

}  // namespace
}  // namespace app
