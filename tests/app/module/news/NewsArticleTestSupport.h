#pragma once

#include <string>

#include "NewsFixture.h"
#include "app/expand/BaseList.h"
#include "platform/runtime/KeyboardEvent.h"

namespace app::testing {

// The news fixture with what the article-list tests need: replies of made-up
// articles, the latest request body of an action, and a finger on the stage.
class NewsArticleFixture : public NewsFixture {
 protected:
  using Value = platform::runtime::Value;

  // A "news/lists" reply of `count` articles, aids from `firstAid` on.
  static std::string articles(int count, int firstAid = 4100) {
    auto array = Value::array();
    for (int i = 0; i < count; ++i)
      array.push(Value::object({{"aid", firstAid + i},
                                {"title", "视频 " + std::to_string(i)},
                                {"is_new", i % 2},
                                {"dateline", 1404172800 - i * 86400},
                                {"viewnum", 100 + i},
                                {"thumbpic", "attachment/news/video/drive.jpg"}}));
    return Value::object({{"array", array}}).stringify();
  }

  // The body of the latest request of `action`, or undefined.
  Value lastBodyOf(const std::string& action) const {
    const auto& sent = rt->http.requests();
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (it->request.url.find("index.php") != std::string::npos && actionOf(*it) == action) return body(*it);
    return Value();
  }
  int countOf(const std::string& action) const {
    int n = 0;
    for (const auto& a : actions()) n += a == action;
    return n;
  }

  // A finger pulling a list past its end (from its end) and letting go after a rest.
  void pullUp(BaseList& list) {
    list.setVerticalScrollPosition(list.maxVerticalScrollPosition());
    drag(320, 900, 320, 500);
  }
  void pullDown(BaseList& list) {
    list.setVerticalScrollPosition(0);
    drag(320, 500, 320, 900);
  }
  void drag(double x0, double y0, double x1, double y1) {
    stage()->touchBegan(1, x0, y0, rt->scheduler.now());
    for (int i = 1; i <= 10; ++i) {
      rt->advance(16);
      stage()->touchMoved(1, x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10, rt->scheduler.now());
    }
    rt->advance(100);
    stage()->touchEnded(1, x1, y1, rt->scheduler.now());
    settle(100);
  }
  void pressBackKey() {
    platform::runtime::KeyboardEvent event(platform::runtime::KeyboardEvent::KEY_DOWN,
                                           platform::runtime::KeyboardEvent::BACK);
    rt->application.dispatchEvent(event);
    settle();
  }

  const std::string& shownId() const { return mainUI()->navigator()->activeScreenID(); }
  Value shownData() const {
    auto screen = std::dynamic_pointer_cast<BaseScreen>(mainUI()->navigator()->activeScreen());
    return screen ? screen->data() : Value();
  }
};

}  // namespace app::testing
