/*
 * Turns field descriptions into input controls and reads their contents back into a request. The
 * constructor makes the controls, rows hands those same controls to a form table, and writeInto
 * later collects what the user entered in them. Pickers start without options from here;
 * fillPickers must run before they can offer any from the static tables.
 */
#include "app/module/app/screen/icar/account/CostFields.h"

#include "app/core/Data.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/MyTextInput.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/TextInput.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

namespace {
constexpr const char* kDigits = "0-9";
}

// Adds exactly one control per field, so controls_[i] belongs to fields_[i]. The other methods
// rely on this pairing, and the `continue` after a picker keeps it.
CostFieldSet::CostFieldSet(std::vector<CostField> fields) : fields_(std::move(fields)) {
  for (const auto& field : fields_) {
    if (field.kind == CostField::Picker) {
      auto picker = GeneralModelLocator::getPickerList(field.prompt);
      picker->setName(field.key);
      controls_.emplace_back(picker);
      continue;
    }
    std::shared_ptr<controls::TextInput> input;
    if (field.kind == CostField::Date) {
      input = std::make_shared<MyTextInput>();
      input->setStyleName(MyTheme::DATE_PICKER_INPUT);
    } else {
      input = std::make_shared<controls::TextInput>();
    }
    // The restriction admits neither a point nor a minus sign, so an amount such as 12.50 cannot
    // be typed.
    if (field.kind == CostField::Digits) input->setRestrict(std::string(kDigits));
    if (!field.prompt.empty()) input->setPrompt(field.prompt);
    input->setName(field.key);
    controls_.emplace_back(input);
  }
}

std::vector<TabDataVO> CostFieldSet::rows() const {
  std::vector<TabDataVO> out;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const auto& field = fields_[i];
    // A date row counts as plain input here; what sets it apart is the control made in the
    // constructor.
    const unsigned type = field.kind == CostField::Picker   ? TabDataVO::CHOOSE_TYPE
                          : field.kind == CostField::Digits ? TabDataVO::INPUT_NUM_TYPE
                                                            : TabDataVO::INPUT_TYPE;
    out.emplace_back(Value::object({{"title", field.title}, {"content", controls_[i]}}), type);
  }
  return out;
}

// Rows are searched in order, so with a repeated key the first one answers.
std::shared_ptr<controls::TextInput> CostFieldSet::input(const std::string& key) const {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i].key == key) return controls_[i].as<controls::TextInput>();
  return nullptr;
}

std::shared_ptr<MyPickerList> CostFieldSet::picker(const std::string& key) const {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i].key == key) return controls_[i].as<MyPickerList>();
  return nullptr;
}

void CostFieldSet::fillPickers() const {
  const auto tables = Data::getInstance().gameData->kStaticVO();
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i].kind != CostField::Picker) continue;
    // `table` is a pointer to member, joined to the tables object only here: the purchase form's
    // picker, for example, reads buyfeetypearr from it. The result is null while there are no
    // tables or when the field names none.
    const auto table = tables && fields_[i].table ? (*tables).*(fields_[i].table) : nullptr;
    auto picker = controls_[i].as<MyPickerList>();
    picker->setDataProvider(table && !table->empty() ? collectionOf(table) : nullptr);
  }
}

bool CostFieldSet::writeInto(Value& request, const std::vector<std::string>& order) const {
  std::vector<std::size_t> indexes;
  // With an order, keys that match no row are skipped and rows not named are not sent. On the
  // income rows summary, occurdate, totalprice, the order {totalprice, summary} gives indexes 2, 0
  // and leaves occurdate out.
  if (order.empty()) {
    for (std::size_t i = 0; i < fields_.size(); ++i) indexes.push_back(i);
  } else {
    for (const auto& key : order)
      for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].key == key) indexes.push_back(i);
  }
  for (const std::size_t i : indexes) {
    const auto& field = fields_[i];
    if (field.kind == CostField::Picker) {
      auto option = controls_[i].as<MyPickerList>()->selectedItem().as<GeneralTypeSimpleVO>();
      // Values of earlier fields are already in `request` at this point, so a caller that gets
      // false must discard it.
      if (!option) return false;
      // An option without a name is sent as an empty text and does not count as unselected.
      request.set(field.key, option->name.value_or(""));
    } else {
      request.set(field.key, controls_[i].as<controls::TextInput>()->text());
    }
  }
  return true;
}

bool CostFieldSet::isEmpty(const controls::TextInput& input) {
  return !GeneralModelLocator::checkInput(&input);
}

// The car id is read at the call, so a request belongs to the car that is current when it is
// built.
Value costRequest() { return Value::object({{"carid", AppModelLocator::getInstance().carid}}); }

}  // namespace app
