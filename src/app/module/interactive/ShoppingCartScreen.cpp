/*
 * Shows the cart lines and turns them into the figures that checkout uses. showCart puts a cart
 * into the list and starts a timer that ends in initList; a mode switch or a changed quantity
 * calls initList directly. initList applies the mode to the rows, walks the data lines and writes
 * the order lines, the price and the count into InteractiveModelLocator before the bar shows the
 * price. The rows hold no totals; they read the mode and ask for a recount through two callbacks.
 */
#include "app/module/interactive/ShoppingCartScreen.h"

#include <algorithm>
#include <limits>

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/expand/VoCollection.h"
#include "app/model/interactive/MallShoppingCartVO.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/ShoppingCartBottom.h"
#include "app/module/interactive/ShoppingCatListItemRenderer.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/TypedList.h"
#include "platform/controls/Button.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace display = platform::display;
using platform::runtime::Value;

namespace {
platform::runtime::Scheduler& scheduler() { return *platform::runtime::Runtime::current().scheduler; }

// Narrows to 32 bits by stopping at the limits instead of wrapping: 3000000000 becomes 2147483647.
std::int32_t clamped(std::int64_t v) {
  return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

ShoppingCartScreen::ShoppingCartScreen() : TabTopScreen(false), totalsTimer_(scheduler()) {}

ShoppingCartScreen::~ShoppingCartScreen() = default;

void ShoppingCartScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &ShoppingCartScreen::onBack);
  okBtn_ = iconButton("uiImg", kOkIcon);
  editBtn_ = iconButton("uiImg", kEditIcon);
  // Matches quantityMode_, which starts false: the OK button is the one on show.
  editBtn_->setVisible(false);
  addTopHeader(AssetsManager::getInstance().getLanguage(kTitleId), std::vector<DisplayObjectPtr>{backBtn_},
               std::vector<DisplayObjectPtr>{okBtn_});
  addList(nullptr, [this] {
    // Each row asks for the mode through the callback when it needs it, so a row made after a
    // switch shows the right controls too.
    return std::make_shared<ShoppingCatListItemRenderer>([this] { return quantityMode_; }, [this] { initList(); });
  });
  // The rows carry their own buttons: a row is never selected.
  _list->setIsSelectable(false);
  // The edit button takes the OK button's place in the header.
  addChild(editBtn_);
  shoppingCartBottom_ = std::make_shared<ShoppingCartBottom>();
  addChild(shoppingCartBottom_);
  TabTopScreen::initialize();
}

void ShoppingCartScreen::draw() {
  TabTopScreen::draw();
  if (!shoppingCartBottom_) return;
  shoppingCartBottom_->validate();
  shoppingCartBottom_->setPosition(0, viewportHeight() - ShoppingCartBottom::kHeight);
  if (_list) {
    _list->setY(kHeaderHeight);
    _list->setHeight(viewportHeight() - kHeaderHeight - ShoppingCartBottom::kHeight);
  }
  // The header is validated first so that the OK button has its place and size before the edit
  // button copies them. The two have different parents, hence the way through global coordinates.
  if (_topHeader) _topHeader->validate();
  okBtn_->validate();
  editBtn_->setSize(okBtn_->width(), okBtn_->height());
  const auto corner = okBtn_->localToGlobal({0, 0});
  const auto here = globalToLocal(corner);
  editBtn_->setPosition(here.x, here.y);
}

void ShoppingCartScreen::switchMode() {
  // Flipped before initList, because the rows read the flag there through their callback.
  quantityMode_ = !quantityMode_;
  okBtn_->setVisible(!quantityMode_);
  editBtn_->setVisible(quantityMode_);
  initList();
}

// Needs initialize to have run, since the list and the bar are used without a check.
void ShoppingCartScreen::showCart(const Value& lines) {
  // A count still waiting for an earlier cart must not run after this one has taken its place.
  totalsTimer_.cancel();
  auto& locator = InteractiveModelLocator::getInstance();
  auto cart = TypedList<MallShoppingCartVO>::from(lines);
  if (!cart) {
    _list->setDataProvider(nullptr);
    shoppingCartBottom_->setData(0);
    locator.pricteText = 0;
    locator.numText = 0;
    locator.cartitem = Value::array();
    return;
  }
  _list->setDataProvider(collectionOf(cart));
  totalsTimer_.replace(kTotalsDelayMs, [this] { initList(); });
}

void ShoppingCartScreen::initList() {
  if (!_list) return;
  // Only the renderers the list holds are touched here; the sums below go over the data provider,
  // so they do not depend on which rows have been built.
  for (const auto& row : _list->itemRenderers())
    if (auto line = std::dynamic_pointer_cast<ShoppingCatListItemRenderer>(row)) line->showStatus();
  // Counted wide: a server's price times a hundred pieces, over many lines, may pass an int.
  std::int64_t total = 0;
  std::int64_t count = 0;
  auto items = Value::array();
  if (const auto& lines = _list->dataProvider()) {
    for (int i = 0; i < lines->length(); ++i) {
      auto line = lines->getItemAt(i).as<MallShoppingCartVO>();
      if (!line) continue;
      // The quantity comes from the line, not from a stepper. Two pieces at 300 and three at 50
      // give a total of 750 and a count of 5.
      const std::int32_t chosen = line->chosenNumber();
      total += line->integral * chosen;
      count += chosen;
      // A line with quantity 0 adds nothing to the sums but still gets an entry here.
      items.push(Value::object({{"goods_number", chosen}, {"rec_id", line->rec_id}, {"goods_id", line->goods_id}}));
    }
  }
  auto& locator = InteractiveModelLocator::getInstance();
  locator.cartitem = items;
  locator.pricteText = clamped(total);
  locator.numText = clamped(count);
  shoppingCartBottom_->setData(locator.pricteText);
}

void ShoppingCartScreen::dispatchBackHandler() {
  auto& locator = InteractiveModelLocator::getInstance();
  // The value 1 leads back to MY_SCREEN; any other value leads to the product held in
  // interactiveVO.
  if (locator.mallCartBack == 1) {
    UIManager::getInstance().showScreen(ScreenName::MY_SCREEN);
    return;
  }
  UIManager::getInstance().showScreen(ScreenName::PRODUCT_CONTENT_SCREEN, Value(locator.interactiveVO));
}

void ShoppingCartScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app
