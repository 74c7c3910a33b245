/*
 * Shows notices through the static BottomTip::show() and checks their opacity, time on the stage,
 * size, place and line limit as the test clock moves. The calls share one notice object, so a
 * later show starts from the state the earlier one left, and several tests rely on that. The timed
 * tests step to a moment with at(), then read the object through tip(). A second fixture repeats
 * the placement checks on a larger screen where the notice is scaled.
 */
#include <cmath>
#include <string>

#include "app/expand/UiFixture.h"
#include "app/expand/BasePanel.h"
#include "app/expand/BottomTip.h"
#include "app/expand/IBasePopUpContentManager.h"

namespace app::testing {
namespace {

class Notice : public UiFixture {
 protected:
  // Dereferences instance() unchecked, so it is meant for use after a show; onStage() tests the
  // pointer first and can be asked at other times.
  BottomTip& tip() { return *BottomTip::instance(); }
  bool onStage() { return BottomTip::instance() && tip().stage() != nullptr; }
  // Runs frames until `ms` after `from`.
  void at(double from, double ms) { advance(from + ms - now()); }
};

TEST_F(Notice, FadesInStaysAndLeavesTwoAndAHalfSecondsAfterTheShow) {
  // The first notice of a run starts opaque.
  BottomTip::show("保存成功");
  EXPECT_TRUE(tip().visible());
  EXPECT_DOUBLE_EQ(tip().alpha(), 1);
  const double shown = now();
  at(shown, 1900);
  EXPECT_DOUBLE_EQ(tip().alpha(), 1);
  // Halfway through a fade-out from 2000 to 2500 ms: (2500 - 2250) / 500 = 0.5. The tolerance
  // takes up the frame steps.
  at(shown, 2250);
  EXPECT_TRUE(onStage());
  EXPECT_NEAR(tip().alpha(), 0.5, 0.05);
  // The checks at 2480 and 2520 ms enclose the removal at 2500, with 20 ms on either side for
  // frames that do not fall on it exactly.
  at(shown, 2480);
  EXPECT_TRUE(onStage());
  at(shown, 2520);
  EXPECT_FALSE(onStage());

  // A later one fades in from where its opacity stands: 0 after a finished cycle.
  BottomTip::show("再来一次");
  const double again = now();
  EXPECT_TRUE(onStage());
  EXPECT_NEAR(tip().alpha(), 0, 0.05);
  // The fade-in takes 500 ms as well, so 250 ms gives half the opacity and 520 lies just past its
  // end.
  at(again, 250);
  EXPECT_NEAR(tip().alpha(), 0.5, 0.05);
  at(again, 520);
  EXPECT_DOUBLE_EQ(tip().alpha(), 1);
}

TEST_F(Notice, ANewTextRestartsTheCycle) {
  BottomTip::show("第一条");
  // Counted from clock zero. The first notice would leave at 2500 ms, 300 ms after the second
  // show.
  at(0, 2200);  // already fading out
  BottomTip::show("第二条");
  const double second = now();
  EXPECT_EQ(tip().label()->text(), "第二条");
  // Far beyond those 300 ms, so a removal left over from the first show would already have taken
  // the second notice away.
  at(second, 2400);
  EXPECT_TRUE(onStage());
  at(second, 2520);
  EXPECT_FALSE(onStage());
}

TEST_F(Notice, TheEmptyTextHidesAtOnceAndCancelsTheRemoval) {
  BottomTip::show("提示");
  at(0, 1000);
  BottomTip::show("");
  EXPECT_FALSE(tip().visible());
  EXPECT_DOUBLE_EQ(tip().alpha(), 0);
  // Well past the 2500 ms at which the notice would have left, had the empty text not cancelled
  // its removal.
  at(0, 4000);
  EXPECT_TRUE(onStage());  // hidden, kept until the next show
  EXPECT_FALSE(tip().visible());
}

TEST_F(Notice, IsABlackBoxTwentyLargerThanItsTextNearTheBottom) {
  BottomTip::show("用户名不能为空");
  const auto& label = *tip().label();
  EXPECT_GT(label.width(), 0);
  // The box adds 10 on each side of the text and is rounded down to whole pixels; a label 95.6
  // wide gives floor(115.6) = 115.
  EXPECT_DOUBLE_EQ(tip().background()->width(), std::floor(label.width() + 20));
  EXPECT_DOUBLE_EQ(tip().background()->height(), std::floor(label.height() + 20));
  EXPECT_DOUBLE_EQ(label.x(), 10);
  EXPECT_DOUBLE_EQ(label.y(), 10);
  EXPECT_DOUBLE_EQ(tip().y(), kHeight - 150);
  EXPECT_NEAR(tip().x(), (kWidth - tip().width()) / 2, 1e-9);
  // Touches pass through the notice to what lies under it.
  EXPECT_FALSE(tip().touchable());
}

TEST_F(Notice, LiesAboveThePanelsOpenAtTheShowAndBelowLaterOnes) {
  auto earlier = std::make_shared<BasePanel>();
  UIManager::getInstance().topPopUp(earlier);
  BottomTip::show("提示");
  EXPECT_GT(stage()->getChildIndex(&tip()), stage()->getChildIndex(earlier.get()));
  // No frames run between the two halves, so the notice is still on the stage when its child index
  // is compared with the later panel's.
  UIManager::getInstance().topPopUpContentManager()->close();
  auto later = std::make_shared<BasePanel>();
  UIManager::getInstance().topPopUp(later);
  EXPECT_LT(stage()->getChildIndex(&tip()), stage()->getChildIndex(later.get()));
}

// Repeats `piece` until the text is at least `bytes` long.
std::string repeated(const std::string& piece, std::size_t bytes) {
  // Whole pieces are appended, so a multi-byte character is never cut, and the result may run past
  // `bytes` by less than one piece. The piece must not be empty, or the loop would not end. Five
  // Chinese characters take 15 bytes, so asking for 180 gives 12 pieces.
  std::string text;
  while (text.size() < bytes) text += piece;
  return text;
}

TEST_F(Notice, WrapsInsideTheViewportLessFortyAndStaysCentred) {
  struct Case {
    const char* name;
    std::string text;
    bool wraps;
  };
  const Case cases[] = {
      {"short", "保存成功", false},
      {"long server message", repeated("您的账号在其他设备登录，请确认后重新操作。", 240), true},
      {"not JSON", "The server answered with something that is not JSON: " + repeated("<html><body>502 Bad Gateway</body></html> ", 300), true},
      {"10 kB without a space", repeated("x", 10 * 1024), true},
      {"10 kB of Chinese", repeated("车主俱乐部", 10 * 1024), true},
  };
  BottomTip::show("保存成功");
  // Measured from a short notice, this is the unit for the line counts below.
  const double oneLine = tip().label()->height();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BottomTip::show(c.text);
    const auto& label = *tip().label();
    // The width limit leaves 20 on each side of a centred notice, which is why x is checked
    // against 20 further down.
    EXPECT_LE(tip().width(), kWidth - 40);
    EXPECT_NEAR(tip().x(), (kWidth - tip().width()) / 2, 1e-9);
    EXPECT_GE(tip().x(), 20);
    EXPECT_LE(label.x() + label.width(), tip().background()->width());
    if (c.wraps) {
      // Too wide for one line: it takes more lines, not more width.
      EXPECT_GT(label.naturalWidth(), kWidth - 40);
      EXPECT_GT(label.height(), 2 * oneLine);
      // A lower bound too, so a text wrapped much narrower than the limit fails. The 40 between
      // the bounds leave room for a character that no longer fits on its line.
      EXPECT_GT(tip().width(), kWidth - 80);
    } else {
      EXPECT_DOUBLE_EQ(label.height(), oneLine);
    }
  }
}

TEST_F(Notice, AFewLinesRiseToKeepTheirBottomOnTheScreen) {
  BottomTip::show(repeated("您的账号在其他设备登录，请确认后重新操作。", 400));
  // Makes sure the case matters: a notice higher than 150 would reach below the screen if its top
  // stayed at the usual kHeight - 150.
  ASSERT_GT(tip().height(), 150);
  EXPECT_LE(tip().y() + tip().height(), kHeight - 20);
  EXPECT_GE(tip().y(), 20);
}

// However long the text (a server page, a long Msg), the notice shows a few
// lines of it, the last cut with "…", inside the screen.
TEST_F(Notice, ShowsAtMostAFewLinesOfALongTextCutWithAnEllipsis) {
  BottomTip::show("保存成功");
  const double oneLine = tip().label()->height();
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"10 kB of HTML", "转换json数据失败" + repeated("<html><body><p>502 Bad Gateway</p></body></html>\n", 10 * 1024)},
      {"1 MB without a space", repeated("x", 1 << 20)},
      {"1 MB of Chinese", repeated("车主俱乐部", 1 << 20)},
      {"a long Msg", repeated("您的账号在其他设备登录，请确认后重新操作。", 4000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BottomTip::show(c.text);
    const auto& label = *tip().label();
    const auto* layout = label.textRenderer()->textLayout();
    // Checked with ASSERT because the lines below dereference it.
    ASSERT_NE(layout, nullptr);
    EXPECT_LE(layout->numLines(), BottomTip::kMaxLines);
    // Together with the upper bound this allows one line less than the limit, so a cut that throws
    // away more than it has to is caught.
    EXPECT_GE(layout->numLines(), BottomTip::kMaxLines - 1) << "cut more than needed";
    EXPECT_EQ(layout->text().back(), u'\u2026');
    // The one extra pixel takes up rounding in the measured heights.
    EXPECT_LE(label.height(), BottomTip::kMaxLines * oneLine + 1);
    EXPECT_LE(tip().width(), kWidth - 40);
    EXPECT_GE(tip().y(), 20);
    EXPECT_LE(tip().y() + tip().height(), kHeight - 20);
  }
  // A text of a few lines is shown whole.
  const std::string few = repeated("车主俱乐部", 180);
  BottomTip::show(few);
  // Twelve pieces, 60 characters, and the label's text is equal to them, so neither a cut nor an
  // ellipsis was made.
  EXPECT_EQ(tip().label()->text(), few);
}

class WideNotice : public UiFixture {
 protected:
  WideNotice() : UiFixture(1536, 2048) {}
};

TEST_F(WideNotice, IsScaledByFScale) {
  const auto& screen = Data::getInstance().screenData;
  // An ASSERT, because the numbers below are worked out for a factor of 2.
  ASSERT_DOUBLE_EQ(screen.fScale(), 2);
  BottomTip::show("提示");
  auto& tip = *BottomTip::instance();
  EXPECT_DOUBLE_EQ(tip.scaleX(), 2);
  // The viewport is in design pixels and y in stage pixels, so the usual 150 from the bottom
  // becomes 300 here.
  EXPECT_DOUBLE_EQ(tip.y(), (screen.viewPort().height - 150) * 2);
  // The notice's width already includes its scale, so it is taken from the scaled viewport width
  // without another factor.
  EXPECT_NEAR(tip.x(), (screen.viewPort().width * 2 - tip.width()) / 2, 1e-9);

  // The limit is the viewport's, in design pixels, so it scales with the notice.
  BottomTip::show(repeated("车主俱乐部", 2000));
  EXPECT_LE(tip.width(), (screen.viewPort().width - 40) * 2);
  EXPECT_GT(tip.width(), (screen.viewPort().width - 80) * 2);
  EXPECT_NEAR(tip.x(), (screen.viewPort().width * 2 - tip.width()) / 2, 1e-9);
}

}  // namespace
}  // namespace app::testing
