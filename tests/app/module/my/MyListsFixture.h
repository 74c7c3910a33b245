#pragma once

#include <string>
#include <vector>

#include "MyTabFixture.h"
#include "app/core/ScreenClass.h"
#include "app/core/ScreenManager.h"
#include "app/expand/BaseList.h"
#include "app/expand/BaseScreen.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/my/MyCircleScreen.h"
#include "app/module/my/MyConcernScreen.h"
#include "app/module/my/MyConcernTabPage.h"
#include "app/module/my/MyFriendScreen.h"
#include "app/module/my/TickedListItemRenderer.h"
#include "platform/controls/Check.h"

namespace app::testing {

// Stands in for the screens the member's lists open (a thread, a product, a group).
class ListOpenedScreen : public BaseScreen {
 public:
  std::string className() const override { return "ListOpenedScreen"; }
};

// The app started on the news home, with helpers for the favourites, friends and groups.
class MyListsFixture : public MyTabFixture {
 protected:
  using Value = platform::runtime::Value;

  void SetUp() override {
    MyTabFixture::SetUp();
    startOnNewsHome();
  }

  void standIn(std::string_view id) {
    mainUI()->navigator()->addScreen(std::string(id),
                                     BaseScreenNavigatorItem(ScreenManager::getInstance().generateScreen(
                                         ScreenClass::of<ListOpenedScreen>(), false)));
  }
  template <class S>
  S* shown() const {
    return dynamic_cast<S*>(mainUI()->navigator()->activeScreen().get());
  }
  MyConcernScreen* concern() const { return shown<MyConcernScreen>(); }
  MyConcernTabPage* concernPage() const {
    auto* frame = concern();
    return frame ? dynamic_cast<MyConcernTabPage*>(frame->navigator()->activeScreen().get()) : nullptr;
  }
  std::string concernPageId() const { return concern() ? concern()->navigator()->activeScreenID() : ""; }

  // The request bodies of an action sent so far, in order.
  std::vector<Value> bodiesOf(const std::string& action) const {
    std::vector<Value> out;
    for (const auto& sent : rt->http.requests())
      if (sent.request.url.find("index.php") != std::string::npos && actionOf(sent) == action)
        out.push_back(body(sent));
    return out;
  }

  // The rows a list shows now, by record index.
  static std::vector<TickedListItemRenderer*> rowsOf(BaseList& list) {
    std::vector<TickedListItemRenderer*> out;
    for (const auto& row : list.itemRenderers())
      if (auto* ticked = dynamic_cast<TickedListItemRenderer*>(row.get())) out.push_back(ticked);
    return out;
  }
  // Ticks the row showing record `index` as a tap on its check box does; scrolls it into view first.
  void tickRecord(BaseList& list, int index, double rowHeight) {
    list.setVerticalScrollPosition(std::min(index * rowHeight, list.maxVerticalScrollPosition()));
    settle(100);
    auto row = list.itemRendererAt(index);
    ASSERT_NE(row, nullptr) << index;
    auto* ticked = dynamic_cast<TickedListItemRenderer*>(row.get());
    ASSERT_NE(ticked, nullptr);
    ASSERT_TRUE(ticked->check()->visible()) << "the check box shows in edit mode";
    ticked->check()->setIsSelected(true);
    settle(100);
  }

  // A reply of favourite posts with favids first..first+count-1.
  static std::string posts(int first, int count) {
    auto rows = Value::array();
    for (int i = 0; i < count; ++i)
      rows.push(Value::object({{"favid", first + i}, {"tid", 8000 + first + i}, {"subject", "帖子" + std::to_string(i)}}));
    return Value::object({{"array", rows}}).stringify();
  }
  // A reply of favourite goods with rec_ids first..first+count-1.
  static std::string goods(int first, int count) {
    auto rows = Value::array();
    for (int i = 0; i < count; ++i)
      rows.push(Value::object({{"rec_id", first + i}, {"goods_id", 2000 + i}, {"goods_name", "商品" + std::to_string(i)},
                               {"integral", 100 + i}, {"shop_price", 99.5}}));
    return Value::object({{"array", rows}}).stringify();
  }
};

}  // namespace app::testing
