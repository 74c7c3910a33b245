#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../news/NewsArticleTestSupport.h"
#include "app/core/ScreenClass.h"
#include "app/core/ScreenManager.h"
#include "app/expand/BaseScreen.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/module/interactive/DriveBBSHotScreen.h"
#include "app/module/interactive/HotClassScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"

namespace app::testing {

// Stands in for the screens the forum's pages open (the thread detail, the thread list).
class OpenedScreen : public BaseScreen {
 public:
  std::string className() const override { return "OpenedScreen"; }
};

// The app started on the news home, with the forum's hot pages reachable by
// their ids in the main navigator, and helpers to show them and to read their rows.
class HotPagesFixture : public NewsArticleFixture {
 protected:
  void SetUp() override {
    NewsArticleFixture::SetUp();
    startOnNewsHome();
    add(ScreenName::INTERACTIVE_DRIVERBBS_HOT_SCREEN, ScreenClass::of<DriveBBSHotScreen>());
    add(ScreenName::HOT_CLASS_SCREEN, ScreenClass::of<HotClassScreen>());
    add(ScreenName::BBS_DETAILS_SCREEN, ScreenClass::of<OpenedScreen>());
    add(ScreenName::INTERACTIVE_LIST_SCREEN, ScreenClass::of<OpenedScreen>());
  }
  void add(std::string_view id, const ScreenClass& screen) {
    auto* navigator = mainUI()->navigator();
    if (navigator->hasScreen(std::string(id))) return;
    navigator->addScreen(std::string(id),
                         BaseScreenNavigatorItem(ScreenManager::getInstance().generateScreen(screen, false)));
  }

  template <class S>
  S* show(std::string_view id) {
    UIManager::getInstance().showScreen(id);
    settle();
    return dynamic_cast<S*>(mainUI()->navigator()->activeScreen().get());
  }

  // The rows in item order, as the given row class.
  template <class R>
  static std::vector<std::shared_ptr<R>> rows(BaseList& list) {
    std::vector<std::shared_ptr<R>> out;
    for (const auto& row : list.itemRenderers())
      if (auto r = std::dynamic_pointer_cast<R>(row)) out.push_back(r);
    return out;
  }
  void tapMiddleOf(const platform::display::DisplayObject& object) {
    const auto p = object.localToGlobal({object.width() / 2, object.height() / 2});
    tap(p.x, p.y);
    settle();
  }

  // The addresses of every request sent so far that names `part`.
  std::vector<std::string> urlsWith(std::string_view part) const {
    std::vector<std::string> out;
    for (const auto& sent : rt->http.requests())
      if (sent.request.url.find(part) != std::string::npos) out.push_back(sent.request.url);
    return out;
  }

  static InteractiveVO& record() { return *InteractiveModelLocator::getInstance().interactiveVO; }
  static std::string replyOf(const Value& array) { return Value::object({{"array", array}}).stringify(); }
};

}  // namespace app::testing
