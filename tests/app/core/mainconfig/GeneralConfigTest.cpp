/*
 * Checks what is already wired once the stage has started, before a test has made any screen.
 * Events sent through MvcEventDispatcher must end as requests at the fake HTTP client, and
 * refusals given to ResponseErrorManager must reach the general locator and the login panel. Each
 * test calls start() first, since that is what puts these connections in place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../StartFixture.h"
#include "app/event/GeneralEvent.h"
#include "app/event/UserInfoEvent.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/expand/GamePopUpManager.h"
#include "app/module/my/LoginPanel.h"
#include "app/module/my/MyModelLocator.h"
#include "app/net/ResponseErrorManager.h"
#include "app/net/Service.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/base/Value.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

// The start as the document class runs it: the general configuration and the
// remembered-action hooks are in place before any screen exists.
class GeneralConfigTest : public StartFixture {
 protected:
  // Parses the body of the latest request, so it means something only after a request has been
  // made.
  Value lastBody() { return Value::parse(rt->http.last().request.body); }
};

TEST_F(GeneralConfigTest, LookupsAndTheLoginCommandsWorkFromTheStart) {
  start();
  struct Case {
    std::shared_ptr<GameEvent> event;
    const char* act;
  };
  const Case cases[] = {
      {std::make_shared<GeneralEvent>(GeneralEvent::KSTATIC_EVENT), "kstatic"},
      {std::make_shared<GeneralEvent>(GeneralEvent::DISTRICT_EVENT, Value::object({{"level", 1}, {"upid", 0}})),
       "district"},
      {std::make_shared<GeneralEvent>(GeneralEvent::ILLEGAL_EVENT), "illegal"},
      {std::make_shared<UserInfoEvent>(UserInfoEvent::CHACKING_EVENT, Value::object({{"uid", "1"}})), "checking"},
      {std::make_shared<UserInfoEvent>(UserInfoEvent::LOGIN_EVENT, Value::object({{"username", "a"}})), "logging"},
      {std::make_shared<UserInfoEvent>(UserInfoEvent::LOGOUT_EVENT), "logout"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.act);
    // The count is taken before the event goes out, so exactly one new request is required.
    // Without that check, a command that sent nothing would be judged by the body of the case
    // before it.
    const auto before = rt->http.requests().size();
    MvcEventDispatcher::dispatch(c.event);
    ASSERT_EQ(rt->http.requests().size(), before + 1);
    EXPECT_EQ(lastBody().get("act").asString(), c.act);
  }
  // The event class is half of the key: a plain event of a general type runs nothing.
  const auto before = rt->http.requests().size();
  // The type string is a real general one, but the object is a plain GameEvent, so no command
  // matches and the count stays put.
  MvcEventDispatcher::dispatch(std::make_shared<GameEvent>(std::string(GeneralEvent::BRANDS_EVENT)));
  EXPECT_EQ(rt->http.requests().size(), before);
}

TEST_F(GeneralConfigTest, TheServerClientRemembersRefusedActionsInTheGeneralLocator) {
  start();
  ResponseErrorManager::getInstance().rememberAction("album/lists");
  EXPECT_EQ(GeneralModelLocator::getInstance().action, std::optional<std::string>("album/lists"));
  ResponseErrorManager::getInstance().clearRememberedAction();
  // Clearing leaves an empty string in the optional, not an empty optional, and code that reads
  // the action has to expect that.
  EXPECT_EQ(GeneralModelLocator::getInstance().action, std::optional<std::string>(""));
}

TEST_F(GeneralConfigTest, ANeedloginRefusalOpensTheLoginPanel) {
  start();
  rt->advance(1);
  // The "debug" value "needlogin" marks the refusal. The action is remembered as well as the panel
  // opened.
  ResponseErrorManager::getInstance().afterResult("album/index", Value::object({{"debug", "needlogin"}}));
  EXPECT_EQ(GeneralModelLocator::getInstance().action, std::optional<std::string>("album/index"));
  ASSERT_NE(LoginPanel::instance(), nullptr);
  EXPECT_TRUE(GamePopUpManager::isPopUp(LoginPanel::instance().get()));
}

}  // namespace
}  // namespace app::testing
