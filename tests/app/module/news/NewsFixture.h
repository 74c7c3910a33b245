#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../main/ShellFixture.h"
#include "app/core/Data.h"
#include "app/core/StageManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/model/GameData.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/news/NewsHomeScreen.h"
#include "app/module/news/NewsModelLocator.h"
#include "app/module/news/NewsOfficialScreen.h"

namespace app::testing {

// The whole app started on the fakes (guide seen before, online) with the news
// home on show, and helpers to read and answer the club-server requests by action.
class NewsFixture : public ShellFixture {
 protected:
  // Starts the app, which shows the news home first.
  void startOnNewsHome() {
    if (!rt) run();
    setFirstIn();
    startApp();
  }

  // The screen on show in the main navigator, and the page on show in the home.
  NewsHomeScreen* home() const { return dynamic_cast<NewsHomeScreen*>(mainUI()->navigator()->activeScreen().get()); }
  NewsOfficialScreen* official() const {
    auto* h = home();
    return h ? dynamic_cast<NewsOfficialScreen*>(h->navigator()->activeScreen().get()) : nullptr;
  }

  static platform::runtime::Value body(const platform::testing::FakeHttpClient::Sent& sent) {
    return platform::runtime::Value::parse(sent.request.body);
  }
  static std::string actionOf(const platform::testing::FakeHttpClient::Sent& sent) {
    const auto b = body(sent);
    return b.get("mod").toString() + "/" + b.get("act").toString();
  }
  // The actions of the club-server requests sent so far (pictures left out), in order.
  std::vector<std::string> actions() const {
    std::vector<std::string> out;
    for (const auto& sent : rt->http.requests())
      if (sent.request.url.find("index.php") != std::string::npos) out.push_back(actionOf(sent));
    return out;
  }
  // Answers the latest pending request of an action; false when there is none.
  bool answer(const std::string& action, const std::string& reply) {
    const auto& sent = rt->http.requests();
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
      if (it->state != platform::testing::FakeHttpClient::State::Pending) continue;
      if (it->request.url.find("index.php") == std::string::npos || actionOf(*it) != action) continue;
      rt->http.reply(it->id, reply);
      settle(100);
      return true;
    }
    return false;
  }
  GameData& store() { return *Data::getInstance().gameData; }
};

}  // namespace app::testing
