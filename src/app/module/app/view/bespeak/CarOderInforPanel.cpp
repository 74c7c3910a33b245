/*
 * Shows the values of one booking in a form table, using a single panel that is filled anew for
 * each show. show() hands the booking, title and callback to showContents(), which stores them and
 * invalidates the panel; draw() later writes the values into the rows. Titles and values are
 * matched by position, so titles() and valuesOf() must keep the same order and length.
 */
#include "app/module/app/view/bespeak/CarOderInforPanel.h"

#include "app/core/Data.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/SinglePanel.h"
#include "app/expand/TabContentSprite.h"
#include "app/expand/TabDataVO.h"
#include "app/expand/TabTextSprit.h"
#include "app/expand/TopHeader.h"
#include "app/model/app/MyBookServiceVO.h"
#include "app/module/app/view/bespeak/MyCarInfoItemRenderer.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

// Returns the holder itself by reference, so that show() can put the new panel into it. Callers of
// instance() get it read-only and must expect null before the first show.
std::shared_ptr<CarOderInforPanel>& CarOderInforPanel::single() { return singlePanel<CarOderInforPanel>(); }

const std::shared_ptr<CarOderInforPanel>& CarOderInforPanel::instance() { return single(); }

const std::vector<std::string>& CarOderInforPanel::titles() {
  static const std::vector<std::string> kTitles = {"订单号", "预约服务站", "预约车型", "预约日期", "到站日期", "处理状态"};
  return kTitles;
}

CarOderInforPanel::CarOderInforPanel() : FormTablePanel(kBottomInset, kScrollInset) {
  setName("CarOderInforPanel");
  std::vector<TabDataVO> rows;
  // The rows are built once with a blank as content; draw() puts the real values in.
  for (const auto& title : titles())
    rows.emplace_back(Value::object({{"title", title}, {"content", " "}}), TabDataVO::CONTENT_TYPE);
  setBody(std::make_shared<FormTableSprit>(std::move(rows)), kConfirm);
}

CarOderInforPanel::~CarOderInforPanel() = default;

bool CarOderInforPanel::show(const std::string&, const std::string& title, int, const std::string&, const std::string&,
                             std::optional<Flags> flags, Callback okFun, Callback, const std::string&,
                             const Value& data) {
  auto& panel = single();
  if (!panel) panel = std::make_shared<CarOderInforPanel>();
  // The contents are replaced before the opening, so a panel that is already open takes the new
  // booking too.
  panel->showContents(title, std::move(flags), std::move(okFun), data);
  return openOnTop(panel);
}

void CarOderInforPanel::showContents(const std::string& title, std::optional<Flags> flags, Callback okFun,
                                     const Value& data) {
  booking_ = data.as<MyBookServiceVO>();
  // Only a missing list becomes the single OK flag; an empty list that was passed stays empty.
  flags_ = flags ? std::move(*flags) : Flags{std::string(OK)};
  okFun_ = std::move(okFun);
  setTitle(title);
  if (header()) header()->setTitle(title);
  invalidate();
}

// A missing text becomes an empty one, so the result has six entries for every booking. The status
// goes last, wrapped in markup: "OK" becomes "<font color='#ff0000' >OK</font>".
std::vector<std::string> CarOderInforPanel::valuesOf(const MyBookServiceVO& booking) {
  std::string status = "<font color='#ff0000' >";
  status += booking.status.value_or("");
  status += "</font>";
  return {booking.servicenum.value_or(""),
          booking.servicename.value_or("") + " ",
          MyCarInfoItemRenderer::carOf(booking) + " ",
          MyCarInfoItemRenderer::timeOf(booking.dateline),
          MyCarInfoItemRenderer::timeOf(booking.arrivaltime),
          status};
}

void CarOderInforPanel::draw() {
  drawFrame();
  placeForm();
  // The values go in before the scroller is readjusted, so that it measures the table with its
  // present texts.
  if (booking_) showValues(valuesOf(*booking_));
  scroller()->readjustLayout();
  placeConfirm();
}

void CarOderInforPanel::onConfirm(display::Event&) {
  // The confirm callback closes the panel, then calls the caller's function when one was given.
  getFunction(okFun_)();
}

}  // namespace app
