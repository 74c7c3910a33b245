/*
 * Lays out a table of field rows with a save button and builds the request from those rows. The
 * field set makes the controls at construction, initialize puts them on screen, and draw places
 * them and reports the resulting height to the parent and the detail screen. requestObj reads the
 * same controls at the moment it is called.
 */
#include "app/module/app/screen/icar/account/CostFormScreen.h"

#include "app/core/Data.h"
#include "app/expand/FormTableSprit.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

CostFormScreen::CostFormScreen(std::vector<CostField> fields, double saveY, std::vector<std::string> sendOrder)
    : fields_(std::move(fields)), saveY_(saveY), sendOrder_(std::move(sendOrder)) {}

CostFormScreen::~CostFormScreen() = default;

void CostFormScreen::initialize() {
  table_ = std::make_shared<FormTableSprit>(fields_.rows());
  table_->setName("table");
  addChild(table_);
  _sbmitbtn = form::button(MyTheme::RED_BIG_BTN, kSaveLabel, "save");
  addChild(_sbmitbtn);
  BaseScreen::initialize();
}

Value CostFormScreen::requestObj() {
  Value request = costRequest();
  // A request left half filled by an unselected picker is dropped and null returned.
  if (!fields_.writeInto(request, sendOrder_)) return Value();
  return request;
}

void CostFormScreen::draw() {
  BaseScreen::draw();
  if (!table_) return;
  const double width = Data::getInstance().screenData.viewPort().width;
  table_->validate();
  table_->setPosition(kInset, kInset);
  // Validation settles the button's size before it is centred: 400 wide in a viewport of 640 gives
  // x = 120.
  _sbmitbtn->validate();
  _sbmitbtn->setPosition((width - _sbmitbtn->width()) / 2, saveY_);
  // The height goes up on the first draw and then only after a data invalidation, so other redraws
  // do not keep invalidating the detail screen.
  if (measured_ && !isInvalid(INVALIDATION_FLAG_DATA)) return;
  measured_ = true;
  if (auto* container = dynamic_cast<controls::Control*>(parent()))
    container->setHeight(_sbmitbtn->y() + _sbmitbtn->height() + kBottomMargin);
  AppModelLocator::getInstance().invalidateSizeAccountDetailScreen();
}

}  // namespace app
