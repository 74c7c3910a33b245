/*
 * Exercises the alert box: which buttons it shows, how it is sized, in what order it closes and
 * calls back, and what a second show() does. Alert::show() fills one shared instance, so text,
 * labels and callbacks from an earlier call matter to the next. Tests call validateAll() before
 * they read positions or sizes, which are settled by layout.
 */
#include <optional>
#include <string>
#include <vector>

#include "app/expand/UiFixture.h"
#include "app/expand/Alert.h"
#include "app/expand/GamePopUpContentManager.h"

namespace app::testing {
namespace {

namespace display = platform::display;
using platform::runtime::KeyboardEvent;

class AlertBox : public UiFixture {
 protected:
  // Valid only after a show() has created the instance; isUp() below also copes with there being
  // none.
  Alert& box() { return *Alert::instance(); }
  bool isUp() const { return Alert::instance() && GamePopUpManager::isPopUp(Alert::instance().get()); }
  // Fires the button's event directly, without a touch, so neither its position nor its visibility
  // plays a part.
  void press(const std::shared_ptr<platform::controls::Button>& button) {
    button->dispatchEventWith(display::Event::TRIGGERED);
  }
};

TEST_F(AlertBox, FlagsChooseTheButtonsTheirLabelsAndPlaces) {
  struct Case {
    const char* name;
    // No flags and an empty list are different cases: the first shows OK alone, the second shows
    // no button.
    std::optional<Alert::Flags> flags;
    bool ok, cancel;
    std::string okLabel, cancelLabel;
    // In a pair the second button starts 150 after the first, 190 + 120 + 30 = 340, which leaves a
    // gap of 30.
    double okX, cancelX;
  };
  // The box is 620 wide: a pair starts at (620 - 240) / 2, one button stands at (620 - 120) / 2.
  const Case cases[] = {
      {"none: OK alone", std::nullopt, true, false, "确定", "取消", 250, 250},
      {"OK", Alert::Flags{"确定"}, true, false, "确定", "取消", 250, 250},
      {"cancel", Alert::Flags{"取消"}, false, true, "确定", "取消", 250, 250},
      {"OK and cancel", Alert::Flags{"确定", "取消"}, true, true, "确定", "取消", 190, 340},
      {"reversed", Alert::Flags{"取消", "确定"}, true, true, "取消", "确定", 190, 340},
      {"two other texts", Alert::Flags{"是", "否"}, true, true, "是", "否", 190, 340},
      {"another text", Alert::Flags{"好"}, false, false, "确定", "取消", 250, 250},
      {"empty list", Alert::Flags{}, false, false, "确定", "取消", 250, 250},
  };
  // The cases share one box and so also check that labels are reset: after the pair of other
  // texts, a single unknown text brings the default labels back. With two flags the first text
  // goes to the OK button, whatever it says.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Alert::show("本功能仅限车主使用", "提示", c.flags));
    validateAll();
    EXPECT_EQ(box().okButton()->visible(), c.ok);
    EXPECT_EQ(box().cancelButton()->visible(), c.cancel);
    EXPECT_EQ(box().okButton()->label(), c.okLabel);
    EXPECT_EQ(box().cancelButton()->label(), c.cancelLabel);
    EXPECT_DOUBLE_EQ(box().okButton()->x(), c.okX);
    EXPECT_DOUBLE_EQ(box().cancelButton()->x(), c.cancelX);
    // 70 above the lower edge, with a height of 50, leaves 20 under the buttons.
    EXPECT_DOUBLE_EQ(box().okButton()->y(), box().height() - 70);
    EXPECT_DOUBLE_EQ(box().okButton()->width(), 120);
    EXPECT_DOUBLE_EQ(box().okButton()->height(), 50);
  }
}

TEST_F(AlertBox, IsSizedFromItsTextAndCentred) {
  ASSERT_TRUE(Alert::show("一行"));
  validateAll();
  const double oneLine = box().height();
  EXPECT_DOUBLE_EQ(box().width(), 620);
  // The text starts at 95 and the box adds 190 to its height, so another 95 remains below it for
  // the buttons.
  EXPECT_DOUBLE_EQ(oneLine, 190 + box().textLabel()->height());
  EXPECT_DOUBLE_EQ(box().textLabel()->x(), 46);
  EXPECT_DOUBLE_EQ(box().textLabel()->y(), 95);
  // 528 wide, which leaves 46 on either side.
  EXPECT_DOUBLE_EQ(box().textLabel()->width(), 620 - 92);
  EXPECT_DOUBLE_EQ(box().x(), 10);
  EXPECT_DOUBLE_EQ(box().y(), (kHeight - oneLine) / 2);

  // A longer text wraps and the box grows with it.
  Alert::show(std::string(40, 'x') + " " + std::string(40, 'y') + " " + std::string(40, 'z'));
  validateAll();
  // The wrapped height depends on the font, so growth is checked first and then the same 190 rule.
  EXPECT_GT(box().height(), oneLine);
  EXPECT_DOUBLE_EQ(box().height(), 190 + box().textLabel()->height());
}

TEST_F(AlertBox, OkClosesBeforeItsCallbackAndCancelAfterIts) {
  // Each entry records whether the box was up when its callback ran. OK's callback finds it
  // closed, so a show() made there opens it afresh; cancel's callback still finds it up.
  std::vector<std::string> order;
  Alert::show("删除?", "", Alert::Flags{"确定", "取消"}, [&] { order.push_back(isUp() ? "ok while up" : "ok after close"); },
              [&] { order.push_back(isUp() ? "cancel while up" : "cancel after close"); });
  validateAll();
  press(box().okButton());
  EXPECT_FALSE(isUp());

  Alert::show("删除?", "", Alert::Flags{"确定", "取消"}, [&] { order.push_back("ok"); },
              [&] { order.push_back(isUp() ? "cancel while up" : "cancel after close"); });
  validateAll();
  press(box().cancelButton());
  EXPECT_FALSE(isUp());
  EXPECT_EQ(order, (std::vector<std::string>{"ok after close", "cancel while up"}));

  // Without callbacks either button only closes the box.
  Alert::show("完成", "", Alert::Flags{"确定", "取消"});
  validateAll();
  press(box().cancelButton());
  EXPECT_FALSE(isUp());
}

TEST_F(AlertBox, BackKeyAndOverlayCloseItWithoutEitherCallback) {
  int calls = 0;
  // One counter serves both callbacks, so a total of 0 proves that neither ran.
  auto count = [&] { ++calls; };
  Alert::show("退出?", "", Alert::Flags{"确定", "取消"}, count, count);
  EXPECT_TRUE(keyDown(KeyboardEvent::BACK));
  EXPECT_FALSE(isUp());

  Alert::show("退出?", "", Alert::Flags{"确定", "取消"}, count, count);
  validateAll();
  // Outside the box, whose left edge is at 10.
  tap(5, 5);
  EXPECT_FALSE(isUp());
  EXPECT_EQ(calls, 0);
}

TEST_F(AlertBox, ShowWhileOpenReplacesInPlaceAndAnotherContentIsRefused) {
  // Separate counters show that the second show() replaces the first callback instead of adding to
  // it.
  int firstOk = 0, secondOk = 0;
  Alert::show("第一", "标题", std::nullopt, [&] { ++firstOk; });
  validateAll();
  EXPECT_EQ(box().titleField()->text(), "标题");

  // In place: same box, new text and callbacks; an empty title leaves the band as it was.
  EXPECT_TRUE(Alert::show("第二", "", Alert::Flags{"确定", "取消"}, [&] { ++secondOk; }));
  validateAll();
  EXPECT_EQ(GamePopUpManager::popUps().size(), 1u);
  EXPECT_EQ(box().textLabel()->text(), "第二");
  EXPECT_EQ(box().titleField()->text(), "标题");
  EXPECT_TRUE(box().cancelButton()->visible());
  press(box().okButton());
  EXPECT_EQ(firstOk, 0);
  EXPECT_EQ(secondOk, 1);

  // Another content held by the top manager: the box keeps its new contents but is not shown.
  auto other = std::make_shared<Alert>();
  // The OK press above has closed the box, so the top manager is free to take this content.
  UIManager::getInstance().topPopUp(other);
  EXPECT_FALSE(Alert::show("第三"));
  EXPECT_TRUE(logged("Pop-up content is already defined."));
  // A false result does not mean that nothing changed: the text was replaced before the box was
  // refused.
  EXPECT_EQ(box().text(), "第三");
  EXPECT_TRUE(GamePopUpManager::isPopUp(other.get()));
}

}  // namespace
}  // namespace app::testing
