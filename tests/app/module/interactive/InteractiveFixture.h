#pragma once

#include <memory>
#include <string>

#include "../my/MyTabFixture.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/InteractiveScreen.h"
#include "app/module/main/BottomBar.h"

namespace app::testing {

// The whole app started on the news home, with helpers to reach the interactive
// tab through the bottom bar and to read which outer frame and inner page it shows.
class InteractiveFixture : public MyTabFixture {
 protected:
  static constexpr int kInteractiveBarTab = 1;

  static InteractiveVO& record() { return *InteractiveModelLocator::getInstance().interactiveVO; }

  // Taps the bottom bar's 互动 tab (from another tab, since a tap on the selected one does nothing).
  InteractiveScreen* tapInteractiveTab() {
    mainUI()->bottomBar()->tabBar()->setSelectedIndex(kInteractiveBarTab);
    settle();
    answerPages();
    return interactive();
  }
  // The club server answers the pages' requests with empty lists, so that no busy
  // indicator stands over the tabs (pictures are left unanswered).
  void answerPages() {
    for (auto id : rt->http.pendingIds())
      for (const auto& sent : rt->http.requests())
        if (sent.id == id && sent.request.url.find("index.php") != std::string::npos) rt->http.reply(id, R"({"array":[]})");
    settle();
  }
  InteractiveScreen* interactive() const {
    auto* ui = mainUI();
    return ui ? dynamic_cast<InteractiveScreen*>(ui->navigator()->activeScreen().get()) : nullptr;
  }
  // The outer frame on show, and the id of the page on show inside it.
  TabTopScreen* frame() const {
    auto* screen = interactive();
    return screen ? dynamic_cast<TabTopScreen*>(screen->navigator()->activeScreen().get()) : nullptr;
  }
  std::string frameId() const { return interactive() ? interactive()->navigator()->activeScreenID() : ""; }
  std::string pageId() const { return frame() ? frame()->navigator()->activeScreenID() : ""; }
  int outerSelected() const { return interactive()->btnGroup()->selectedIndex(); }
  int innerSelected() const { return frame()->btnGroup()->selectedIndex(); }
  bool searchShown() const { return interactive()->searchButton()->visible(); }

  // A tap on tab `index` of a tab row, as a member makes it.
  void tapTab(TabTopScreen& screen, int index) {
    const auto& button = *screen.buttons().at(size_t(index));
    const auto centre = button.localToGlobal({button.width() / 2, button.height() / 2});
    tap(centre.x, centre.y);
    settle();
    answerPages();
  }
};

}  // namespace app::testing
