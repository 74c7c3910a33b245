#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "app/expand/TabDataVO.h"
#include "platform/base/Value.h"

namespace platform::controls {
class Label;
class TextInput;
}  // namespace platform::controls

namespace app {
class MyPickerList;
class MyTextInput;
}  // namespace app

// The pieces both booking forms are built from, and the rules their pickers share.
namespace app::booking {

// A heading in the forms' blue title format.
std::shared_ptr<platform::controls::Label> heading(const std::string& text);
// A form-table row holding a picker; an empty title leaves the title column blank.
TabDataVO pickerRow(const std::string& title, const std::shared_ptr<MyPickerList>& picker);
// A picker named for the run's dump, made by the shared factory.
std::shared_ptr<MyPickerList> picker(const std::string& prompt, const std::string& name,
                                     const platform::runtime::Value& itemRenderer = platform::runtime::Value());
// The date field: a date input of the date-picker style with its prompt.
std::shared_ptr<MyTextInput> dateInput(const std::string& prompt, const std::string& name);

// The `id` of the chosen entry of a district, brand or series picker; null when none is chosen.
platform::runtime::Value chosenId(const MyPickerList& picker);
// Whether the picker has a choice.
bool chosen(const MyPickerList& picker);
// Empties pickers whose entries belong to a choice that has just changed: no entries, no
// choice, so that nothing of the former choice can be booked while the new lookup runs.
void empty(std::initializer_list<MyPickerList*> pickers);

}  // namespace app::booking
