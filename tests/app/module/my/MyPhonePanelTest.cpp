/*
 * Exercises the phone binding panel by tapping its buttons and answering the binding request. The
 * code button raises an event, which a recording command catches in place of the real one, while
 * the confirm button goes through the real binding command to a faked server reply. The panel is a
 * single instance that outlives its closing, so typed text can carry over between openings. The
 * tests pin down when that text is kept and when it is emptied.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MyPanelsFixture.h"
#include "app/command/my/BindMobileCommand.h"
#include "app/event/UserInfoEvent.h"
#include "app/module/my/MyPhonePanel.h"
#include "app/mvc/IServiceCommand.h"
#include "platform/mvc/Context.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

constexpr const char* kBind = "login/bindmobile";

// Stands in for the SMS-code command, which belongs to the registration forms:
// it keeps the data of every event it is run for.
class SmsCodeRecorder : public IServiceCommand {
 public:
  // Static because the tests never hold the command objects that the command map runs. It
  // therefore outlives each test and has to be cleared in SetUp.
  static inline std::vector<Value> received;
  void execute() override { received.push_back(event->data()); }
  void result(bool, const Value&) override {}
  std::string className() const override { return "SmsCodeRecorder"; }
  // Has to be set before execute() runs, which reads the data through it without a null check.
  std::shared_ptr<UserInfoEvent> event;
};

class MyPhonePanelTest : public MyPanelsFixture {
 protected:
  // The base SetUp comes first, since it starts the app whose command map receives the recorder.
  void SetUp() override {
    MyPanelsFixture::SetUp();
    SmsCodeRecorder::received.clear();
    StageManager::getInstance()
        .contenxt()
        ->commandMap()
        .map<UserInfoEvent>(UserInfoEvent::MOBILEMSG_EVENT)
        .toCommand<SmsCodeRecorder>();
  }
  // Opens the panel as the "my" tab and the referral form do (their defaults).
  MyPhonePanel& open(std::optional<MyPhonePanel::Flags> flags = std::nullopt,
                     BasePanel::Callback cancelFunl = nullptr) {
    EXPECT_TRUE(MyPhonePanel::show("", "绑定手机", 0, "", "", std::move(flags), nullptr, std::move(cancelFunl)));
    settle(100);
    // The reference stays usable after the panel closes, and the tests rely on this when they read
    // its fields afterwards.
    return *MyPhonePanel::instance();
  }
  static void type(MyPhonePanel& panel, const std::string& mobile, const std::string& code) {
    panel.mobileInput()->setText(mobile);
    panel.codeInput()->setText(code);
  }
};

TEST_F(MyPhonePanelTest, OneFlagShowsTheConfirmButtonAndTwoHideIt) {
  struct Case {
    const char* name;
    std::optional<MyPhonePanel::Flags> flags;
    bool shown;
  };
  // The number of flags decides, not their wording: a single arbitrary flag still gives a button
  // labelled kConfirmLabel, and two flags hide it even though the first is itself a confirm word.
  const Case cases[] = {
      {"no flags", std::nullopt, true},
      {"one flag of any wording", MyPhonePanel::Flags{"随便什么"}, true},
      {"two flags", MyPhonePanel::Flags{"确定", "取消"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& panel = open(c.flags);
    EXPECT_EQ(panel.okbtn()->visible(), c.shown);
    if (c.shown) {
      EXPECT_EQ(panel.okbtn()->label(), MyPhonePanel::kConfirmLabel);
    }
    EXPECT_EQ(panel.header()->title(), "绑定手机");
    EXPECT_DOUBLE_EQ(panel.getCodeBtn()->height(), MyPhonePanel::kGetCodeHeight);
  }
}

TEST_F(MyPhonePanelTest, TheCodeButtonAsksForAnSmsCodeAtEveryTap) {
  auto& panel = open();
  // The code field is left empty, as a member has no code yet when asking for one.
  type(panel, "13800000000", "");
  EXPECT_EQ(panel.mobileInput()->restrict(), std::optional<std::string>("0-9"));
  tapOn(*panel.getCodeBtn());
  tapOn(*panel.getCodeBtn());
  // Two taps in a row give two events, so the panel neither blocks the button nor waits between
  // requests.
  ASSERT_EQ(SmsCodeRecorder::received.size(), 2u);
  for (const Value& data : SmsCodeRecorder::received) {
    EXPECT_EQ(data.get("mobile").asString(), "13800000000");
    EXPECT_EQ(data.get("type").toNumber(), 3);
    EXPECT_EQ(data.get("uid").asString(), "42");
  }
  EXPECT_TRUE(isOpen(&panel));
}

// The binding command is mapped at start: the referral form opens this panel before
// the "my" tab was ever shown, and the binding is sent all the same.
TEST_F(MyPhonePanelTest, TheConfirmSendsTheBindingBeforeTheMyTabWasShown) {
  auto& panel = open();
  type(panel, "13800000000", "5821");
  tapOn(*panel.okbtn());
  const auto sent = sentOf(kBind);
  ASSERT_EQ(sent.size(), 1u);
  const Value& body = sent.front();
  const auto keys = body.keys();
  // Comparing whole sets makes both a missing and an additional field fail, whatever order the
  // body lists them in.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
            (std::set<std::string>{"mobile", "code", "uid", "passkey", "mod", "act"}));
  EXPECT_EQ(body.get("mobile").asString(), "13800000000");
  EXPECT_EQ(body.get("code").asString(), "5821");
  EXPECT_EQ(body.get("uid").asString(), "42");
  EXPECT_EQ(body.get("passkey").asString(), "k9");
}

TEST_F(MyPhonePanelTest, ASuccessRunsTheCallerThenClosesAndEmptiesThePanel) {
  struct Seen {
    bool open;
    std::string mobile;
  };
  std::vector<Seen> seen;
  // The state is captured inside the callback because the panel is already closed and emptied once
  // answer() returns.
  auto& panel = open(std::nullopt, [&] {
    seen.push_back({isOpen(MyPhonePanel::instance().get()), MyPhonePanel::instance()->mobileInput()->text()});
  });
  type(panel, "13800000000", "5821");
  tapOn(*panel.okbtn());
  ASSERT_TRUE(answer(kBind, R"({"return":"ok"})"));

  EXPECT_EQ(notice(), BindMobileCommand::kDoneNotice);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].open) << "the caller's function runs before the panel closes";
  EXPECT_EQ(seen[0].mobile, "13800000000");
  EXPECT_FALSE(isOpen(&panel));
  EXPECT_EQ(store().roleVO()->mobile, std::nullopt) << "the member record waits for the next login";

  // Reopens the same instance, so the old reference shows whether the previous number and code
  // were really wiped.
  open();
  EXPECT_EQ(panel.mobileInput()->text(), "");
  EXPECT_EQ(panel.codeInput()->text(), "");
}

TEST_F(MyPhonePanelTest, ARefusalKeepsThePanelWithWhatWasTyped) {
  int called = 0;
  auto& panel = open(std::nullopt, [&] { ++called; });
  type(panel, "13800000000", "0000");
  tapOn(*panel.okbtn());
  ASSERT_TRUE(answer(kBind, R"({"error":{"Msg":"验证码错误"}})"));
  EXPECT_TRUE(isOpen(&panel));
  EXPECT_EQ(panel.codeInput()->text(), "0000");
  // The caller's function belongs to a successful binding only; a refusal must leave the count at
  // 0.
  EXPECT_EQ(called, 0);
}

TEST_F(MyPhonePanelTest, OnlyTheCloseButtonEmptiesTheFields) {
  struct Case {
    const char* name;
    std::function<void(MyPhonePanel&)> close;
    bool emptied;
  };
  // Closing by the back key or by a tap beside the panel hides it but keeps the number and code,
  // so the member finds them again at the next opening.
  const Case cases[] = {
      {"the close button", [this](auto& panel) { tapOn(*panel.closeButton()); }, true},
      {"the back key", [this](auto&) { backKey(); }, false},
      {"a tap beside the panel", [this](auto&) { tapBeside(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& panel = open();
    type(panel, "13800000000", "5821");
    c.close(panel);
    EXPECT_FALSE(isOpen(&panel));
    // Compared with the flag rather than just expected empty, so text lost on the back key fails
    // as surely as text kept by the close button.
    EXPECT_EQ(panel.mobileInput()->text().empty(), c.emptied);
    EXPECT_EQ(panel.codeInput()->text().empty(), c.emptied);
  }
}

}  // namespace
}  // namespace app::testing
