/*
 * Shows a placed order's number, amount and time in a form of three rows, with one or two buttons
 * below. show makes the single panel when needed, stores the arguments through showContents and
 * opens it; the values become text there and reach the form in draw, by way of applyRows. The row
 * titles in the constructor and the entries of values_ must keep the same order and number, as
 * they are matched by index.
 */
#include "app/module/interactive/OrderOKPanel.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/SinglePanel.h"
#include "app/expand/TabDataVO.h"
#include "app/expand/TopHeader.h"
#include "app/model/HistoryorderVO.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MyDateFormat.h"
#include "platform/display/HtmlText.h"

namespace app {

using platform::runtime::Value;
namespace display = platform::display;

namespace {

constexpr double kSideInset = 20;
constexpr double kFormInset = 10;

// The content is a blank until applyRows writes the real value.
TabDataVO textRow(const char* title) {
  return TabDataVO(Value::object({{"title", title}, {"content", " "}}), TabDataVO::CONTENT_TYPE);
}

}  // namespace

const std::shared_ptr<OrderOKPanel>& OrderOKPanel::instance() { return singlePanel<OrderOKPanel>(); }

OrderOKPanel::OrderOKPanel() {
  setName("OrderOKPanel");
  form_ = std::make_shared<FormTableSprit>(
      std::vector<TabDataVO>{textRow(kNumberTitle), textRow(kAmountTitle), textRow(kTimeTitle)});
  form_->setName("orderForm");
  okBtn_ = form::button(MyTheme::RED_BIG_BTN, std::string(OK), "okBtn");
  okBtn_->addEventListener(display::Event::TRIGGERED, this, &OrderOKPanel::openHistory);
  cancelBtn_ = form::button(MyTheme::ORANGE_BTN, std::string(CANCEL), "cancelBtn");
  cancelBtn_->addEventListener(display::Event::TRIGGERED, this, &OrderOKPanel::openHistory);
}

OrderOKPanel::~OrderOKPanel() = default;

bool OrderOKPanel::show(const std::string& text, const std::string& title, std::optional<Flags> flags, Callback okFun,
                        Callback cancelFunl, const std::string& textAlign, std::shared_ptr<HistoryorderVO> data) {
  auto& panel = singlePanel<OrderOKPanel>();
  if (!panel) panel = std::make_shared<OrderOKPanel>();
  // Stored before the panel opens, so its first draw has the new values; a panel already open is
  // redrawn through invalidate.
  panel->showContents(text, title, std::move(flags), std::move(okFun), std::move(cancelFunl), textAlign,
                      std::move(data));
  return openOnTop(panel);
}

void OrderOKPanel::showContents(const std::string& text, const std::string& title, std::optional<Flags> flags,
                                Callback okFun, Callback cancelFunl, const std::string& textAlign,
                                std::shared_ptr<HistoryorderVO> data) {
  text_ = text;
  storedTitle_ = title;
  // Without flags the panel has the single OK label. An empty vector is kept as given, and draw
  // falls back to OK for it.
  flags_ = flags ? std::move(*flags) : Flags{std::string(OK)};
  okFun_ = std::move(okFun);
  cancelFun_ = std::move(cancelFunl);
  textAlign_ = textAlign;
  order_ = std::move(data);
  // An order without values shows an empty number, 0 and epoch second 0.
  HistoryorderVO empty;
  const HistoryorderVO& order = order_ ? *order_ : empty;
  // The seconds become a double before the multiplication, so the milliseconds cannot overflow an
  // integer: 1500000000 gives 1500000000000.
  values_ = {order.order_sn.value_or(""), std::to_string(order.integral),
             MyDateFormat::getDateStringByDate4(double(order.order_time) * 1000)};
  // Before initialize has added the header the title waits in storedTitle_.
  if (header_) header_->setTitle(storedTitle_);
  invalidate();
}

void OrderOKPanel::initialize() {
  BasePanel::initialize();
  addHeader(storedTitle_);
  addChild(form_);
  addChild(okBtn_);
  addChild(cancelBtn_);
}

void OrderOKPanel::draw() {
  const double width = Data::getInstance().screenData.viewPort().width - kSideInset;
  setOwnSize(width, kPanelHeight);
  BasePanel::draw();
  if (header_) header_->setTitle(storedTitle_);
  form_->setPosition(kFormInset, kHeaderHeight + kFormInset);
  applyRows();
  // The first label on the red button, the second (when given) on the orange one.
  okBtn_->setLabel(flags_.empty() ? std::string(OK) : flags_[0]);
  // Set before the row's width is worked out, which depends on this visibility.
  cancelBtn_->setVisible(flags_.size() >= 2);
  if (flags_.size() >= 2) cancelBtn_->setLabel(flags_[1]);
  okBtn_->setSize(kButtonWidth, kButtonHeight);
  cancelBtn_->setSize(kButtonWidth, kButtonHeight);
  // Two buttons take 180 + 20 + 180 = 380, one takes 180. On a viewport 640 wide the panel is 620
  // wide, so two buttons start at 120 and 320, and a single one at 220.
  const double rowWidth = kButtonWidth + (cancelBtn_->visible() ? kButtonGap + kButtonWidth : 0);
  const double y = kPanelHeight - BUTTON_BOTTOM - kButtonHeight;
  okBtn_->setPosition((width - rowWidth) / 2, y);
  cancelBtn_->setPosition(okBtn_->x() + kButtonWidth + kButtonGap, y);
}

void OrderOKPanel::applyRows() {
  const auto& rows = form_->rows();
  // A form with another number of rows is left as it is, which keeps values_[i] in range.
  if (rows.size() != values_.size()) return;
  // The order number is the server's text; the cells show HTML.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->tabContentSprite()->setData(Value(display::HtmlText::escape(values_[i])));
  form_->reset();
}

void OrderOKPanel::openHistory(display::Event&) {
  // The panel closes before the history screen is shown.
  onBackButton();
  UIManager::getInstance().showScreen(ScreenName::HISTORY_ORDER_SCREEN);
}

}  // namespace app
