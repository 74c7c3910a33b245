#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../news/NewsArticleTestSupport.h"
#include "app/core/ScreenClass.h"
#include "app/core/ScreenManager.h"
#include "app/expand/BaseScreen.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/expand/GamePopUpManager.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/my/LoginPanel.h"

namespace app::testing {

// Stands for a screen another feature builds (the thread detail, the editor, the
// group screen, the interactive frame), so that a show of its id can be seen.
class StandInScreen : public BaseScreen {
 public:
  std::string className() const override { return "StandInScreen"; }
};

// The app started on the news home, with the forum's neighbours stood in for,
// the hand-off record cleared and helpers to answer the forum's actions.
class ForumFixture : public NewsArticleFixture {
 protected:
  void SetUp() override {
    NewsArticleFixture::SetUp();
    startOnNewsHome();
    for (std::string_view id : {ScreenName::INTERACTIVE_SCREEN, ScreenName::BBS_DETAILS_SCREEN,
                                ScreenName::BBS_REPLY_SCREEN, ScreenName::DRIVER_GROUP_CONTENT_SCREEN})
      standIn(id);
    auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
    record.setData();
    record.tid = 0;
  }

  void standIn(std::string_view id) {
    mainUI()->navigator()->addScreen(
        std::string(id), BaseScreenNavigatorItem(ScreenManager::getInstance().generateScreen(
                             ScreenClass::of<StandInScreen>(), false)));
  }
  void showScreen(std::string_view id, const Value& data = Value::null()) {
    UIManager::getInstance().showScreen(id, data);
    settle();
  }
  template <class T>
  T* shown() const {
    return dynamic_cast<T*>(mainUI()->navigator()->activeScreen().get());
  }
  static InteractiveVO& record() { return *InteractiveModelLocator::getInstance().interactiveVO; }
  static bool loginPanelUp() { return LoginPanel::instance() && GamePopUpManager::isPopUp(LoginPanel::instance().get()); }

  // Every display object of type T under `root`, depth first.
  template <class T>
  static std::vector<T*> findAll(platform::display::DisplayObject& root) {
    std::vector<T*> found;
    if (auto* t = dynamic_cast<T*>(&root)) found.push_back(t);
    if (auto* c = dynamic_cast<platform::display::DisplayObjectContainer*>(&root))
      for (const auto& child : c->children())
        for (T* t : findAll<T>(*child)) found.push_back(t);
    return found;
  }
};

}  // namespace app::testing
