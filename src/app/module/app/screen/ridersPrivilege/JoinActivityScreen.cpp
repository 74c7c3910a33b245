/*
 * Collects a recommendation from the owner and the prospective buyer and turns it into request
 * objects. The constructor makes the inputs and pickers, initialize() arranges them in three
 * headed tables, and draw() stacks everything and reports the height to the enclosing join screen.
 * init() fills in the member's name and mobile. check() tests the form, while requestObj() and
 * gettrydealerObj() only read it and test nothing themselves, so a caller that needs a complete
 * form runs check() first.
 */
#include "app/module/app/screen/ridersPrivilege/JoinActivityScreen.h"

#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/MyPickerList.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GameData.h"
#include "app/model/RoleVO.h"
#include "app/model/general/GettrydealerVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeJoinScreen.h"
#include "app/module/app/view/bespeak/BookingForm.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/module/my/AccountForm.h"
#include "app/module/my/LoginPanel.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

namespace {

std::string language(const char* id) { return AssetsManager::getInstance().getLanguage(id); }

// A wrapping label's height depends on its width, so draw() sets the width of these labels before
// measuring them.
std::shared_ptr<controls::Label> wrappedText(std::string_view formatName, const std::string& name) {
  auto label = std::make_shared<controls::Label>();
  label->setName(name);
  label->setWordWrap(true);
  if (auto format = FontManager::getInstance().getTextFormatByName(formatName)) label->setTextFormat(*format);
  return label;
}

bool filled(const std::shared_ptr<controls::TextInput>& input) { return GeneralModelLocator::checkInput(input.get()); }

// The position of a picker's choice in its list, as the club takes brands and series.
int position(const MyPickerList& picker) { return picker.selectedIndex(); }

}  // namespace

JoinActivityScreen::JoinActivityScreen() {
  // Made with the screen: its mediator binds them at its first arrival.
  comUserName = form::input("", "comUserName");
  comMobile = form::input("", "comMobile");
  comEmail = form::input("", "comEmail");
  comZipcode = form::input("", "comZipcode");
  comAddress = form::input("", "comAddress");
  carPicker = booking::picker(language("10000117"), "carPicker");
  proName = form::input("", "proName");
  proMobile = form::input("", "proMobile");
  proEmail = form::input("", "proEmail");
  proZipcode = form::input("", "proZipcode");
  proAddress = form::input("", "proAddress");
  proDetailAddress = form::input("", "proDetailAddress");
  brandPicker = booking::picker(language("10000134"), "brandPicker");
  seriesPicker = booking::picker(language("10000136"), "seriesPicker");
  modelPicker = booking::picker(language("10000138"), "modelPicker");
  // Province and city name an item renderer of their own; the other pickers are made without one.
  provincePicker = booking::picker(language("10000102"), "provincePicker", Value("GeneralDistrictItemRenderer"));
  cityPicker = booking::picker(language("10000103"), "cityPicker", Value("GeneralDistrictItemRenderer"));
  dealerPicker = booking::picker(language("10000184"), "dealerPicker");
  introText = wrappedText(FontManager::BLACK1_Text_TEXTFORMAT, "introText");
  statementText = wrappedText(FontManager::GRAY_TEXTFORMAT, "statementText");
  submitBtn = form::button(MyTheme::RED_BIG_BTN, language("10000183"), "submit");
}

JoinActivityScreen::~JoinActivityScreen() = default;

void JoinActivityScreen::initialize() {
  title_ = booking::heading(language("10000172"));
  addChild(title_);
  addChild(introText);
  const std::string name = language("10000175"), mobile = language("10000095"), email = language("10000112"),
                    zip = language("10000177"), detail = language("10000179");
  // Each entry pairs a heading's language id with the rows of the table below it. Pickers with an
  // empty row title continue the row above: series belongs to brand, and city and dealer to
  // province. modelPicker is left out on purpose, as it serves only the checks.
  const struct {
    const char* heading;
    std::vector<TabDataVO> rows;
  } sections[] = {
      {"10000174",
       {form::inputRow(name, comUserName), form::inputRow(mobile, comMobile), form::inputRow(email, comEmail),
        form::inputRow(zip, comZipcode), form::inputRow(detail, comAddress),
        booking::pickerRow(language("10000180"), carPicker)}},
      {"10000181",
       {form::inputRow(name, proName), form::inputRow(mobile, proMobile), form::inputRow(email, proEmail),
        form::inputRow(zip, proZipcode), form::inputRow(language("10000178"), proAddress),
        form::inputRow(detail, proDetailAddress)}},
      {"10000176",
       {booking::pickerRow(language("10000188"), brandPicker), booking::pickerRow("", seriesPicker),
        booking::pickerRow(language("10000189"), provincePicker), booking::pickerRow("", cityPicker),
        booking::pickerRow("", dealerPicker)}},
  };
  // Heading and table are pushed in the same pass, so both vectors have equal length and index i
  // in one belongs to index i in the other. draw() relies on this.
  for (const auto& section : sections) {
    headings_.push_back(booking::heading(language(section.heading)));
    addChild(headings_.back());
    tables_.push_back(std::make_shared<FormTableSprit>(section.rows));
    addChild(tables_.back());
  }
  addChild(statementText);
  addChild(submitBtn);
  BaseScreen::initialize();
}

void JoinActivityScreen::draw() {
  BaseScreen::draw();
  // title_ is made in initialize(), so a draw before that has no rows to place.
  if (!title_) return;
  const double width = Data::getInstance().screenData.viewPort().width;
  double y = kInset;
  // Places a control at the running y and moves y past it. Validating first makes the height
  // current: a title 40 high at y 20 leaves y at 20 + 40 + 20 = 80 for the next one. The order of
  // the calls is therefore the order on screen.
  auto stack = [&](controls::Control& control) {
    control.validate();
    control.setPosition(kInset, y);
    y += control.height() + kGap;
  };
  stack(*title_);
  // The width must be set before stacking, because wrapping to it decides the height that is added
  // to y.
  introText->setWidth(width - 2 * kInset);
  stack(*introText);
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    stack(*headings_[i]);
    stack(*tables_[i]);
  }
  statementText->setWidth(width - 2 * kInset);
  stack(*statementText);
  submitBtn->validate();
  // Centred by its own width, so it is placed here rather than by the stack helper, which aligns
  // to the left inset.
  submitBtn->setPosition((width - submitBtn->width()) / 2, y);
  // contentHeight() reads the button's position, so this has to follow its placement. Nothing is
  // reported when no join screen is found.
  if (auto* join = RiderPrivilegeJoinScreen::of(*this)) join->setAreaHeight(contentHeight());
}

double JoinActivityScreen::contentHeight() const { return submitBtn->y() + submitBtn->height() + kRoomBelow; }

void JoinActivityScreen::init() {
  BaseScreen::init();
  const auto& member = Data::getInstance().gameData->roleVO();
  // With no member the fields stay as they are, and still editable if no earlier call has locked
  // them.
  if (!member) {
    LoginPanel::show();
    return;
  }
  // A member value that is absent becomes an empty text. Since the rows are then locked, an absent
  // mobile can't be typed in here; check() leads to the mobile panel instead.
  comUserName->setText(member->username.value_or(""));
  comMobile->setText(member->mobile.value_or(""));
  comUserName->setIsEditable(false);
  comMobile->setIsEditable(false);
}

bool JoinActivityScreen::check() const {
  // Holds the message to show; empty means that no test has failed so far. Each language id used
  // below must therefore yield a text, or its failure would count as a pass.
  std::string message;
  if (!filled(comUserName)) message = language("12000001");
  // Returns at once and drops a message already set for the name, so the panel appears without a
  // tip.
  if (!filled(comMobile)) {
    AppModelLocator::getInstance().showMobilePanel();
    return false;
  }
  const struct {
    bool ok;
    const char* id;
  } checks[] = {
      {booking::chosen(*carPicker), "10000127"},       {filled(proName), "12000007"},
      {filled(proMobile), "12000008"},                  {filled(proEmail), "12000009"},
      {filled(proZipcode), "12000010"},                 {filled(proAddress), "12000011"},
      {filled(proDetailAddress), "12000012"},           {booking::chosen(*brandPicker), "12000013"},
      {booking::chosen(*seriesPicker), "12000014"},     {booking::chosen(*modelPicker), "12000015"},
      {booking::chosen(*provincePicker), "12000016"},   {booking::chosen(*cityPicker), "12000017"},
      {booking::chosen(*dealerPicker), "12000019"},
  };
  // There is no early exit, so a later failure overwrites an earlier one. With proName and
  // proEmail both empty, 12000007 is replaced by 12000009 and only that is shown. Reordering the
  // table changes which message wins.
  for (const auto& c : checks)
    if (!c.ok) message = language(c.id);
  if (message.empty()) return true;
  BottomTip::show(message);
  return false;
}

Value JoinActivityScreen::requestObj() const {
  // Either cast may give null when nothing suitable is chosen: the car type is then sent as an
  // empty text and the dealer id as an empty Value.
  auto car = carPicker->selectedItem().as<CarSimpleVO>();
  auto dealer = dealerPicker->selectedItem().as<GettrydealerVO>();
  // The prospective buyer's address row has no key of its own: `address` carries the
  // detailed address, as the club server takes it.
  return Value::object({{"uid", ""},
                        {"comusername", comUserName->text()},
                        {"commobile", comMobile->text()},
                        {"comemail", comEmail->text()},
                        {"comzipcode", comZipcode->text()},
                        {"cprovince", ""},
                        {"ccity", ""},
                        {"cdistrict", ""},
                        {"comaddress", comAddress->text()},
                        {"comcar", car ? car->carType() : std::string()},
                        {"prospectivename", proName->text()},
                        {"prospectivemobile", proMobile->text()},
                        {"prospectiveemail", proEmail->text()},
                        {"sprovince", ""},
                        {"scity", ""},
                        {"sdistrict", ""},
                        {"prospectivezipcode", proZipcode->text()},
                        {"address", proDetailAddress->text()},
                        {"brand", position(*brandPicker)},
                        {"carsets", position(*seriesPicker)},
                        {"dealer_id", dealer ? Value(dealer->dealerid) : Value()}});
}

// Sends the chosen entries' ids, unlike requestObj(), which sends brand and series as positions in
// their lists. The two forms are not interchangeable.
Value JoinActivityScreen::gettrydealerObj() const {
  return Value::object({{"pid", booking::chosenId(*provincePicker)},
                        {"cid", booking::chosenId(*cityPicker)},
                        {"carseries", booking::chosenId(*seriesPicker)}});
}

}  // namespace app
