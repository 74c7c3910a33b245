#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/StageManager.h"
#include "app/core/WebPageManager.h"
#include "app/event/UserInfoEvent.h"
#include "app/expand/BottomTip.h"
#include "app/expand/GamePopUpManager.h"
#include "app/module/news/NewsFixture.h"
#include "app/mvc/IServiceCommand.h"
#include "platform/mvc/Context.h"
#include "platform/runtime/KeyboardEvent.h"

namespace app::testing {

// Records the data of each login event it is run for, as it was at that moment (the
// login's own command, mapped at start, runs for the same events).
class HeardLoginCommand : public IServiceCommand {
 public:
  static inline std::vector<platform::runtime::Value> heard;
  void execute() override { heard.push_back(event ? event->data().clone() : platform::runtime::Value()); }
  void result(bool, const platform::runtime::Value&) override {}
  std::shared_ptr<UserInfoEvent> event;
};

// The app started on the news home (the "my" tab never shown, so only the commands
// mapped at start exist), with the ways a member closes a panel and helpers to fill it in.
class AccountPanelFixture : public NewsFixture {
 protected:
  using Value = platform::runtime::Value;

  void SetUp() override {
    NewsFixture::SetUp();
    startOnNewsHome();
    HeardLoginCommand::heard.clear();
    StageManager::getInstance().contenxt()->commandMap().map<UserInfoEvent>(UserInfoEvent::LOGIN_EVENT)
        .toCommand<HeardLoginCommand>();
  }

  static void trigger(const std::shared_ptr<platform::controls::Button>& button) {
    button->dispatchEventWith(platform::display::Event::TRIGGERED);
  }
  static bool isOpen(const std::shared_ptr<BasePanel>& panel) { return panel && GamePopUpManager::isPopUp(panel.get()); }
  void backKey() {
    platform::runtime::KeyboardEvent key(platform::runtime::KeyboardEvent::KEY_DOWN,
                                         platform::runtime::KeyboardEvent::BACK);
    rt->application.dispatchEvent(key);
    settle(100);
  }
  // The text of the bottom notice while it is shown, else the empty text.
  static std::string notice() {
    const auto& tip = BottomTip::instance();
    return tip && tip->visible() && tip->parent() ? tip->label()->text() : std::string();
  }
  // A tap on the dark overlay, in the corner that no panel covers.
  void tapOverlay() { tap(4, 4); }

  // The parsed body of the latest request of an action; undefined when none was sent.
  Value lastSent(const std::string& action) const {
    const auto& sent = rt->http.requests();
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (it->request.url.find("index.php") != std::string::npos && actionOf(*it) == action) return body(*it);
    return Value();
  }
  int sentCount(const std::string& action) const {
    int n = 0;
    for (const auto& a : actions()) n += a == action;
    return n;
  }
};

}  // namespace app::testing
