/*
 * Ties a category picker to a navigator of entry forms, with the category code as the link between
 * them. Screen data goes through selectData(), which turns the code into a picker index; the
 * picker's change event then makes onPickerChange() show the form registered under that code. A
 * tap on the picker joins the same path at the change event. Because forms must be shown on the
 * stage, data that comes earlier is marked in selectOnStage_ and picked up by onAddedToStage().
 * draw() stacks picker and form and passes the total height outward.
 */
#include "app/module/app/screen/icar/account/AccountDetailScreen.h"

#include <cmath>

#include "app/core/Data.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/expand/MyPickerList.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/account/BreakCostScreen.h"
#include "app/module/app/screen/icar/account/BuyCostScreen.h"
#include "app/module/app/screen/icar/account/CostCategory.h"
#include "app/module/app/screen/icar/account/CrossCostScreen.h"
#include "app/module/app/screen/icar/account/DecorateCostScreen.h"
#include "app/module/app/screen/icar/account/IncomeCostScreen.h"
#include "app/module/app/screen/icar/account/InsuranceCostScreen.h"
#include "app/module/app/screen/icar/account/MaintainCostScreen.h"
#include "app/module/app/screen/icar/account/MyAccountListScreen.h"
#include "app/module/app/screen/icar/account/OilCostScreen.h"
#include "app/module/app/screen/icar/account/ParkCostScreen.h"
#include "app/module/app/screen/icar/account/ProjectCostScreen.h"
#include "app/module/app/screen/icar/account/RefitCostScreen.h"
#include "app/module/app/screen/icar/account/UpkeepCostScreen.h"
#include "app/module/app/screen/icar/account/WachCostScreen.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/utils/Log.h"
#include "platform/controls/ListCollection.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

// Registers the form's class, not an instance, under its category code. The picker items carry the
// same code as their type, so a code missing here would leave its picker entry without a form.
template <class Form>
void addForm(BaseScreenNavigator& navigator, std::string_view code) {
  navigator.addScreen(std::string(code), std::make_shared<BaseScreenNavigatorItem>(ScreenClass::of<Form>()));
}

}  // namespace

AccountDetailScreen::AccountDetailScreen() = default;

AccountDetailScreen::~AccountDetailScreen() = default;

void AccountDetailScreen::initialize() {
  picker_ = GeneralModelLocator::getPickerList(kPrompt);
  picker_->setName("categoryPicker");
  platform::runtime::ValueList items;
  // The items keep the order of CostCategory::all(), because selectData() uses a position in that
  // list directly as the picker's index.
  for (const auto& category : CostCategory::all())
    items.push_back(Value::object({{"text", std::string(category.pickerText)}, {"type", std::string(category.code)}}));
  // Filled without a selection: the screen data picks the category.
  picker_->setDataProvider(std::make_shared<controls::ListCollection>(std::move(items)), -1);
  addChild(picker_);

  forms_ = std::make_shared<BaseScreenNavigator>();
  forms_->setName("formNavigator");
  addForm<RefitCostScreen>(*forms_, REFIT_COST);
  addForm<BreakCostScreen>(*forms_, BREAK_COST);
  addForm<BuyCostScreen>(*forms_, BUY_COST);
  addForm<CrossCostScreen>(*forms_, CROSS_COST);
  addForm<DecorateCostScreen>(*forms_, DECORATE_COST);
  addForm<IncomeCostScreen>(*forms_, INCOME_COST);
  addForm<InsuranceCostScreen>(*forms_, INSURANCE_COST);
  addForm<MaintainCostScreen>(*forms_, MAINTAIN_COST);
  addForm<WachCostScreen>(*forms_, WACH_COST);
  addForm<OilCostScreen>(*forms_, OIL_COST);
  addForm<ParkCostScreen>(*forms_, PARK_COST);
  addForm<ProjectCostScreen>(*forms_, PROJECT_COST);
  addForm<UpkeepCostScreen>(*forms_, UPKEEP_COST);
  addChild(forms_);
  // Attached after the items are in and the forms are registered, so the first change handled is
  // one that can find its form.
  picker_->addEventListener(display::Event::CHANGE, this, &AccountDetailScreen::onPickerChange);
  addEventListener(display::Event::ADDED_TO_STAGE, this, &AccountDetailScreen::onAddedToStage);
  AppModelLocator::getInstance().accountDetailScreen = std::dynamic_pointer_cast<display::DisplayObject>(shared_from_this());
  BaseScreen::initialize();
  // The call below already serves data that setData() left waiting, so the mark is cleared to keep
  // a later ADDED_TO_STAGE from selecting a second time.
  selectOnStage_ = false;
  selectData();
}

void AccountDetailScreen::setData(Value data) {
  BaseScreen::setData(std::move(data));
  // A form put into the frame off the stage would get no mediator: the frame's
  // navigator sets the data before it adds the frame, so the pick waits for the stage.
  if (stage())
    selectData();
  else
    selectOnStage_ = true;
}

void AccountDetailScreen::onAddedToStage(display::Event&) {
  if (!selectOnStage_) return;
  // The mark is used up once: putting the frame back on the stage without new data keeps the
  // category the member picked.
  selectOnStage_ = false;
  selectData();
}

void AccountDetailScreen::selectData() {
  // setData() can come before initialize(), when there is no picker. The code stays in data() and
  // initialize() calls this again at its end.
  if (!picker_) return;
  const std::string code = data().isString() ? data().asString() : std::string();
  // Data that is no string, an empty code and an unknown code all match nothing and so fall back
  // to index 0, the first category.
  int index = 0;
  const auto& all = CostCategory::all();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].code == code) index = int(i);
  picker_->setSelectedIndex(index);
}

void AccountDetailScreen::onPickerChange(display::Event&) {
  const Value item = picker_->selectedItem();
  const Value code = item.get("type");
  // An item without a usable code leaves the form on show as it is.
  if (!code.isString() || code.asString().empty()) return;
  Log::print("AccountDetailScreen", code.asString());
  // A change that names the form already on show is dropped, so that form isn't shown anew.
  if (forms_->activeScreenID() != code.asString()) forms_->showScreenWithData(code.asString());
}

void AccountDetailScreen::draw() {
  BaseScreen::draw();
  if (!picker_) return;
  const double width = Data::getInstance().screenData.viewPort().width;
  // Validated before its height is read to place the forms under it.
  picker_->validate();
  picker_->setWidth(width - 2 * kInset);
  picker_->setPosition(kInset, kInset);
  forms_->setWidth(width);
  forms_->setPosition(0, picker_->y() + picker_->height() + kFormGap);
  // An explicit height that was never set is NaN and would spoil the sum below, so it counts as 0.
  // With a picker 60 high the forms start at 20 + 60 + 10 = 90; the total is then 90 without a
  // form height and 590 with one of 500.
  const double formHeight = std::isnan(forms_->explicitHeight()) ? 0 : forms_->explicitHeight();
  const double height = forms_->y() + formHeight;
  // The cast gives null both for no parent and for a parent that is not a Control, and the height
  // is then not passed on.
  if (auto* container = dynamic_cast<controls::Control*>(parent())) container->setHeight(height);
  // The tab takes the height only in a pass with the data flag set, and lock() skips a tab that no
  // longer exists.
  if (isInvalid(INVALIDATION_FLAG_DATA))
    if (auto tab = AppModelLocator::getInstance().myAccountListScreen.lock()) tab->setHeight(height);
}

}  // namespace app
