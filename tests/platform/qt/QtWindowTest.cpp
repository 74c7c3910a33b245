#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWheelEvent>

#include "WindowFixture.h"

namespace platform::qt {
namespace {
using display::TouchPhase;

TEST_F(WindowRun, EscapeIsTheBackKeyAndThenEscapeUnlessTheBackKeyWasTaken) {
  sendKey(Qt::Key_Escape);
  EXPECT_EQ(keys, (std::vector<std::uint32_t>{runtime::KeyboardEvent::BACK, runtime::KeyboardEvent::ESCAPE}));
  keys.clear();
  sendKey(Qt::Key_Left, Qt::AltModifier);
  sendKey(Qt::Key_Escape, Qt::NoModifier, /*repeat=*/true);  // a held key goes back once
  sendKey(Qt::Key_A);
  EXPECT_EQ(keys, (std::vector<std::uint32_t>{runtime::KeyboardEvent::BACK, 65}));
  keys.clear();
  // An open panel takes the back key first and keeps it.
  const auto listening = application.addEventListener(
      runtime::KeyboardEvent::KEY_DOWN,
      [](display::Event& e) {
        e.preventDefault();
        e.stopImmediatePropagation();
      },
      10);
  sendKey(Qt::Key_Escape);
  EXPECT_TRUE(keys.empty());
}

TEST_F(WindowRun, HoverWithoutAButtonAndClosingRunsTheExitFlow) {
  QMouseEvent move(QEvent::MouseMove, QPointF(40, 60), QPointF(40, 60), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.widget(), &move);
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Hover);
  EXPECT_EQ(touches[0].x, 20);
  std::vector<std::string> heard;
  const auto listening = application.addEventListener(runtime::NativeApplication::EXITING, [&](display::Event&) { heard.push_back("exiting"); });
  window.widget()->close();
  EXPECT_EQ(heard, std::vector<std::string>{"exiting"});
  EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(WindowRun, FingersAreTouchesFromOneAndTheirMouseEchoIsIgnored) {
  QPointingDevice screen("screen", 1, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
                         QInputDevice::Capability::Position, 2, 0);
  auto send = [&](QEvent::Type type, QEventPoint::State state, QPointF at) {
    QEventPoint point(0, state, at, at);
    QTouchEvent e(type, &screen, Qt::NoModifier, {point});
    QCoreApplication::sendEvent(window.widget(), &e);
  };
  send(QEvent::TouchBegin, QEventPoint::Pressed, {20, 20});
  // The mouse press the system makes of the same finger adds nothing.
  QMouseEvent echo(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier, &screen);
  QCoreApplication::sendEvent(window.widget(), &echo);
  send(QEvent::TouchUpdate, QEventPoint::Updated, {20, 60});
  send(QEvent::TouchEnd, QEventPoint::Released, {20, 60});
  ASSERT_EQ(touches.size(), 3u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(touches[0].id, 1);
  EXPECT_EQ(touches[1].phase, TouchPhase::Moved);
  EXPECT_EQ(touches[1].y, 30);
  EXPECT_EQ(touches[2].phase, TouchPhase::Ended);
}

// The window shows the stage at two device pixels a point.
TEST_F(WindowRun, TheMouseWheelReachesTheObjectUnderThePointerInStagePixels) {
  auto turn = [&](QPointF at, QPoint pixels, QPoint angle) {
    QWheelEvent e(at, window.widget()->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QCoreApplication::sendEvent(window.widget(), &e);
  };
  turn({40, 80}, {}, {0, -120});   // one notch toward the member: further down
  turn({40, 80}, {}, {0, 240});    // two notches back up
  turn({60, 20}, {0, -30}, {0, -120});  // a touch pad's pixels win over its notches
  turn({60, 20}, {}, {120, 0});    // sideways only: nothing to scroll
  EXPECT_EQ(wheels, (std::vector<SeenWheel>{{20, 40, 60}, {20, 40, -120}, {30, 10, 15}}));
  EXPECT_TRUE(touches.empty());
}

TEST(QtWindow, ShowsATallSurfaceScaledOnASmallScreenAndGrabsItAtFullSize) {
  runtime::Scheduler scheduler;
  runtime::NativeApplication application;
  // The offscreen screen is far shorter than 2000 pixels.
  QtWindow window(application, WindowOptions{100, 2000, true});
  ASSERT_LT(window.viewScale(), 1.0);
  EXPECT_EQ(window.widget()->height(), std::lround(2000 * window.viewScale()));
  display::Display display(scheduler, {0, 0, 100, 2000}, 100, 2000);
  auto low = std::make_shared<display::Quad>(100, 100, display::rgb(0x00FF00));
  low->setY(1800);
  display.stage()->addChild(low);
  window.attach(display);
  window.show();
  const display::Bitmap frame = window.grab();
  ASSERT_EQ(frame.width, 100);
  ASSERT_EQ(frame.height, 2000);
  EXPECT_EQ(frame.pixel(50, 1850), 0xFF00FF00u);
  EXPECT_EQ(frame.pixel(50, 1700), 0xFF000000u);
  // A click on the scaled widget lands on the surface point under it.
  std::vector<display::Point> at;
  const auto listening = low->addEventListener(display::TouchEvent::TOUCH, [&](display::Event& e) {
    const auto& t = static_cast<display::TouchEvent&>(e).touches().front();
    at.push_back({t.globalX, t.globalY});
  });
  const QPointF onWidget = QPointF(50, 1850) * window.viewScale();
  QMouseEvent press(QEvent::MouseButtonPress, onWidget, onWidget, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.widget(), &press);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(at[0].y, 1850, 0.01);
  window.detach();
}

}  // namespace
}  // namespace platform::qt
