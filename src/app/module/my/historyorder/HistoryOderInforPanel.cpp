/*
 * Shows one order as a table of five titled labels in a single kept panel. The labels are made
 * once with the table; show only stores the order and the arguments, and draw writes the texts
 * afresh. The panel can be opened before its header exists, so the title is set wherever it may
 * have changed or the header may be new.
 */
#include "app/module/my/historyorder/HistoryOderInforPanel.h"

#include <algorithm>

#include "app/core/Data.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/SinglePanel.h"
#include "app/expand/TabDataVO.h"
#include "app/expand/TopHeader.h"
#include "app/model/HistoryorderVO.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MyDateFormat.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/HtmlText.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr double kPanelShorter = 200;
constexpr double kScrollShorter = 330;
// draw fills its values in this same order, and kRows sizes both arrays.
constexpr const char* kTitles[HistoryOderInforPanel::kRows] = {"订单号", "订单金额", "下单时间", "购物清单", "订单状态"};

// Adds markup without escaping, so text from the server has to be escaped before it is passed in.
std::string red(const std::string& html) {
  std::string out = "<font color=\"#ff0000\">";
  out += html;
  out += "</font>";
  return out;
}

}  // namespace

const std::shared_ptr<HistoryOderInforPanel>& HistoryOderInforPanel::instance() {
  return singlePanel<HistoryOderInforPanel>();
}

HistoryOderInforPanel::HistoryOderInforPanel() : FormTablePanel(kPanelShorter, kScrollShorter) {
  setName("HistoryOderInforPanel");
  std::vector<TabDataVO> rows;
  for (const char* title : kTitles) {
    auto label = std::make_shared<controls::Label>();
    // The label is held both here and in the table's row, so setting its text in draw changes the
    // row in place.
    labels_.push_back(label);
    rows.emplace_back(Value::object({{"title", title}, {"content", Value(label)}}), TabDataVO::LABEL);
  }
  setBody(std::make_shared<FormTableSprit>(std::move(rows)), kConfirmLabel,
          {.form = "orderForm", .scroller = "orderScroll", .confirm = "okBtn"});
}

HistoryOderInforPanel::~HistoryOderInforPanel() = default;

bool HistoryOderInforPanel::show(const std::string& text, const std::string& title, int gold, const std::string& key,
                                 const std::string& type, std::optional<Flags> flags, Callback okFun,
                                 Callback cancelFunl, const std::string& textAlign,
                                 std::shared_ptr<HistoryorderVO> data) {
  auto& panel = singlePanel<HistoryOderInforPanel>();
  if (!panel) panel = std::make_shared<HistoryOderInforPanel>();
  // Stored before showContents asks for a redraw. Passing no order clears the one shown before.
  panel->order_ = std::move(data);
  panel->showContents(text, title, gold, key, type, std::move(flags), std::move(okFun), std::move(cancelFunl),
                      textAlign);
  return openOnTop(panel);
}

void HistoryOderInforPanel::showContents(const std::string& text, const std::string& title, int gold,
                                         const std::string& key, const std::string& type, std::optional<Flags> flags,
                                         Callback okFun, Callback cancelFunl, const std::string& textAlign) {
  shown_ = keptShow(*this, text, title, gold, key, type, std::move(flags), Flags{std::string(OK)}, std::move(okFun),
                    std::move(cancelFunl), textAlign);
  // On the first opening there may be no header yet; initialize then sets the title from shown_.
  if (header_) header_->setTitle(shown_.title);
  invalidate();
}

void HistoryOderInforPanel::initialize() {
  FormTablePanel::initialize();
  if (header_) header_->setTitle(shown_.title);
}

void HistoryOderInforPanel::draw() {
  drawFrame();
  if (header_) header_->setTitle(shown_.title);
  // Every draw shows the order of the latest opening; the server's texts are escaped.
  HistoryorderVO none;
  // The empty record stands in when there is no order and has to outlive this reference, so it is
  // declared outside the expression.
  const HistoryorderVO& order = order_ ? *order_ : none;
  std::string goods;
  if (order.order_goods)
    for (const auto& item : *order.order_goods) {
      // Null entries are skipped and each name ends its own line: goods A and B give
      // "A<br/>B<br/>".
      if (!item) continue;
      goods += display::HtmlText::escape(item->goods_name.value_or(""));
      goods += "<br/>";
    }
  // The time is cast before it is multiplied, so the product is made in double: 1400000000 becomes
  // 1400000000000, which a 32-bit integer could not hold.
  const std::string values[kRows] = {
      display::HtmlText::escape(order.order_sn.value_or("")), red(std::to_string(order.integral) + "K币"),
      MyDateFormat::getDateStringByDate4(double(order.order_time) * 1000), goods,
      red(display::HtmlText::escape(order.order_status.value_or("")))};
  for (std::size_t i = 0; i < kRows; ++i) labels_[i]->setText(values[i]);
  // Comes after the texts are set, since the list of goods can take any number of lines; the form
  // and then the button are placed after it.
  form()->reset();
  placeForm();
  placeConfirm();
}

// Confirming leaves the panel by the same path as its back button.
void HistoryOderInforPanel::onConfirm(display::Event&) { onBackButton(); }

}  // namespace app
