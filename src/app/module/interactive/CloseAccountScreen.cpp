/*
 * Shows the checkout page and turns the typed password and the cart into an order request. The
 * controls are made in initialize() and stacked from top to bottom in draw(), which also writes
 * the stored total and count into their rows. submit() checks for a pending order, an address and
 * cart items, then hands the event to the sender it was given. The reply comes back through two
 * callbacks: one empties the cart figures and shows the order, the other merely lifts the pending
 * state. The figures live in InteractiveModelLocator, shared with the cart, and showTotals()
 * copies them here.
 */
#include "app/module/interactive/CloseAccountScreen.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/FlowEvent.h"
#include "app/expand/BottomTip.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/IconButton.h"
#include "app/expand/TabDataVO.h"
#include "app/expand/TopHeader.h"
#include "app/model/GameData.h"
#include "app/model/HistoryorderVO.h"
#include "app/model/ShopFlowVO.h"
#include "app/module/interactive/CloseAccountTopSprite.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/OrderOKPanel.h"
#include "app/module/my/AccountForm.h"
#include "app/net/ResponseErrorManager.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr double kGap = 20;
constexpr const char* kNoAddressNoticeId = "10000246";

TabDataVO textRow(const char* title, const std::string& html) {
  return TabDataVO(Value::object({{"title", title}, {"content", html}}), TabDataVO::CONTENT_TYPE);
}

std::string red(const std::string& text) {
  std::string html = "<font color=\"#ca0606\">";
  html += text;
  html += "</font>";
  return html;
}

}  // namespace

CloseAccountScreen::CloseAccountScreen() : TabTopScreen(false) {
  // Made here and not in initialize(), so the field exists from construction on; initialize()
  // later places this same input in the totals table.
  passwordInput_ = form::input(kPasswordPrompt, "passwordInput", true);
  // A typed password never waits in a screen that is not shown.
  addEventListener(display::Event::REMOVED_FROM_STAGE, this, &CloseAccountScreen::onRemoved);
}

CloseAccountScreen::~CloseAccountScreen() = default;

void CloseAccountScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &CloseAccountScreen::onBack);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_});
  topSprite_ = std::make_shared<CloseAccountTopSprite>();
  addChild(topSprite_);
  addressBtn_ = std::make_shared<controls::Button>();
  addressBtn_->setName("addressBtn");
  addressBtn_->setStyleName(MyTheme::ALPHA_BUTTON);
  addressBtn_->addEventListener(display::Event::TRIGGERED, this, &CloseAccountScreen::onAddress);
  // Added after the card and given the same area in draw(), so it lies above the card and receives
  // its taps.
  addChild(addressBtn_);
  gotoShoppingCart_ = form::button(MyTheme::RIGHTARROW_BTN, kGotoCartLabel, "gotoShoppingCart");
  gotoShoppingCart_->addEventListener(display::Event::TRIGGERED, this, &CloseAccountScreen::onBack);
  addChild(gotoShoppingCart_);
  payForm_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{textRow(kPayTitle, kPayText)});
  payForm_->setName("payForm");
  addChild(payForm_);
  // The blank contents hold the places of total and count. draw() fills them by index, 0 for the
  // total and 1 for the count, so the order of these rows matters.
  totalForm_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      textRow(kTotalTitle, " "), textRow(kCountTitle, " "), form::inputRow(kPasswordTitle, passwordInput_)});
  totalForm_->setName("totalForm");
  addChild(totalForm_);
  submitBtn_ = form::button(MyTheme::RED_BIG_BTN, kSubmitLabel, "submitBtn");
  addChild(submitBtn_);
  TabTopScreen::initialize();
}

void CloseAccountScreen::draw() {
  TabTopScreen::draw();
  // The children are made in initialize(); without them there is nothing to place.
  if (!topSprite_) return;
  const double width = viewportWidth();
  topSprite_->validate();
  topSprite_->setPosition(0, kHeaderHeight);
  addressBtn_->setSize(width, CloseAccountTopSprite::kHeight);
  addressBtn_->setPosition(0, kHeaderHeight);
  // From here y runs down the page. Each control is validated before its height is added, because
  // the next one starts below its measured size.
  double y = kHeaderHeight + CloseAccountTopSprite::kHeight + kGap;
  gotoShoppingCart_->setWidth(width - 2 * kGap);
  gotoShoppingCart_->validate();
  gotoShoppingCart_->setPosition(kGap, y);
  y += gotoShoppingCart_->height() + kGap;
  payForm_->validate();
  payForm_->setPosition((width - payForm_->boxWidth()) / 2, y);
  y += payForm_->height() + kGap;
  const auto& rows = totalForm_->rows();
  if (rows.size() >= 2) {
    // The figures are set on each draw, before the table is validated, so its height and box width
    // are read with the current texts in place.
    rows[0]->tabContentSprite()->setData(Value(red(totalText_)));
    rows[1]->tabContentSprite()->setData(Value(red(countText_)));
    totalForm_->reset();
  }
  totalForm_->validate();
  totalForm_->setPosition((width - totalForm_->boxWidth()) / 2, y);
  y += totalForm_->height() + 2 * kGap;
  submitBtn_->validate();
  submitBtn_->setPosition((width - submitBtn_->width()) / 2, y);
}

std::string CloseAccountScreen::totalText() const { return totalText_; }
std::string CloseAccountScreen::countText() const { return countText_; }

void CloseAccountScreen::showTotals() {
  const auto& locator = InteractiveModelLocator::getInstance();
  totalText_ = std::to_string(locator.pricteText) + "K币";
  countText_ = std::to_string(locator.numText);
  // The rows are not touched here; the next draw() writes both strings into them. The page keeps
  // these copies until showTotals() is called again.
  invalidate();
}

void CloseAccountScreen::clearPassword() {
  if (passwordInput_) passwordInput_->setText(std::string());
}

void CloseAccountScreen::setPending(bool on) {
  pending_ = on;
  // The button is missing until initialize() has run, while the flag alone already blocks
  // submit().
  if (submitBtn_) submitBtn_->setIsEnabled(!on);
}

void CloseAccountScreen::submit(const std::function<void(const std::shared_ptr<GameEvent>&)>& send) {
  if (pending_) return;
  // With no address on record, the consignee panel is opened if its hook is set and a notice is
  // shown. The typed password stays and nothing becomes pending, so the member can add an address
  // and tap again.
  auto flows = Data::getInstance().gameData->myFlowVector();
  if (!flows || flows->empty()) {
    auto& hooks = ResponseErrorManager::getInstance().hooks;
    if (hooks.showConsigneePanel) hooks.showConsigneePanel(ResponseErrorManager::ConsigneePanelRequest{});
    BottomTip::show(AssetsManager::getInstance().getLanguage(kNoAddressNoticeId));
    return;
  }
  const auto& locator = InteractiveModelLocator::getInstance();
  // An empty cart ends the tap silently. This is also where a second tap after a placed order
  // stops, since orderPlaced() leaves an empty array in cartitem.
  if (locator.cartitem.length() == 0) return;
  // The reply may come after the member left: the screen is kept, its callbacks hold it weakly.
  std::weak_ptr<CloseAccountScreen> self = std::dynamic_pointer_cast<CloseAccountScreen>(shared_from_this());
  auto placed = Value::function([self](std::span<const Value> args) {
    if (auto screen = self.lock()) screen->orderPlaced(args.empty() ? nullptr : args[0].as<HistoryorderVO>());
    return Value();
  });
  // The service layer ends every request that brings no order (an error, a failure, a cancel) here.
  auto ended = Value::function([self](std::span<const Value>) {
    if (auto screen = self.lock()) screen->setPending(false);
    return Value();
  });
  // The password is read into the request here, before clearPassword() empties the field.
  auto data = Value::object({{"password", passwordInput_->text()},
                             {"cartitem", locator.cartitem},
                             {"callback", placed},
                             {"endList", ended}});
  // Pending is set before the send, so a callback that runs during send() can still lift it; set
  // afterwards, it would leave the button disabled.
  setPending(true);
  clearPassword();
  send(std::make_shared<FlowEvent>(FlowEvent::ADD_ORDER_EVENT, data));
}

void CloseAccountScreen::orderPlaced(const std::shared_ptr<HistoryorderVO>& order) {
  setPending(false);
  clearPassword();
  // The K币 are spent: the cart as last listed is gone, and checkout sends nothing until
  // the cart has been listed and counted again.
  auto& locator = InteractiveModelLocator::getInstance();
  // The shared figures are reset before showTotals(), which reads them, so the page shows zero for
  // both total and count.
  locator.pricteText = 0;
  locator.numText = 0;
  locator.cartitem = Value::array();
  locator.myShoppingCartVO->total_goods_price = 0;
  locator.myShoppingCartVO->total_integral = 0;
  Data::getInstance().gameData->setMallShoppingCartVector(nullptr);
  showTotals();
  // The cart is already emptied at this point, so a reply without an order also leaves nothing to
  // submit again.
  if (!order) {
    BottomTip::show(kPlacedWithoutOrderText);
    return;
  }
  OrderOKPanel::show("", kPlacedTitle, OrderOKPanel::Flags{kDoneLabel, kViewOrderLabel}, nullptr, nullptr, "", order);
}

// The back button and the cart button both end here through onBack(), so each way back leads to
// the cart.
void CloseAccountScreen::dispatchBackHandler() {
  UIManager::getInstance().showScreen(ScreenName::SHOPPING_CART_SCREEN);
}

void CloseAccountScreen::onBack(display::Event&) { dispatchBackHandler(); }

void CloseAccountScreen::onAddress(display::Event&) {
  // Leaving the address list returns to the cart.
  auto back = Value::function([](std::span<const Value>) {
    UIManager::getInstance().showScreen(ScreenName::SHOPPING_CART_SCREEN);
    return Value();
  });
  // The `back` function captures nothing, so it can run whatever has become of this screen.
  UIManager::getInstance().showScreen(ScreenName::MY_FLOW_SCREEN, Value::object({{"back", back}}));
}

void CloseAccountScreen::onRemoved(display::Event& e) {
  // Removal events with another target leave the typed password alone.
  if (e.target() == this) clearPassword();
}

}  // namespace app
