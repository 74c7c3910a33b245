#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ForumFixture.h"
#include "InteractiveFixture.h"
#include "app/expand/BaseList.h"

namespace app::testing {

// The app started on the news home with the mall reachable: the screens it opens
// stood in for while they are not registered (the product screen comes with another feature), the hand-off record cleared, and
// helpers to answer and read the mall's actions and to tap what a member taps.
class MallFixture : public InteractiveFixture {
 protected:
  using Value = platform::runtime::Value;

  void SetUp() override {
    InteractiveFixture::SetUp();
    startOnNewsHome();
    for (std::string_view id : {ScreenName::PRODUCT_CONTENT_SCREEN, ScreenName::MALL_LIST_SCREEN})
      if (!mainUI()->navigator()->hasScreen(std::string(id)))
        mainUI()->navigator()->addScreen(std::string(id), BaseScreenNavigatorItem(ScreenManager::getInstance().generateScreen(
                                                              ScreenClass::of<StandInScreen>(), false)));
    record().setData();
    record().tid = 0;
    InteractiveModelLocator::getInstance().driverGoodsBack = 0;
  }

  // The interactive tab shown on the mall with inner tab `inner`, as a hand-off brings it.
  void openMall(int inner) {
    showScreen(ScreenName::MY_SCREEN);
    record().backIndex = 2;
    record().backIndex1 = inner;
    showScreen(ScreenName::INTERACTIVE_SCREEN);
  }
  template <class T>
  T* page() const {
    return frame() ? dynamic_cast<T*>(frame()->navigator()->activeScreen().get()) : nullptr;
  }
  template <class T>
  T* shown() const {
    return dynamic_cast<T*>(mainUI()->navigator()->activeScreen().get());
  }
  Value shownData() const {
    auto screen = std::dynamic_pointer_cast<BaseScreen>(mainUI()->navigator()->activeScreen());
    return screen ? screen->data() : Value();
  }

  // The bodies of the requests of `action` sent so far, in order.
  std::vector<Value> bodiesOf(std::string_view action) const {
    std::vector<Value> out;
    for (const auto& sent : rt->http.requests())
      if (sent.request.url.find("index.php") != std::string::npos && actionOf(sent) == action) out.push_back(body(sent));
    return out;
  }

  void tapMiddleOf(const platform::display::DisplayObject& object) {
    const auto p = object.localToGlobal({object.width() / 2, object.height() / 2});
    tap(p.x, p.y);
    settle();
  }
  // A member's tap on row `index` of a list.
  void tapRow(BaseList& list, int index) {
    for (const auto& row : list.itemRenderers())
      if (row->index() == index) {
        tapMiddleOf(*row);
        return;
      }
    ADD_FAILURE() << "no row " << index;
  }
  template <class R>
  static std::vector<std::shared_ptr<R>> rows(BaseList& list) {
    std::vector<std::shared_ptr<R>> out;
    for (const auto& row : list.itemRenderers())
      if (auto r = std::dynamic_pointer_cast<R>(row)) out.push_back(r);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
    return out;
  }

  void pressBackKey() {
    platform::runtime::KeyboardEvent event(platform::runtime::KeyboardEvent::KEY_DOWN,
                                           platform::runtime::KeyboardEvent::BACK);
    rt->application.dispatchEvent(event);
    settle();
  }

  static std::string replyOf(const Value& array) { return Value::object({{"array", array}}).stringify(); }
  static Value goods(int id, const std::string& name, int integral, int hot = 0, int isNew = 0) {
    return Value::object({{"goods_id", id},
                          {"goods_name", name},
                          {"integral", integral},
                          {"is_hot", hot},
                          {"is_new", isNew},
                          {"original_img", "attachment/mall/goods/" + std::to_string(id) + ".png"}});
  }
};

}  // namespace app::testing
