/*
 * Checks the desktop versions of the device services: opening addresses, asking for other apps,
 * the push id, sharing, position, camera, dialogs and the picture picker. Most answers arrive
 * later, on the Qt loop or on a scheduler, so tests first check that nothing came inside the call
 * and then let the loop or clock run. Dialogs are either answered from a scripted list or really
 * opened and operated through their widgets. Log output is collected to check what it says and
 * what it keeps out.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/DesktopAppQuery.h"
#include "platform/qt/DesktopPushService.h"
#include "platform/qt/DesktopSocialShare.h"
#include "platform/qt/DialogAnswers.h"
#include "platform/qt/QtCamera.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtImagePicker.h"
#include "platform/qt/QtLocationService.h"
#include "platform/qt/QtUrlOpener.h"
#include "platform/qt/QtWindow.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/ErrorEvent.h"
#include "platform/runtime/GeoPositionEvent.h"
#include "platform/runtime/NativeApplication.h"
#include "platform/runtime/Scheduler.h"
#include "support/QtWait.h"

namespace platform::qt {
namespace {
namespace fs = std::filesystem;
using runtime::CalendarDate;

// Runs the Qt loop until `done` holds or a second has passed (answers of the
// desktop services come on the loop's next turns).
bool runUntil(const std::function<bool()>& done, int timeoutMs = 1000) {
  return testsupport::runQtUntil(done, timeoutMs);
}

// A few turns of the loop for showing that nothing more arrives, where there is no condition to
// wait for.
void spinLoop() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

struct Diagnostics {
  // Declared before `previous`, whose initialiser installs a sink that writes into this list.
  // Members are initialised in order, so the list exists before the first line can come.
  std::vector<std::string> lines;
  runtime::DiagnosticSink previous =
      runtime::setDiagnosticSink([this](std::string_view l) { lines.emplace_back(l); });
  // The sink captures this object, so it must not stay installed beyond it.
  ~Diagnostics() { runtime::setDiagnosticSink(previous); }
  std::string all() const {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
  }
};

struct TempDir {
  // The process id keeps test programs running at the same time out of each other's folder.
  fs::path path = fs::temp_directory_path() / ("sorvani-device-" + std::to_string(::getpid()));
  TempDir() { fs::create_directories(path); }
  ~TempDir() {
    std::error_code ec;
    // Entries cannot be deleted from a folder without write permission, so the owner's rights are
    // put back first. The forms taking an error code are used so that a failed clean-up does not
    // throw out of a destructor.
    fs::permissions(path, fs::perms::owner_all, ec);
    fs::remove_all(path, ec);
  }
};

TEST(QtUrlOpener, OpensWebAddressesOnlyAndLogsOtherSchemesWithoutTheirData) {
  using Route = QtUrlOpener::Route;
  struct Case {
    const char* url;
    Route route;
  };
  // Schemes are compared without regard to case. A web address with no host, with a space in it or
  // with a broken percent escape is refused, and so is text that has no scheme at all.
  const Case cases[] = {
      {"http://club.example/violation?car=1", Route::Browser},
      {"HTTPS://club.example", Route::Browser},
      {"http://", Route::Refused},
      {"http://bad host/", Route::Refused},
      {"https://club.example/%zz", Route::Refused},
      {"tel:4008001234", Route::Dialler},
      {"kavlodash://open?accessToken=LSUFO7KE2YG079036&thirdAccount=sorvani", Route::OtherApp},
      {"javascript:alert(1)", Route::OtherApp},
      {"file:///etc/passwd", Route::OtherApp},
      {"club.example/page", Route::Refused},
      {"", Route::Refused},
  };
  for (const Case& c : cases) EXPECT_EQ(QtUrlOpener::routeOf(c.url), c.route) << c.url;

  Diagnostics diagnostics;
  std::vector<std::string> launched;
  // Takes the place of the system's browser and records what would have been opened.
  QtUrlOpener opener([&](const std::string& url) {
    launched.push_back(url);
    return true;
  });
  // Anything but a browser route must give false, and the list below shows that the launcher was
  // not even asked.
  for (const Case& c : cases) EXPECT_EQ(opener.open(c.url), c.route == Route::Browser) << c.url;
  EXPECT_EQ(launched, (std::vector<std::string>{"http://club.example/violation?car=1", "HTTPS://club.example"}));
  EXPECT_NE(diagnostics.all().find("no phone dialler"), std::string::npos);
  EXPECT_NE(diagnostics.all().find("\"kavlodash:\""), std::string::npos);
  EXPECT_EQ(diagnostics.all().find("LSUFO7KE2YG079036"), std::string::npos) << "a VIN never reaches the log";
  EXPECT_EQ(diagnostics.all().find("4008001234"), std::string::npos);

  // A launcher that fails must show in the result of open, though the address itself is fine.
  QtUrlOpener failing([](const std::string&) { return false; });
  EXPECT_FALSE(failing.open("https://club.example/"));
}

TEST(DesktopAppQuery, KnowsOnlyTheSchemesTheSettingNames) {
  DesktopAppQuery none({});
  EXPECT_FALSE(none.canOpen("kavlodash://open?accessToken=X"));
  // Web addresses count as openable even when the setting names no scheme.
  EXPECT_TRUE(none.canOpen("https://club.example/"));
  // The setting may write a scheme in any case and end it with "://" or just ":"; both forms match
  // below.
  DesktopAppQuery some({"KavloDash://", "weixin:"});
  EXPECT_TRUE(some.canOpen("kavlodash://open?accessToken=X"));
  EXPECT_TRUE(some.canOpen("weixin://app"));
  EXPECT_FALSE(some.canOpen("tel:110"));
  // A bare word without a colon is not an address, although it equals a scheme that is listed.
  EXPECT_FALSE(some.canOpen("kavlodash"));
}

TEST(DesktopPushService, KeepsOneRandomIdPrivateToTheUserAcrossRuns) {
  TempDir dir;
  Diagnostics diagnostics;
  std::string first;
  {
    // This object ends with the block, so the same id further down can come only from the file and
    // not from memory.
    DesktopPushService push(dir.path.string());
    const auto id = push.deviceId();
    ASSERT_TRUE(id);
    first = *id;
    // 32 hex digits and 4 hyphens. The groups start with 8 and 4 digits, so index 8 + 1 + 4 + 1 =
    // 14 is the first digit of the third group, which holds the version.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first[14], '4') << "a random (version 4) id";
    EXPECT_EQ(push.deviceId(), id);
  }
  const fs::path file = dir.path / DesktopPushService::kIdFile;
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask keeps the permission bits and drops the file type. 0600 lets the owner read and write
  // and gives nobody else access.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(DesktopPushService(dir.path.string()).deviceId(), first);
  EXPECT_NE(DesktopPushService((dir.path / "other").string()).deviceId(), std::optional<std::string>(first))
      << "another installation gets another id";

  // A spoilt file is replaced by a new id; a folder that cannot be written gives none.
  std::ofstream(file) << "not an id\n";
  // The temporary stream above is closed at the end of its statement, so the spoilt text is on
  // disk before this service reads it.
  const auto renewed = DesktopPushService(dir.path.string()).deviceId();
  ASSERT_TRUE(renewed);
  EXPECT_NE(*renewed, first);
  if (::geteuid() != 0) {  // root writes anywhere
    const fs::path locked = dir.path / "locked";
    fs::create_directories(locked);
    // Read and execute let the service look into the folder, but without write permission no id
    // file can be created.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(DesktopPushService(locked.string()).deviceId());
  }
  // With no data folder there is nowhere to keep an id, so none is given rather than one that
  // changes on each run.
  EXPECT_FALSE(DesktopPushService("").deviceId());
  fs::create_directories(dir.path / "blocked" / DesktopPushService::kIdFile);  // a folder in the file's place
  EXPECT_FALSE(DesktopPushService((dir.path / "blocked").string()).deviceId());
}

TEST(DesktopPushService, RecordsStartAndStopAndContactsNobody) {
  Diagnostics diagnostics;
  // Starting and stopping work without a data folder, as they do not depend on the id.
  DesktopPushService push("");
  EXPECT_EQ(push.start("新消息", "10.0.0.8"), "started");
  EXPECT_TRUE(push.isRunning());
  EXPECT_EQ(push.server(), "10.0.0.8");
  EXPECT_EQ(push.stop(), "stopped");
  // A second stop is answered in words and does not count as a failure.
  EXPECT_EQ(push.stop(), "not running");
  EXPECT_FALSE(push.isRunning());
  EXPECT_NE(diagnostics.all().find("contacts no push server"), std::string::npos);
}

TEST(DesktopSocialShare, EndsEveryShareInTheNotAvailableError) {
  Diagnostics diagnostics;
  // Declared outside the block because it has to outlive the service, whose last outcome is still
  // pending when the service ends.
  runtime::Scheduler scheduler;
  std::vector<std::string> got;
  {
    DesktopSocialShare share(scheduler);
    share.open("abcdefgh1234", true);
    // Just the middle handler is set. It writes platform, action and error into one string, which
    // the comparison below reads as "23 1" and the error's JSON.
    share.setHandlers({nullptr,
                       [&](int platform, int action, const runtime::Value& error) {
                         got.push_back(std::to_string(platform) + " " + std::to_string(action) + " " +
                                       error.stringify());
                       },
                       nullptr});
    share.share(23, runtime::Value::object({{"text", "t"}}));
    // The outcome must not come while share is still running; it waits for the scheduler to move.
    EXPECT_TRUE(got.empty());
    scheduler.advanceTo(1);
    EXPECT_EQ(got, std::vector<std::string>{"23 1 {\"message\":\"not available\"}"});
    // Left pending on purpose: the block ends before the clock moves again.
    share.share(23, runtime::Value::object());
  }
  scheduler.advanceTo(2);  // the service is gone: its last outcome goes nowhere
  EXPECT_EQ(got.size(), 1u);
  EXPECT_NE(diagnostics.all().find("no sharing service"), std::string::npos);
  // The string given to open must not turn up in the log.
  EXPECT_EQ(diagnostics.all().find("abcdefgh1234"), std::string::npos);
}

struct Fixes {
  std::vector<std::string> got;
  void listen(runtime::LocationService& location) {
    // The subscriptions are stored beside `got`, the list their handlers write to.
    listening_.push_back(location.addEventListener(runtime::GeoPositionEvent::UPDATE, [this](display::Event& e) {
      // The cast relies on UPDATE being sent with a GeoPositionEvent, since listeners receive the
      // base class.
      const auto& fix = static_cast<runtime::GeoPositionEvent&>(e);
      // Gives the short form "31.23", where std::to_string would pad it to "31.230000".
      got.push_back(runtime::Value::numberToString(fix.latitude()) + "," +
                    runtime::Value::numberToString(fix.longitude()));
    }));
    listening_.push_back(location.addEventListener(runtime::ErrorEvent::ERROR, [this](display::Event&) { got.push_back("error"); }));
  }
  std::vector<platform::base::Subscription> listening_;
};

TEST(QtLocationService, WithoutASystemSourceGivesThePositionOfTheSettings) {
  // Switching the system source off makes the result the same on a machine with a positioning
  // service and on one without.
  QtLocationService location(runtime::Settings::Position{31.23, 121.47}, {.systemSource = false});
  Fixes fixes;
  fixes.listen(location);
  EXPECT_TRUE(location.isSupported());
  EXPECT_FALSE(location.usesSystemSource());
  EXPECT_FALSE(location.isMuted());
  location.setRequestedUpdateInterval(10000);
  location.start();
  location.requestUpdate();  // owed together with the start's: one fix
  EXPECT_TRUE(fixes.got.empty()) << "a fix never comes inside the call";
  ASSERT_TRUE(runUntil([&] { return !fixes.got.empty(); }));
  // Further turns after the first fix, so that a second one owed for requestUpdate would show up.
  spinLoop();
  EXPECT_EQ(fixes.got, std::vector<std::string>{"31.23,121.47"});

  location.stop();
  location.start();
  location.stop();
  spinLoop();
  EXPECT_EQ(fixes.got.size(), 1u) << "a start stopped at once gets nothing";
  // A single request is answered although the service has been stopped; the count goes from 1 to
  // 2.
  location.requestUpdate();
  ASSERT_TRUE(runUntil([&] { return fixes.got.size() == 2; }));
}

TEST(QtLocationService, WithNeitherSourceNorSettingThereIsNoPosition) {
  QtLocationService location(std::nullopt, {.systemSource = false});
  Fixes fixes;
  fixes.listen(location);
  EXPECT_FALSE(location.isSupported());
  location.start();
  location.requestUpdate();
  spinLoop();
  // Not even an error event may come, since that would add "error" to the list.
  EXPECT_TRUE(fixes.got.empty());
}

TEST(QtCamera, ADesktopWithoutTheCameraStartsNothing) {
  QtCamera camera;
  const auto names = camera.names();
  // The index equal to the number of names is one past the last camera, so it is invalid on any
  // machine, including one with no camera, where it is 0.
  EXPECT_FALSE(camera.start(names.size(), {320, 568, 24}, [](const display::Bitmap&) {}));
  EXPECT_FALSE(camera.isActive());
  // Stopping a camera that never started has to pass without effect.
  camera.stop();
}

// The window the dialogs stand over, and the answers of a scripted run.
struct DialogRun : ::testing::Test {
  // The window is built from the application, so the application is declared first and destroyed
  // last.
  runtime::NativeApplication application;
  QtWindow window{application, WindowOptions{200, 300, false}};
  Diagnostics diagnostics;

  template <class T>
  T* openDialog(const char* name) {
    // Waits for a visible top-level widget with this object name, as a dialog opens on a later
    // turn of the loop. A closed dialog of the same name is passed over. The result is null when
    // the time runs out or the widget is of another type, so callers check it before use.
    T* found = nullptr;
    runUntil([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) found = qobject_cast<T*>(w);
      return found != nullptr;
    });
    return found;
  }
};

TEST_F(DialogRun, ScriptedAnswersAreGivenInTurnAndAScreenNobodySeesClosesTheRest) {
  // One answer is used up per question, in the order asked: "1" goes to the first alert, the date
  // to the first picker, "7" to the second alert and "cancel" to the second picker. The last two
  // questions find the list empty.
  DialogAnswers answers({"1", "2014-06-09", "7", "cancel"}, /*interactive=*/false);
  QtDialogs dialogs(window, answers);
  std::vector<std::string> got;
  // Writes the button's index, counted from 0, or "closed" when no button was chosen.
  auto onAlert = [&](std::optional<std::size_t> i) { got.push_back(i ? std::to_string(*i) : "closed"); };
  auto onDate = [&](std::optional<CalendarDate> d) { got.push_back(d ? d->toString() : "cancelled"); };
  const runtime::Alert quit{"退出程序", "确定要退出吗？", {"确定", "取消"}};
  dialogs.alert(quit, onAlert);
  dialogs.pickDate(std::nullopt, onDate);
  dialogs.alert(quit, onAlert);                  // "7" is no button of it
  dialogs.pickDate(CalendarDate{2014, 1, 1}, onDate);  // "cancel"
  dialogs.alert(quit, onAlert);                  // none left
  dialogs.pickDate(std::nullopt, onDate);
  // All six questions have been asked, yet no handler may run before the loop turns.
  EXPECT_TRUE(got.empty());
  ASSERT_TRUE(runUntil([&] { return got.size() == 6; }));
  EXPECT_EQ(got, (std::vector<std::string>{"1", "2014-06-09", "closed", "cancelled", "closed", "cancelled"}));
  // The text is cut at semicolons, the spaces around a part are trimmed and empty parts fall away.
  // The space inside "a b.png" stays.
  EXPECT_EQ(DialogAnswers::split(" 0; 2014-06-09 ;;cancel;/tmp/a b.png "),
            (std::vector<std::string>{"0", "2014-06-09", "cancel", "/tmp/a b.png"}));
}

TEST_F(DialogRun, TheAlertKeepsItsButtonsInOrderAndAnswersTheOneClicked) {
  DialogAnswers answers({}, /*interactive=*/true);
  QtDialogs dialogs(window, answers);
  // Two layers: the outer one tells whether the handler has run, the inner one is its answer,
  // which may itself be empty when the alert is closed.
  std::optional<std::optional<std::size_t>> got;
  dialogs.alert({"打开出错", "没有安装该软件，点击确定安装该软件", {"确定", "取消"}},
                [&](std::optional<std::size_t> i) { got = i; });
  auto* box = openDialog<QMessageBox>("alert");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("打开出错"));
  EXPECT_EQ(box->text(), QStringLiteral("没有安装该软件，点击确定安装该软件"));
  const QList<QAbstractButton*> buttons = box->buttons();
  ASSERT_EQ(buttons.size(), 2);
  QAbstractButton* ok = nullptr;
  QAbstractButton* cancel = nullptr;
  // Picks the buttons by their text, because the order in which Qt lists them need not be the
  // order on the screen; that is checked by position below.
  for (QAbstractButton* b : buttons) (b->text() == QStringLiteral("取消") ? cancel : ok) = b;
  ASSERT_TRUE(ok && cancel);
  EXPECT_EQ(ok->text(), QStringLiteral("确定"));
  EXPECT_LT(ok->x(), cancel->x()) << "the buttons stand in the order given";
  cancel->click();
  ASSERT_TRUE(runUntil([&] { return got.has_value(); }));
  // Index 1 is the second label passed in, the one that was clicked.
  EXPECT_EQ(*got, std::optional<std::size_t>(1));
}

TEST_F(DialogRun, TheDatePickerOpensOnTheStartDayAndGivesThePickedOneOrNothing) {
  DialogAnswers answers({}, /*interactive=*/true);
  QtDialogs dialogs(window, answers);
  std::vector<std::string> got;
  auto onDate = [&](std::optional<CalendarDate> d) { got.push_back(d ? d->toString() : "cancelled"); };
  dialogs.pickDate(CalendarDate{2014, 6, 1}, onDate);
  auto* picker = openDialog<QDialog>("datePicker");
  ASSERT_TRUE(picker);
  auto* calendar = picker->findChild<QCalendarWidget*>(QStringLiteral("calendar"));
  ASSERT_TRUE(calendar);
  EXPECT_EQ(calendar->selectedDate(), QDate(2014, 6, 1));
  // Moves the selection away from the start day, so the answer 2014-06-20 cannot be the default
  // handed back.
  calendar->setSelectedDate(QDate(2014, 6, 20));
  picker->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  ASSERT_TRUE(runUntil([&] { return got.size() == 1; }));

  dialogs.pickDate(CalendarDate{2014, 6, 1}, onDate);
  // The first picker was closed by OK, so the visible one found here belongs to the second
  // question.
  picker = openDialog<QDialog>("datePicker");
  ASSERT_TRUE(picker);
  // Closing without a choice must still call the handler, with no date, or the caller would wait
  // for ever.
  picker->reject();
  ASSERT_TRUE(runUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(got, (std::vector<std::string>{"2014-06-20", "cancelled"}));
}

// The quit question on a phone-scale window is the phone's: most of the
// window's width, its text as large as the app's body text at that scale.
TEST(QtDialogsLook, TheAlertAndTheDatePickerAreSizedForThePhoneWindow) {
  for (const int width : {640, 360}) {
    SCOPED_TRACE(width);
    runtime::NativeApplication application;
    // A window of 9 to 16: width 640 gives a height of 1137 and width 360 gives 640, both in whole
    // numbers.
    QtWindow window{application, WindowOptions{width, width * 16 / 9, false}};
    window.show();
    DialogAnswers answers({}, /*interactive=*/true);
    QtDialogs dialogs(window, answers);
    // 26 pixels on a width of 640, scaled with the window: 26 for 640, and 14.625 rounded to 15
    // for 360.
    const int textPixels = int(std::lround(width * 26.0 / 640));
    auto shown = [](const char* name) {
      QWidget* found = nullptr;
      runUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->objectName() == QLatin1String(name) && w->isVisible()) found = w;
        return found != nullptr;
      });
      return found;
    };

    bool answered = false;
    dialogs.alert({"退出程序", "确定要退出吗？", {"确定", "取消"}}, [&](std::optional<std::size_t>) { answered = true; });
    auto* box = qobject_cast<QMessageBox*>(shown("alert"));
    ASSERT_TRUE(box);
    // About four fifths of the window, with a twentieth of its width to spare on either side: 480
    // to 544 for 640, 270 to 306 for 360.
    EXPECT_NEAR(box->width(), 0.8 * width, 0.05 * width);
    EXPECT_GT(box->height(), 2 * textPixels);
    for (QAbstractButton* b : box->buttons()) EXPECT_EQ(b->font().pixelSize(), textPixels);
    box->reject();
    // The handler writes to `answered` by reference, so it has to have run before the flag is
    // reset for the date picker.
    ASSERT_TRUE(runUntil([&] { return answered; }));

    answered = false;
    dialogs.pickDate(std::nullopt, [&](std::optional<CalendarDate>) { answered = true; });
    QWidget* picker = shown("datePicker");
    ASSERT_TRUE(picker);
    // The one pixel allows for rounding the width to a whole number.
    EXPECT_GE(picker->width(), 0.8 * width - 1);
    EXPECT_EQ(picker->findChild<QCalendarWidget*>()->font().pixelSize(), textPixels);
    qobject_cast<QDialog*>(picker)->reject();
    ASSERT_TRUE(runUntil([&] { return answered; }));
  }
}

TEST_F(DialogRun, ThePickerGivesTheFilesOwnBytesWithThePictureAndNothingForOtherFiles) {
  TempDir dir;
  QtImageCodec codec;
  // One opaque colour throughout, so any pixel can be compared after decoding, and unequal sides,
  // so swapped width and height would be noticed.
  const auto png = codec.encodePng(display::Bitmap(12, 7, 0xFF336699u));
  ASSERT_TRUE(png);
  const fs::path picture = dir.path / "car.png";
  const fs::path text = dir.path / "notes.txt";
  // The temporary stream is closed at the end of the statement, so the whole file is on disk
  // before it is picked.
  std::ofstream(picture, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
  std::ofstream(text) << "no picture";
  // Four answers for five picks: a picture, a text file, a cancel and a path that does not exist.
  // The fifth pick finds no answer left and counts as closed.
  DialogAnswers answers({picture.string(), text.string(), "cancel", (dir.path / "missing.jpg").string()},
                        /*interactive=*/false);
  QtImagePicker picker(window, answers, codec);
  std::vector<std::optional<runtime::PickedImage>> got;
  for (int i = 0; i < 5; ++i) picker.pick([&](std::optional<runtime::PickedImage> p) { got.push_back(std::move(p)); });
  // As with the dialogs, no pick is answered from inside the call.
  EXPECT_TRUE(got.empty());
  ASSERT_TRUE(runUntil([&] { return got.size() == 5; }));
  ASSERT_TRUE(got[0]);
  // The bytes must equal the file's own and not a fresh encoding of the decoded picture.
  EXPECT_EQ(got[0]->bytes, *png);
  EXPECT_EQ(got[0]->bitmap.width, 12);
  EXPECT_EQ(got[0]->bitmap.pixel(3, 3), 0xFF336699u);
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(got[i]) << i;
  // The text file is reported in the log as well as giving an empty result.
  EXPECT_NE(diagnostics.all().find("is not a picture"), std::string::npos);
}

}  // namespace
}  // namespace platform::qt
