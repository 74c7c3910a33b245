/*
 * Shows one service order in a pop-up whose single instance is reused. The constructor builds the
 * rows once with blank values; each show stores the order, title and flags and invalidates, and
 * draw then writes the order's values into the rows. clear drops the order and blanks the rows, so
 * that the kept instance does not carry old values along.
 */
#include "app/module/app/view/icar/CarServiceInforPanel.h"

#include "app/core/Data.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/SinglePanel.h"
#include "app/expand/TabDataVO.h"
#include "app/expand/TabContentSprite.h"
#include "app/expand/TabTextSprit.h"
#include "app/expand/TopHeader.h"
#include "app/model/app/CarServiceVO.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

std::shared_ptr<CarServiceInforPanel>& CarServiceInforPanel::single() { return singlePanel<CarServiceInforPanel>(); }

const std::shared_ptr<CarServiceInforPanel>& CarServiceInforPanel::instance() { return single(); }

CarServiceInforPanel::CarServiceInforPanel() : FormTablePanel(kBottomInset, kScrollInset) {
  setName("CarServiceInforPanel");
  std::vector<TabDataVO> rows;
  // The title order must match the value order of valuesOf, as the rows are filled by position.
  for (const char* title : {kIdTitle, kCostTitle, kStationTitle, kWorkTitle})
    rows.emplace_back(Value::object({{"title", title}, {"content", " "}}), TabDataVO::CONTENT_TYPE);
  setBody(std::make_shared<FormTableSprit>(std::move(rows)), kConfirm);
}

CarServiceInforPanel::~CarServiceInforPanel() = default;

bool CarServiceInforPanel::show(const std::string&, const std::string& title, int, const std::string&,
                                const std::string&, std::optional<Flags> flags, Callback, Callback, const std::string&,
                                const Value& data) {
  // A reference to the shared slot, so that the assignment below keeps the new panel for later
  // calls.
  auto& panel = single();
  if (!panel) panel = std::make_shared<CarServiceInforPanel>();
  panel->showContents(title, std::move(flags), data);
  return openOnTop(panel);
}

void CarServiceInforPanel::showContents(const std::string& title, std::optional<Flags> flags, const Value& data) {
  order_ = data.as<CarServiceVO>();
  // Absent flags become an empty list, which gives the plain kConfirm label in draw.
  flags_ = flags ? std::move(*flags) : Flags{};
  setTitle(title);
  if (header()) header()->setTitle(title);
  invalidate();
}

std::vector<std::string> CarServiceInforPanel::valuesOf(const CarServiceVO& order) {
  // One value per row title, in the same order. An amount of 350 shows as a red "350元"; an absent
  // station or work text becomes an empty string.
  return {std::to_string(order.serviceid),
          "<font color='#ff0000' >" + Value(order.sosumamt).toString() + "元" + "</font>",
          order.servicename.value_or(""), order.sofaultdesc.value_or("")};
}

void CarServiceInforPanel::draw() {
  drawFrame();
  placeForm();
  if (order_) showValues(valuesOf(*order_));
  // Comes after the values, so that the scroll layout is worked out with the texts just written.
  scroller()->readjustLayout();
  confirmBtn()->setLabel(flags_.size() == 2 ? kConfirmAdd : kConfirm);
  placeConfirm();
}

void CarServiceInforPanel::clear() {
  order_ = nullptr;
  const auto& rows = form()->rows();
  // The same single blank the constructor starts the rows with.
  for (const auto& row : rows) row->tabContentSprite()->setData(Value(" "));
  form()->reset();
}

void CarServiceInforPanel::onConfirm(display::Event&) { defaultBtnFunction(); }

}  // namespace app
