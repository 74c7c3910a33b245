/*
 * Builds the booking form as two tables with a heading each, stacked above a submit button, and
 * turns its state into request data. The controls are public members, so that outside code can
 * fill the pickers and listen to them; nothing is sent from here. gettrydealerObj supplies the
 * criteria for finding dealers, check tells whether the needed pickers have a choice, and
 * requestObj then collects the booking. These three read the controls directly and so need
 * initialize to have run.
 */
#include "app/module/app/screen/driveAppointment/DriveAppointmentIndexScreen.h"

#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/MyTextInput.h"
#include "app/expand/TabDataVO.h"
#include "app/model/general/GettrydealerVO.h"
#include "app/module/app/view/bespeak/BookingForm.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextInput.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

namespace {

std::string language(const char* id) { return AssetsManager::getInstance().getLanguage(id); }

// Wraps a control in a table row of the given type, for the rows whose type is chosen here: the
// date field and the remark.
TabDataVO row(const std::string& title, const std::shared_ptr<controls::TextInput>& input, unsigned type) {
  return TabDataVO(Value::object({{"title", title}, {"content", Value(input)}}), type);
}

}  // namespace

DriveAppointmentIndexScreen::DriveAppointmentIndexScreen() = default;

DriveAppointmentIndexScreen::~DriveAppointmentIndexScreen() = default;

void DriveAppointmentIndexScreen::initialize() {
  heading_ = booking::heading(language("10000110"));
  addChild(heading_);
  userNameInput = form::input("", "userName");
  userPhone = form::input("", "userPhone");
  userEmail = form::input("", "userEmail");
  // The date field is a MyTextInput, kept under that type in the member; it is cast to TextInput
  // below because row takes that type.
  timeBtn = booking::dateInput("", "arrivalDate");
  brandPickList = booking::picker(language("12000013"), "brandPicker");
  carInfoPickList = booking::picker(language("12000014"), "seriesPicker");
  // The series picker has an empty row title, so that it reads as a second line of the brand row
  // above it. The dealer table does the same with the city, district and dealer pickers under the
  // province row.
  userInfoTable = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      form::inputRow(language("10000111"), userNameInput), form::inputRow(language("10000095"), userPhone),
      form::inputRow(language("10000112"), userEmail),
      row(language("10000113"), std::static_pointer_cast<controls::TextInput>(timeBtn), TabDataVO::INPUT_TYPE),
      booking::pickerRow(language("10000240"), brandPickList), booking::pickerRow("", carInfoPickList)});
  userInfoTable->setName("memberTable");
  addChild(userInfoTable);

  dealerHeading_ = booking::heading(kDealerHeading);
  addChild(dealerHeading_);
  // The three district pickers name a renderer for their items; the dealer picker below is created
  // without one.
  provincePicklist = booking::picker(language("10000102"), "provincePicker", Value("GeneralDistrictItemRenderer"));
  cityPicklist = booking::picker(language("10000103"), "cityPicker", Value("GeneralDistrictItemRenderer"));
  districtPicklist = booking::picker(language("10000104"), "districtPicker", Value("GeneralDistrictItemRenderer"));
  dealerPickList = booking::picker(kDealerPrompt, "dealerPicker");
  stateText = std::make_shared<controls::TextArea>();
  stateText->setName("remark");
  dealerInfoTabel = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      booking::pickerRow(kDealerTitle, provincePicklist), booking::pickerRow("", cityPicklist),
      booking::pickerRow("", districtPicklist), booking::pickerRow("", dealerPickList),
      row(kRemarkTitle, stateText, TabDataVO::TEXT_AREA)});
  dealerInfoTabel->setName("dealerTable");
  addChild(dealerInfoTabel);

  sbmitbtn = form::button(MyTheme::RED_BIG_BTN, kSubmitLabel, "submit");
  addChild(sbmitbtn);
  BaseScreen::initialize();
}

void DriveAppointmentIndexScreen::draw() {
  BaseScreen::draw();
  // The table is missing until initialize has built it, and there is nothing to place before that.
  if (!dealerInfoTabel) return;
  const double width = Data::getInstance().screenData.viewPort().width;
  // Each part is validated before it is placed, so that sizes read further down, such as the
  // dealer heading's height and the button's width, are up to date.
  heading_->validate();
  heading_->setPosition(kSideX, kHeadingY);
  userInfoTable->validate();
  userInfoTable->setPosition(kSideX, kMemberTableY);
  dealerHeading_->validate();
  dealerHeading_->setPosition(kSideX, kDealerHeadingY);
  dealerInfoTabel->validate();
  // The dealer heading has a fixed position, but its table follows the heading's height: a heading
  // 32 high puts the table at 628 + 32 + 30 = 690.
  dealerInfoTabel->setPosition(kSideX, dealerHeading_->y() + dealerHeading_->height() + kDealerTableGap);
  sbmitbtn->validate();
  // The button's distance counts from the top of the dealer table, not from its bottom: a table at
  // 690 puts the button at 690 + 488 = 1178. A table that grows taller does not push the button
  // down, so kSubmitGap has to be kept in step with the table's rows.
  sbmitbtn->setPosition((width - sbmitbtn->width()) / 2, dealerInfoTabel->y() + kSubmitGap);
}

// The loop does not stop at the first empty picker, so a later one overwrites the message: with
// series and city both unset, the city's prompt is shown. The brand picker and the text fields are
// not looked at, so a true result says nothing about them.
bool DriveAppointmentIndexScreen::check() const {
  std::string message;
  for (const auto* needed : {carInfoPickList.get(), provincePicklist.get(), cityPicklist.get(),
                             districtPicklist.get(), dealerPickList.get()})
    if (!booking::chosen(*needed)) message = needed->prompt();
  if (message.empty()) return true;
  BottomTip::show(message);
  return false;
}

// The dealer's id is read from the selected item itself, and is 0 when nothing is selected or the
// item is not a GettrydealerVO. Province, city and district are left out; they serve only the
// dealer lookup. Texts are passed on as typed.
Value DriveAppointmentIndexScreen::requestObj() const {
  auto dealer = dealerPickList->selectedItem().as<GettrydealerVO>();
  return Value::object({{"dealer_id", dealer ? dealer->dealerid : 0},
                        {"name", userNameInput->text()},
                        {"phone", userPhone->text()},
                        {"email", userEmail->text()},
                        {"carseries", booking::chosenId(*carInfoPickList)},
                        {"arrivaltime", timeBtn->text()},
                        {"bespokeremark", stateText->text()}});
}

// Reads the pickers at the moment of the call, so after a change of district or series it has to
// be called again to get matching criteria.
Value DriveAppointmentIndexScreen::gettrydealerObj() const {
  return Value::object({{"pid", booking::chosenId(*provincePicklist)},
                        {"cid", booking::chosenId(*cityPicklist)},
                        {"did", booking::chosenId(*districtPicklist)},
                        {"carseries", booking::chosenId(*carInfoPickList)}});
}

}  // namespace app
