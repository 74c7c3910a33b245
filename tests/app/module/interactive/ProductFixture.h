#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../my/MyTabFixture.h"
#include "app/core/ScreenClass.h"
#include "app/core/ScreenManager.h"
#include "app/expand/BaseList.h"
#include "app/expand/BaseScreen.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/ProductContentScreen.h"
#include "app/module/interactive/ProductDetailScreen.h"
#include "app/module/interactive/ProductDiscussScreen.h"
#include "app/module/interactive/ProductIntroductionScreen.h"

namespace app::testing {

// Stands in for the screens the product screen opens (the favourites, the cart).
class ProductOpenedScreen : public BaseScreen {
 public:
  std::string className() const override { return "ProductOpenedScreen"; }
};

// The app started on the news home; products are opened as the mall's lists open them,
// through the hand-off record, and the club server is answered by action.
class ProductFixture : public MyTabFixture {
 protected:
  using Value = platform::runtime::Value;

  void SetUp() override {
    MyTabFixture::SetUp();
    run();
    beforeStart();
    startOnNewsHome();
  }
  // What a test sets on the runtime before the app starts (its picture decoder, say).
  virtual void beforeStart() {}

  static InteractiveVO& record() { return *InteractiveModelLocator::getInstance().interactiveVO; }

  // Writes the hand-off as a goods row does and shows the product screen with the record.
  // From another screen: showing the screen on show changes nothing.
  ProductContentScreen* openProduct(int fid, const std::string& name) {
    if (product()) showScreen(ScreenName::NEWS_HOME_SCREEN);
    auto& locator = InteractiveModelLocator::getInstance();
    locator.driverGoodsBack = 0;
    record().fid = fid;
    record().title = name;
    showScreen(ScreenName::PRODUCT_CONTENT_SCREEN, Value(locator.interactiveVO));
    return product();
  }
  ProductContentScreen* product() const {
    return dynamic_cast<ProductContentScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  std::string pageId() const { return product() ? product()->navigator()->activeScreenID() : ""; }
  template <class P>
  P* page() const {
    return product() ? dynamic_cast<P*>(product()->navigator()->activeScreen().get()) : nullptr;
  }
  ProductDetailScreen* detail() const { return page<ProductDetailScreen>(); }
  void selectTab(int index) {
    product()->btnGroup()->setSelectedIndex(index);
    settle();
  }

  void register_(std::string_view id) {
    auto* navigator = mainUI()->navigator();
    if (navigator->hasScreen(std::string(id))) return;
    navigator->addScreen(std::string(id), BaseScreenNavigatorItem(ScreenManager::getInstance().generateScreen(
                                              ScreenClass::of<ProductOpenedScreen>(), false)));
  }

  // The request bodies of an action sent so far, in order.
  std::vector<Value> bodiesOf(const std::string& action) const {
    std::vector<Value> out;
    for (const auto& sent : rt->http.requests())
      if (sent.request.url.find("index.php") != std::string::npos && actionOf(sent) == action)
        out.push_back(body(sent));
    return out;
  }
  // The picture requests still waiting, by address.
  std::vector<std::pair<platform::runtime::HttpRequestId, std::string>> pendingPictures() const {
    std::vector<std::pair<platform::runtime::HttpRequestId, std::string>> out;
    for (auto id : rt->http.pendingIds())
      for (const auto& sent : rt->http.requests())
        if (sent.id == id && sent.request.url.find("index.php") == std::string::npos)
          out.emplace_back(id, sent.request.url);
    return out;
  }

  // A detail reply: the product's fields over a plain goods item with pictures `pictures`.
  static std::string detailReply(int fid, const std::vector<std::string>& pictures, Value fields = Value::object()) {
    auto img = Value::array();
    for (const auto& p : pictures) img.push(Value::object({{"imgurl", p}}));
    auto product = Value::object({{"goods_id", fid}, {"goods_name", "车载充电器"}, {"goods_sn", "KV0001"},
                                  {"goods_brand", "倍思"}, {"market_price", "39.00元"}, {"integral", 320},
                                  {"old_integral", 399}, {"comment_rank", "4"}, {"goods_desc", ""}, {"img", img}});
    fields.forEach([&](const std::string& k, const Value& v) { product.set(k, v); });
    return Value::object({{"array", product}}).stringify();
  }
};

}  // namespace app::testing
