#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../my/MyPanelsFixture.h"
#include "app/expand/BaseList.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/model/interactive/DriverActivityVO.h"
#include "app/module/interactive/ActiveLatestScreen.h"
#include "app/module/interactive/AddActivityScreen.h"
#include "app/module/interactive/DriverActiveListItemRenderer.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/InteractiveScreen.h"
#include "support/QtTextEngineInUse.h"

namespace app::testing {

// The whole app on the news home with a member logged in, and the ways to the
// driver activities: the interactive tab opened on its activities, the rows of
// the latest page, and the sign-up form with its fields.
class ActivitiesFixture : public MyPanelsFixture {
 protected:
  using Value = platform::runtime::Value;

  static constexpr const char* kIndex = "activity/index";
  static constexpr const char* kApply = "activity/apply";

  // Three activities as the club lists them: a drive with three sign-up fields, a photo
  // contest with none and a long description, and a class the member has joined.
  static Value activities() {
    const auto field = [](const char* id, const char* title) { return Value::object({{"fieldid", id}, {"title", title}}); };
    return Value::array({
        Value::object({{"tid", 301}, {"subject", "千岛湖两日游"}, {"type", "自驾游"}, {"place", "千岛湖"},
                       {"dateline", 1408147200}, {"img", "attachment/activity/qiandaohu.jpg"}, {"applynumber", 18},
                       {"isapply", 0}, {"message", "8月16日早8点集合。"},
                       {"ufield", Value::array({field("realname", "姓名"), field("mobile", "手机号码"),
                                                field("people", "同行人数")})}}),
        Value::object({{"tid", 304}, {"subject", "车主摄影大赛"}, {"type", "线上活动"}, {"dateline", 1412092740},
                       {"img", "attachment/activity/photo.jpg"}, {"applynumber", 136}, {"isapply", 0},
                       {"message", longText()}, {"ufield", Value::array()}}),
        Value::object({{"tid", 303}, {"subject", "亲子安全驾驶课堂"}, {"type", "亲子活动"}, {"dateline", 1406959200},
                       {"img", "attachment/activity/family.jpg"}, {"applynumber", 25}, {"isapply", 1},
                       {"message", "适合3至10岁的孩子。"},
                       {"ufield", Value::array({field("parent", "家长姓名")})}}),
    });
  }
  static std::string longText() {
    std::string text;
    for (int i = 0; i < 12; ++i) text += "用镜头记录您和爱车的故事，城市夜景与山路弯道都可以。";
    return text;
  }
  static std::string listing(const Value& array) { return Value::object({{"array", array}}).stringify(); }

  void showScreen(std::string_view id, const Value& data = Value::null()) {
    UIManager::getInstance().showScreen(id, data);
    settle();
  }
  const std::string& shownId() const { return mainUI()->navigator()->activeScreenID(); }
  // The interactive tab shown on its activities, as a hand-off to it does; the latest page.
  ActiveLatestScreen* openActivitiesTab() {
    auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
    record.backIndex = 3;
    record.backIndex1 = 0;
    UIManager::getInstance().showScreen(ScreenName::INTERACTIVE_SCREEN);
    settle();
    return latestPage();
  }
  ActiveLatestScreen* latestPage() const {
    auto* screen = dynamic_cast<InteractiveScreen*>(mainUI()->navigator()->activeScreen().get());
    if (!screen) return nullptr;
    auto* frame = dynamic_cast<TabTopScreen*>(screen->navigator()->activeScreen().get());
    return frame ? dynamic_cast<ActiveLatestScreen*>(frame->navigator()->activeScreen().get()) : nullptr;
  }
  // The latest page with the three activities listed.
  ActiveLatestScreen* openWithActivities() {
    auto* page = openActivitiesTab();
    EXPECT_TRUE(answer(kIndex, listing(activities())));
    settle();
    return page;
  }

  static std::vector<std::shared_ptr<DriverActiveListItemRenderer>> rowsOf(BaseList& list) {
    std::vector<std::shared_ptr<DriverActiveListItemRenderer>> out;
    for (const auto& row : list.itemRenderers())
      if (auto r = std::dynamic_pointer_cast<DriverActiveListItemRenderer>(row)) out.push_back(r);
    return out;
  }
  std::shared_ptr<DriverActiveListItemRenderer> rowOf(int tid) const {
    auto* page = latestPage();
    if (!page || !page->list()) return nullptr;
    for (const auto& row : rowsOf(*page->list()))
      if (row->activity() && row->activity()->tid == tid) return row;
    return nullptr;
  }

  // Opens the sign-up form as the member does: a tap on the row's join button.
  AddActivityScreen* tapJoin(int tid) {
    auto row = rowOf(tid);
    EXPECT_NE(row, nullptr) << tid;
    if (!row) return nullptr;
    auto& list = *latestPage()->list();
    // The row's button in view, as the member scrolls to it.
    list.setVerticalScrollPosition(std::min(row->y(), list.maxVerticalScrollPosition()));
    settle(300);
    tapOn(*row->joinButton());
    settle(300);
    return formUp() ? AddActivityScreen::instance().get() : nullptr;
  }
  static bool formUp() { return isOpen(AddActivityScreen::instance().get()); }
  // Types into each sign-up field in order, then the message.
  static void fill(AddActivityScreen& form, const std::vector<std::string>& values, const std::string& message = "") {
    for (size_t i = 0; i < values.size() && i < form.updatArr.size(); ++i) form.updatArr[i].value->setText(values[i]);
    form.stateText->setText(message);
  }

  // Rows measure their descriptions with real glyphs.
  testsupport::QtTextEngineInUse textEngine_;
};

}  // namespace app::testing
