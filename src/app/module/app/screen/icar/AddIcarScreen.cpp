/*
 * Builds the add-car form as a title, a table of two text inputs and two pickers, and a button,
 * then centres the table and the button on the viewport. It neither fills the pickers nor reacts
 * to the button: the accessors give the controls to the code that does. That code also sets the
 * saving flag, which nothing here reads to block a tap.
 */
#include "app/module/app/screen/icar/AddIcarScreen.h"

#include "app/core/Data.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/TabDataVO.h"
#include "app/model/general/DistrictVO.h"
#include "app/model/general/ModelVO.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

namespace {

// Puts the picker into a row of the choosing type; the text rows come from form::inputRow instead.
TabDataVO pickerRow(const std::string& title, const std::shared_ptr<MyPickerList>& picker) {
  return TabDataVO(Value::object({{"title", title}, {"content", Value(picker)}}), TabDataVO::CHOOSE_TYPE);
}

}  // namespace

AddIcarScreen::AddIcarScreen() = default;

AddIcarScreen::~AddIcarScreen() = default;

void AddIcarScreen::initialize() {
  title_ = std::make_shared<controls::Label>();
  title_->setText(kTitle);
  addChild(title_);
  // Without a registered format the label keeps its default one.
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLU_BIG_TITLE_TEXTFORMAT))
    title_->setTextFormat(*format);

  userName_ = form::input(kOwnerPrompt, "userName");
  carNum_ = form::input(kVinPrompt, "carNum");
  seriesPicker_ = GeneralModelLocator::getPickerList(kSeriesPrompt);
  seriesPicker_->setName("seriesPicker");
  modelPicker_ = GeneralModelLocator::getPickerList(kModelPrompt);
  modelPicker_->setName("modelPicker");
  carTableSprite_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      form::inputRow(kOwnerTitle, userName_), pickerRow(kSeriesTitle, seriesPicker_),
      pickerRow(kModelTitle, modelPicker_), form::inputRow(kVinTitle, carNum_)});
  carTableSprite_->setName("carTable");
  addChild(carTableSprite_);

  _activeBtn = form::button(MyTheme::RED_BIG_BTN, kButtonLabel, "addCar");
  addChild(_activeBtn);
  BaseScreen::initialize();
}

void AddIcarScreen::draw() {
  BaseScreen::draw();
  // A draw before initialize has built the table has nothing to place.
  if (!carTableSprite_) return;
  const double width = Data::getInstance().screenData.viewPort().width;
  title_->validate();
  title_->setPosition(kSideX, kTitleY);
  // Validation comes first because the centring needs the table's box width and the button needs
  // its height.
  carTableSprite_->validate();
  carTableSprite_->setPosition((width - carTableSprite_->boxWidth()) / 2, kTableY);
  _activeBtn->validate();
  // The button moves with the table: one 300 high puts it at 84 + 300 + 40 = 424.
  _activeBtn->setPosition((width - _activeBtn->width()) / 2, kTableY + carTableSprite_->height() + kButtonGap);
}

}  // namespace app
