/*
 * Builds the fuel entry form, checks it, turns it into a request and lays it out. initialize makes
 * the inputs, puts them in a table and adds unit labels, a note and the save button as children of
 * the screen itself. check reports a missing value, and requestObj reads the same inputs.
 * showLastOil fills the hints and marks the data invalid, which makes draw measure the form again.
 * The radio options travel as positions, so their order matters.
 */
#include "app/module/app/screen/icar/account/OilCostScreen.h"

#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/MyTextInput.h"
#include "app/expand/TabDataVO.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/app/CarLastOilVO.h"
#include "app/model/general/GeneralTypeSimpleVO.h"
#include "app/model/general/KStaticVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/account/CostFields.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MyDateFormat.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Radio.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleGroup.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

std::string lang(const char* id) { return AssetsManager::getInstance().getLanguage(id); }

std::shared_ptr<controls::Label> grayLabel(bool html = false) {
  auto label = std::make_shared<controls::Label>();
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::GRAY_TEXTFORMAT3))
    label->setTextFormat(*format);
  label->setIsHTML(html);
  label->setTouchable(false);
  return label;
}

// Limits typing to the digits 0 to 9; requestObj later sends the text as it stands, without
// converting it.
std::shared_ptr<controls::TextInput> digits(const std::string& name) {
  auto input = form::input("", name);
  input->setRestrict(std::string("0-9"));
  return input;
}

TabDataVO row(const std::string& title, Value content, unsigned type) {
  return TabDataVO(Value::object({{"title", title}, {"content", std::move(content)}}), type);
}

// A null list gives no names. An option without a name stays as an empty label, so the positions
// after it don't shift.
std::vector<std::string> namesOf(const VoList<GeneralTypeSimpleVO>& options) {
  std::vector<std::string> out;
  if (options)
    for (const auto& option : *options)
      if (option) out.push_back(option->name.value_or(""));
  return out;
}

}  // namespace

OilCostScreen::OilCostScreen() = default;

OilCostScreen::~OilCostScreen() = default;

// Replaces the group passed in and returns the radios as the content of a table row. The caller
// keeps the group to read the chosen position later.
Value OilCostScreen::radios(const std::vector<std::string>& labels, std::shared_ptr<controls::ToggleGroup>& group) {
  group = std::make_shared<controls::ToggleGroup>();
  Value content = Value::array();
  for (const auto& label : labels) {
    auto radio = std::make_shared<controls::Radio>();
    radio->setLabel(label);
    group->addItem(radio);
    radios_.push_back(radio);
    content.push(Value(radio));
  }
  // Without labels, as when the static tables are absent, there is no first radio to select.
  if (group->numItems() > 0) group->setSelectedIndex(0);
  return content;
}

void OilCostScreen::initialize() {
  // The grade picker and the radio groups offer the tables as they stand when the form is made.
  const auto tables = Data::getInstance().gameData->kStaticVO();
  date_ = std::make_shared<MyTextInput>();
  date_->setStyleName(MyTheme::DATE_PICKER_INPUT);
  date_->setName("occurdate");
  mileage_ = digits("mileage");
  grade_ = GeneralModelLocator::getPickerList("");
  grade_->setName("oiltype");
  // Without grades the picker gets no data provider; check then finds no selected grade and
  // refuses the form.
  if (tables && tables->oilarr && !tables->oilarr->empty()) grade_->setDataProvider(collectionOf(tables->oilarr));
  price_ = digits("oilprice");
  total_ = digits("totalprice");
  amount_ = digits("oilamount");
  dateHint_ = grayLabel();
  dateHint_->setName("dateHint");
  mileageHint_ = grayLabel();
  mileageHint_->setName("mileageHint");

  // Elements of a braced list are evaluated from left to right, so the radios calls run in row
  // order. The two rows without a title place the hints right under the date and the mileage.
  table_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      row(lang("10000195"), radios({kYes, kNo}, fullGroup_), TabDataVO::RADIOBTN),
      row(lang("10000196"), Value(date_), TabDataVO::INPUT_TYPE),
      row("", Value(dateHint_), TabDataVO::LABEL),
      row(lang("10000198"), Value(mileage_), TabDataVO::INPUT_NUM_TYPE),
      row("", Value(mileageHint_), TabDataVO::LABEL),
      row(lang("10000206"), Value(grade_), TabDataVO::CHOOSE_TYPE),
      row(lang("10000200"), Value(price_), TabDataVO::INPUT_NUM_TYPE),
      row(lang("10000201"), Value(total_), TabDataVO::INPUT_NUM_TYPE),
      row(lang("10000202"), Value(amount_), TabDataVO::INPUT_NUM_TYPE),
      row(lang("10000203"), radios(namesOf(tables ? tables->envarr : nullptr), envGroup_), TabDataVO::RADIOBTN),
      row(lang("10000204"), radios(namesOf(tables ? tables->airconditionarr : nullptr), airGroup_), TabDataVO::RADIOBTN)});
  table_->setName("table");
  addChild(table_);
  // Each unit label is kept with its input, because it is not part of the table and draw has to
  // place it over that input.
  for (const auto& [id, input] : {std::pair{"10000192", price_}, std::pair{"10000193", total_}, std::pair{"10000194", amount_}}) {
    auto unit = grayLabel();
    unit->setText(lang(id));
    addChild(unit);
    units_.emplace_back(unit, input);
  }
  note_ = grayLabel(true);
  note_->setName("note");
  note_->setWordWrap(true);
  addChild(note_);
  submitBtn_ = form::button(MyTheme::RED_BIG_BTN, lang("10000205"), "save");
  addChild(submitBtn_);
  BaseScreen::initialize();
}

// Each failing test overwrites the one before, so a single tip is shown, for the last failure.
// With the date and the amount both empty it is 12000026, and a missing grade wins over all the
// others.
bool OilCostScreen::check() {
  std::string failed;
  if (CostFieldSet::isEmpty(*date_)) failed = "12000022";
  if (CostFieldSet::isEmpty(*mileage_)) failed = "12000023";
  if (CostFieldSet::isEmpty(*price_)) failed = "12000024";
  if (CostFieldSet::isEmpty(*total_)) failed = "12000025";
  if (CostFieldSet::isEmpty(*amount_)) failed = "12000026";
  const auto grade = grade_->selectedItem().as<GeneralTypeSimpleVO>();
  // Key 0 counts as no grade chosen, just like an empty selection.
  if (!grade || grade->key == 0) failed = "12000027";
  if (failed.empty()) return true;
  BottomTip::show(lang(failed.c_str()));
  return false;
}

Value OilCostScreen::requestObj() {
  Value request = costRequest();
  const auto grade = grade_->selectedItem().as<GeneralTypeSimpleVO>();
  // "是" is position 0 and "否" position 1, and the club server reads them so.
  request.set("isfull1", fullGroup_->selectedIndex());
  request.set("occurdate", date_->text());
  request.set("mileage", mileage_->text());
  // The 0 is only reached when no grade is selected, a state that check refuses.
  request.set("oiltype", grade ? grade->key : 0);
  request.set("oilprice", price_->text());
  request.set("totalprice", total_->text());
  request.set("oilamount", amount_->text());
  // A position and not a key: the second environment option is sent as 1.
  request.set("oilenv", envGroup_->selectedIndex());
  request.set("aircondition", airGroup_->selectedIndex());
  return request;
}

void OilCostScreen::showLastOil(const CarLastOilVO& last) {
  // The labels are made in initialize together with the table, so before that there is nothing to
  // write to.
  if (!table_) return;
  // A car that was never refuelled has no date or mileage to show, only the server's note.
  dateHint_->setText(last.updatetime > 0 ? MyDateFormat::getDateStringByDate3(double(last.updatetime) * 1000)
                                         : std::string());
  // A mileage of "5000" reads 5000(公里); an absent or empty one clears the hint, so no bare suffix
  // is shown.
  mileageHint_->setText(last.mileage && !last.mileage->empty() ? *last.mileage + kKmSuffix : std::string());
  note_->setText(last.memo.value_or(""));
  table_->reset();
  // Lets draw get past its measured_ check, since a new note can change the height of the form.
  invalidate(INVALIDATION_FLAG_DATA);
}

// Works from top to bottom, as each part is placed by the measured size of the one above: table,
// note, button, then the container's height. Moving a validate call below the lines that read its
// sizes would use stale ones.
void OilCostScreen::draw() {
  BaseScreen::draw();
  if (!table_) return;
  const double width = Data::getInstance().screenData.viewPort().width;
  table_->validate();
  table_->setPosition(kInset, kTop);
  for (const auto& [unit, input] : units_) {
    unit->validate();
    // Bounds are taken in this screen's coordinates, because the input lies inside the table and
    // the unit does not. An input at x 200, 400 wide, with a unit 40 wide puts the unit at 200 +
    // 400 - 10 - 40 = 550.
    const auto bounds = input->getBounds(this);
    unit->setPosition(bounds.x + bounds.width - kUnitRight - unit->width(), bounds.y + (bounds.height - unit->height()) / 2);
  }
  // The width comes before validate because the note wraps, so its height depends on it.
  note_->setWidth(width - 2 * kInset);
  note_->validate();
  note_->setPosition(kInset, table_->y() + table_->height() + kNoteGap);
  submitBtn_->validate();
  submitBtn_->setPosition((width - submitBtn_->width()) / 2, note_->y() + note_->height() + kNoteGap);
  // The container is resized on the first draw and after new data only; other draws just place the
  // parts.
  if (measured_ && !isInvalid(INVALIDATION_FLAG_DATA)) return;
  measured_ = true;
  // A button at 700 that is 80 high gives the container 700 + 80 + 20 = 800.
  if (auto* container = dynamic_cast<controls::Control*>(parent()))
    container->setHeight(submitBtn_->y() + submitBtn_->height() + kBottomMargin);
  AppModelLocator::getInstance().invalidateSizeAccountDetailScreen();
}

}  // namespace app
