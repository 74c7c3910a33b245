/*
 * Makes the labels, rows and inputs of a booking form and reads what its pickers have chosen. The
 * functions keep no state of their own: each works only on its arguments and the shared theme,
 * font and picker sources.
 */
#include "app/module/app/view/bespeak/BookingForm.h"

#include "app/expand/MyPickerList.h"
#include "app/expand/MyTextInput.h"
#include "app/model/general/DistrictVO.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Label.h"

namespace app::booking {

using platform::runtime::Value;

std::shared_ptr<platform::controls::Label> heading(const std::string& text) {
  auto label = std::make_shared<platform::controls::Label>();
  label->setText(text);
  // The lookup can come back without a format; the label then keeps its default look.
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLU_BIG_TITLE_TEXTFORMAT))
    label->setTextFormat(*format);
  return label;
}

TabDataVO pickerRow(const std::string& title, const std::shared_ptr<MyPickerList>& picker) {
  return TabDataVO(Value::object({{"title", title}, {"content", Value(picker)}}), TabDataVO::CHOOSE_TYPE);
}

std::shared_ptr<MyPickerList> picker(const std::string& prompt, const std::string& name, const Value& itemRenderer) {
  auto made = GeneralModelLocator::getPickerList(prompt, itemRenderer);
  made->setName(name);
  return made;
}

std::shared_ptr<MyTextInput> dateInput(const std::string& prompt, const std::string& name) {
  auto input = std::make_shared<MyTextInput>();
  input->setStyleName(MyTheme::DATE_PICKER_INPUT);
  input->setPrompt(prompt);
  input->setName(name);
  return input;
}

// The result is null whenever the selected item yields no DistrictVO, so a picker with entries of
// another kind can pass chosen() and still give no id here.
Value chosenId(const MyPickerList& picker) {
  auto entry = picker.selectedItem().as<DistrictVO>();
  return entry ? entry->id : Value::null();
}

bool chosen(const MyPickerList& picker) { return !picker.selectedItem().isNullish(); }

void empty(std::initializer_list<MyPickerList*> pickers) {
  // Null pointers are skipped, so a form may list a picker it has not made.
  for (auto* p : pickers)
    if (p) p->setDataProvider(nullptr);
}

}  // namespace app::booking
