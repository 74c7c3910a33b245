/*
 * Builds a booking form of two tables, member details and service choice, then checks it and packs
 * it into request values. initialize makes the fields and draw stacks them from top to bottom. The
 * fields themselves hold the form's state: check, requestObj and gettrydealerObj read them anew at
 * each call, so initialize must have run before any of them. The last of these gathers just the
 * chosen area and car model, apart from the booking.
 */
#include "app/module/app/screen/maintainAppointment/MaintainAppointmentIndexScreen.h"

#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/MyTextInput.h"
#include "app/expand/TabDataVO.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/general/ServiceStationSimpleVO.h"
#include "app/module/app/view/bespeak/BookingForm.h"
#include "app/module/app/view/bespeak/BookingTabScreen.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Check.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleGroup.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

namespace {

std::string language(const char* id) { return AssetsManager::getInstance().getLanguage(id); }

// The order counts: requestObj sends the ticked check's position, so moving an id changes what a
// request says. kKinds must match the number of ids, since a shorter list would leave null
// pointers for language().
constexpr const char* kKindIds[MaintainAppointmentIndexScreen::kKinds] = {"10000122", "10000123", "10000124",
                                                                          "10000125", "10000126"};

}  // namespace

MaintainAppointmentIndexScreen::MaintainAppointmentIndexScreen() = default;

MaintainAppointmentIndexScreen::~MaintainAppointmentIndexScreen() = default;

void MaintainAppointmentIndexScreen::initialize() {
  heading_ = booking::heading(language("10000110"));
  addChild(heading_);
  userNameInput_ = form::input(language("10000097"), "userName");
  userPhone_ = form::input(language("10000098"), "userPhone");
  userEmail_ = form::input(language("10000114"), "userEmail");
  timeBtn_ = booking::dateInput(language("10000115"), "arrivalDate");
  // The renderer is given by name as a string, so a misspelt one still compiles.
  carList_ = booking::picker(language("10000117"), "carPicker", Value("CarListItemRenderer"));
  userInfoTable_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      form::inputRow(language("10000111"), userNameInput_), form::inputRow(language("10000095"), userPhone_),
      form::inputRow(language("10000112"), userEmail_),
      TabDataVO(Value::object({{"title", language("10000113")}, {"content", Value(std::static_pointer_cast<controls::TextInput>(timeBtn_))}}),
                TabDataVO::INPUT_TYPE),
      booking::pickerRow(language("10000117"), carList_)});
  userInfoTable_->setName("memberTable");
  addChild(userInfoTable_);

  serviceHeading_ = booking::heading(language("10000118"));
  addChild(serviceHeading_);
  provincePicklist_ = booking::picker(language("10000102"), "provincePicker", Value("GeneralDistrictItemRenderer"));
  cityPicklist_ = booking::picker(language("10000103"), "cityPicker", Value("GeneralDistrictItemRenderer"));
  districtPicklist_ = booking::picker(language("10000104"), "districtPicker", Value("GeneralDistrictItemRenderer"));
  serverPickList_ = booking::picker(language("10000120"), "stationPicker");
  // The group makes the checks one choice, read through selectedIndex().
  kindGroup_ = std::make_shared<controls::ToggleGroup>();
  Value checks = Value::array();
  for (const char* id : kKindIds) {
    auto check = std::make_shared<controls::Check>();
    check->setLabel(language(id));
    check->setName(std::string("kind") + id);
    kindGroup_->addItem(check);
    kindChecks_.push_back(check);
    // The array holds the checks as Button pointers for the table row, while kindChecks_ keeps the
    // same objects as Check.
    checks.push(Value(std::static_pointer_cast<controls::Button>(check)));
  }
  // Only the province row carries a title; the city, district and station rows below it pass an
  // empty one and read as its continuation.
  serviceTable_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      booking::pickerRow(language("10000119"), provincePicklist_), booking::pickerRow("", cityPicklist_),
      booking::pickerRow("", districtPicklist_), booking::pickerRow("", serverPickList_),
      TabDataVO(Value::object({{"title", language("10000121")}, {"content", checks}}), TabDataVO::CHECKBOX)});
  serviceTable_->setName("serviceTable");
  addChild(serviceTable_);

  sbmitbtn_ = form::button(MyTheme::RED_BIG_BTN, language("10000116"), "submit");
  addChild(sbmitbtn_);
  BaseScreen::initialize();
}

void MaintainAppointmentIndexScreen::draw() {
  BaseScreen::draw();
  // Before initialize has built the form, the pointers used below are null.
  if (!serviceTable_) return;
  const double width = Data::getInstance().screenData.viewPort().width;
  heading_->validate();
  heading_->setPosition(kSideX, kHeadingY);
  userInfoTable_->validate();
  userInfoTable_->setPosition(kSideX, kMemberTableY);
  carList_->setWidth(kCarPickerWidth);
  serviceHeading_->validate();
  // The offset is counted from the member table's top, not from its measured foot, so a further
  // row in that table needs a larger kServiceHeadingGap.
  serviceHeading_->setPosition(kSideX, kMemberTableY + kServiceHeadingGap);
  serviceTable_->validate();
  // This table, by contrast, follows the heading's real height, which is why the heading is
  // validated first.
  serviceTable_->setPosition(kSideX, serviceHeading_->y() + serviceHeading_->height());
  sbmitbtn_->validate();
  // kSubmitGap also counts from the table's top and has to exceed the table's height to keep the
  // button clear of it. Across, a width of 640 and a button of 400 give x 120.
  sbmitbtn_->setPosition((width - sbmitbtn_->width()) / 2, serviceTable_->y() + kSubmitGap);
  // Comes last because the total is taken from the button's final place: y 1000 and height 80 pass
  // on 1080 plus kBottomRoom.
  BookingTabScreen::setContainerHeight(*this, sbmitbtn_->y() + sbmitbtn_->height() + kBottomRoom);
}

// Besides giving the answer, a failed check shows the tip itself, so a caller need not report it
// again.
bool MaintainAppointmentIndexScreen::check() const {
  // Each failed test overwrites the message, so the last failure in this order is the one shown:
  // with both the name and the station missing, the tip is about the station.
  std::string message;
  if (!GeneralModelLocator::checkInput(userNameInput_.get())) message = language("10000105");
  if (!GeneralModelLocator::checkInput(userPhone_.get())) message = language("10000106");
  // This message is the same text that serves as the field's prompt.
  if (!GeneralModelLocator::checkInput(userEmail_.get())) message = language("10000114");
  if (!booking::chosen(*carList_)) message = language("10000127");
  // Index 0 is a valid choice, the first check; only a negative index means none is ticked.
  if (kindGroup_->selectedIndex() < 0) message = language("10000128");
  // The station belongs to the chosen district: without the whole area chosen it would be a former one's.
  for (const auto* area : {provincePicklist_.get(), cityPicklist_.get(), districtPicklist_.get()})
    if (!booking::chosen(*area)) message = area->prompt();
  // requestObj takes the dealer's id from this object and would send 0 without it.
  if (!serverPickList_->selectedItem().as<ServiceStationSimpleVO>()) message = language("12000019");
  if (message.empty()) return true;
  BottomTip::show(message);
  return false;
}

// Does no checking of its own: without a station dealer_id is 0, and without a car mycar is empty,
// so check has to pass first for a complete booking.
Value MaintainAppointmentIndexScreen::requestObj() const {
  auto station = serverPickList_->selectedItem().as<ServiceStationSimpleVO>();
  auto car = carList_->selectedItem().as<CarSimpleVO>();
  // bespokecon carries the position of the ticked check, not its label or id: the third check
  // gives 2.
  return Value::object({{"name", userNameInput_->text()},
                        {"dealer_id", station ? station->serviceid : 0},
                        {"phone", userPhone_->text()},
                        {"email", userEmail_->text()},
                        {"mycar", car ? car->carType() : std::string()},
                        {"arrivaltime", timeBtn_->text()},
                        {"bespokecon", kindGroup_->selectedIndex()},
                        {"bespokeremark", kRemark}});
}

// Can be called on a half-filled form, as it needs no station.
Value MaintainAppointmentIndexScreen::gettrydealerObj() const {
  // Here the bare carmodel is sent, where requestObj sends carType(). No car and a car without a
  // model both give an empty string, so the receiver cannot tell them apart.
  auto car = carList_->selectedItem().as<CarSimpleVO>();
  return Value::object({{"pid", booking::chosenId(*provincePicklist_)},
                        {"cid", booking::chosenId(*cityPicklist_)},
                        {"did", booking::chosenId(*districtPicklist_)},
                        {"carmodel", car ? car->carmodel.value_or("") : std::string()}});
}

}  // namespace app
