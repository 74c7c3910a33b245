/*
 * Checks how the daysign text of a server reply reaches the message box. Each reply goes through
 * Service to a command that ignores it, and the tests then inspect the pop-up list and the shared
 * Alert. They cover repeated, changed and closed texts, and texts that arrive while a question is
 * open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/expand/Alert.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/UiFixture.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/Service.h"
#include "platform/base/Event.h"

namespace app::testing {
namespace {

namespace display = platform::display;

// A command whose replies nobody reads.
class QuietCommand : public IServiceCommand {
 public:
  void execute() override {}
  void result(bool, const platform::runtime::Value&) override {}
  std::string className() const override { return "QuietCommand"; }
};

// A reply's `daysign` in the message box while the server puts one on every reply.
class DaysignTest : public UiFixture {
 protected:
  DaysignTest() { rt.runtime().settings.server = "http://club.test/"; }
  void reply(const std::string& json, const std::string& action = "news/index") {
    // Scripted before the send so that the answer is ready, then the clock is advanced to let it
    // arrive.
    rt.http.scriptReply("", json);
    Service::send(action, std::make_shared<QuietCommand>());
    rt.advance(10);
  }
  static int boxesOnShow() {
    int n = 0;
    // The cast leaves pop-ups of other kinds out of the count.
    for (const auto* p : GamePopUpManager::popUps())
      if (dynamic_cast<const Alert*>(p)) ++n;
    return n;
  }
  static std::string boxText() {
    const auto& box = Alert::instance();
    // An instance alone does not prove that a box is on show, so the pop-up list is asked too;
    // with no box shown the result is an empty string.
    return box && GamePopUpManager::isPopUp(box.get()) ? box->text() : std::string();
  }
  void press(const std::shared_ptr<platform::controls::Button>& button) {
    button->dispatchEventWith(display::Event::TRIGGERED);
    // Lets work that is already due run without moving the clock.
    rt.advance(0);
  }
};

TEST_F(DaysignTest, OneBoxAtATimeAndTheSameTextOncePerRun) {
  for (int i = 0; i < 5; ++i) reply(R"({"daysign":"今日签到成功","array":[]})");
  EXPECT_EQ(boxesOnShow(), 1);
  EXPECT_EQ(boxText(), "今日签到成功");

  reply(R"({"daysign":"签到第2天","array":[]})");
  EXPECT_EQ(boxesOnShow(), 1) << "a new text replaces the one on show";
  EXPECT_EQ(boxText(), "签到第2天");

  press(Alert::instance()->okButton());
  EXPECT_EQ(boxesOnShow(), 0);
  for (int i = 0; i < 3; ++i) reply(R"({"daysign":"签到第2天","array":[]})");
  EXPECT_EQ(boxesOnShow(), 0) << "the text the member has closed does not come back with every reply";

  // A reply with an error still shows its daysign, and a new text opens a box although the last
  // one was closed.
  reply(R"({"daysign":"签到第3天","error":{"Msg":"请稍后再试"}})");
  EXPECT_EQ(boxText(), "签到第3天");
}

TEST_F(DaysignTest, ADaysignWaitsForAConfirmationOnShowAndLeavesItsButtonsAlone) {
  int confirmed = 0;
  Alert::show("确定要删除吗？", "", Alert::Flags{"确定", "取消"}, [&] { ++confirmed; });
  // Two texts arrive while the question is open; only the second is shown later, the first never.
  reply(R"({"daysign":"今日签到成功","array":[]})");
  reply(R"({"daysign":"签到第2天","array":[]})");
  EXPECT_EQ(boxesOnShow(), 1);
  EXPECT_EQ(boxText(), "确定要删除吗？");
  ASSERT_EQ(Alert::instance()->flags().size(), 2u);

  press(Alert::instance()->okButton());
  EXPECT_EQ(confirmed, 1) << "the member's answer reaches the question that was asked";
  EXPECT_EQ(boxText(), "签到第2天") << "the latest waiting text follows once the question is closed";
  EXPECT_EQ(boxesOnShow(), 1);
  // This closes the daysign box, and confirmed stays at 1 because the question's callback does not
  // carry over to it.
  press(Alert::instance()->okButton());
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(boxesOnShow(), 0);
}

}  // namespace
}  // namespace app::testing
