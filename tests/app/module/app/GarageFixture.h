#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../my/MyPanelsFixture.h"
#include "app/core/MainConfigManager.h"
#include "app/core/mainconfig/ApplicationConfig.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/MyPickerList.h"
#include "app/model/CarSimpleVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/AddIcarScreen.h"
#include "app/module/app/screen/icar/MyCarPortCarScreen.h"
#include "app/module/app/screen/icar/MyCarportScreen.h"
#include "app/module/app/screen/icar/MyIcarServiceScreen.h"
#include "app/module/app/view/icar/MycarListItemRenderer.h"
#include "platform/controls/ScreenNavigatorItem.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Sprite.h"

namespace app::testing {

// The whole app on the fakes with a member logged in and the application module installed
// (as the application tab's first show installs it), and the member's cars as the server gives them.
class GarageFixture : public MyPanelsFixture {
 protected:
  void SetUp() override {
    MyPanelsFixture::SetUp();
    MainConfigManager::getInstance().addConfig<ApplicationConfig>();
  }

  // Three cars; the first is the usual one.
  static std::string threeCars(int usual = 501) {
    std::string out = R"({"array":[)";
    const int ids[] = {501, 502, 503};
    const char* models[] = {"·S7 2015款 2.0T 四驱旗舰型", "·S3 2014款 1.5L 自动舒适型", "·S5 2014款 1.8T 自动尊贵型"};
    for (int i = 0; i < 3; ++i) {
      if (i) out += ",";
      out += R"({"carid":)" + std::to_string(ids[i]) + R"(,"brandname":"Kavlo","carmodel":")" + models[i] +
             R"(","carbodynum":"LKV3A2B48EA01234)" + std::to_string(i) + R"(","caridnum":"沪A7K82)" + std::to_string(i) +
             R"(","buydate":1426636800,"showpic":"attachment/car/s7.jpg","ison":)" + (ids[i] == usual ? "1" : "0") +
             R"(,"subtypename":"Kavlo S)" + std::to_string(7 - 2 * i) + R"("})";
    }
    return out + "]}";
  }

  void showScreen(std::string_view id, const platform::runtime::Value& data = platform::runtime::Value::null()) {
    UIManager::getInstance().showScreen(id, data);
    settle();
  }
  // A plain screen under an id that another part of the app owns, so that leaving for it can be seen.
  void standIn(std::string_view id) {
    mainUI()->navigator()->addScreen(std::string(id), platform::controls::ScreenNavigatorItem::fromInstance(
                                                          std::make_shared<platform::display::Sprite>()));
  }
  const std::string& shownId() const { return mainUI()->navigator()->activeScreenID(); }

  MyCarportScreen* garage() const { return dynamic_cast<MyCarportScreen*>(mainUI()->navigator()->activeScreen().get()); }
  std::string garageTab() const {
    auto* g = garage();
    return g ? g->navigator()->activeScreenID() : std::string();
  }
  MyCarPortCarScreen* carListTab() const {
    auto* g = garage();
    return g ? dynamic_cast<MyCarPortCarScreen*>(g->navigator()->activeScreen().get()) : nullptr;
  }
  AddIcarScreen* addCarTab() const {
    auto* g = garage();
    return g ? dynamic_cast<AddIcarScreen*>(g->navigator()->activeScreen().get()) : nullptr;
  }
  MyIcarServiceScreen* history() const {
    return dynamic_cast<MyIcarServiceScreen*>(mainUI()->navigator()->activeScreen().get());
  }

  // The rows of a list as the member sees them.
  template <class Row>
  std::vector<Row*> rowsOf(BaseList& list) {
    list.validate();
    std::vector<Row*> rows;
    std::vector<platform::display::DisplayObject*> todo{&list};
    while (!todo.empty()) {
      auto* object = todo.back();
      todo.pop_back();
      if (auto* row = dynamic_cast<Row*>(object); row && !row->data().isNullish()) rows.push_back(row);
      if (auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(object))
        for (int i = container->numChildren() - 1; i >= 0; --i) todo.push_back(container->getChildAt(i));
    }
    std::sort(rows.begin(), rows.end(), [](Row* a, Row* b) { return a->index() < b->index(); });
    return rows;
  }
  // The entries of a picker's list, by their `text`.
  static std::vector<std::string> entries(const MyPickerList& picker) {
    std::vector<std::string> out;
    if (const auto& list = picker.dataProvider())
      for (int i = 0; i < list->length(); ++i) out.push_back(picker.itemToLabel(list->getItemAt(i)));
    return out;
  }
};

}  // namespace app::testing
