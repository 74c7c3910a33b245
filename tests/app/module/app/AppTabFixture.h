#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../my/MyTabFixture.h"
#include "app/model/CarSimpleVO.h"
#include "app/module/app/ApplicationScreen.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/utils/TypedList.h"

namespace app::testing {

// The whole app started on the news home, with helpers to reach the application tab
// and to give the data store the member's cars as a car list answer would.
class AppTabFixture : public MyTabFixture {
 protected:
  ApplicationScreen* openApplicationTab() {
    if (!mainUI()) startOnNewsHome();
    showScreen(ScreenName::APPLICATION_SCREEN);
    return dynamic_cast<ApplicationScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  bool logged(const std::string& needle) const {
    for (const auto& l : lines)
      if (l.find(needle) != std::string::npos) return true;
    return false;
  }

  static std::shared_ptr<CarSimpleVO> car(int id, const std::string& name, const std::string& bgpic = "") {
    auto vo = std::make_shared<CarSimpleVO>();
    vo->carid = id;
    vo->subtypename = name;
    if (!bgpic.empty()) vo->bgpic = bgpic;
    return vo;
  }
  // As "car/lists" leaves it: the list in the store, each car in the locator's dictionary.
  void giveCars(const std::vector<std::shared_ptr<CarSimpleVO>>& cars) {
    auto& locator = AppModelLocator::getInstance();
    if (!locator.carDict()) locator.setCarDict(std::make_shared<AppModelLocator::CarDict>());
    auto list = makeVoList<CarSimpleVO>();
    for (const auto& c : cars) {
      list->push_back(c);
      locator.carDict()->put(platform::runtime::Value(c->carid), c);
    }
    store().setCarList(list);
    settle(100);
  }
  // The bodies of the requests sent for an action, in order.
  std::vector<platform::runtime::Value> bodiesOf(const std::string& action) const {
    std::vector<platform::runtime::Value> out;
    for (const auto& sent : rt->http.requests())
      if (sent.request.url.find("index.php") != std::string::npos && actionOf(sent) == action) out.push_back(body(sent));
    return out;
  }
};

}  // namespace app::testing
