#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/expand/TabDataVO.h"
#include "app/model/general/GeneralTypeSimpleVO.h"
#include "app/model/general/KStaticVO.h"
#include "platform/base/Value.h"

namespace platform::controls {
class TextInput;
}  // namespace platform::controls

namespace app {

class MyPickerList;

// One field row of an entry form: its title, its control, its prompt and the request
// key it is sent as. A picker names the static option table it offers.
struct CostField {
  enum Kind { Text, Date, Digits, Picker };
  using OptionTable = VoList<GeneralTypeSimpleVO> KStaticVO::*;

  Kind kind;
  std::string title;
  std::string key;
  std::string prompt;
  OptionTable table = nullptr;
};

// The controls of an entry form's field rows, made from their descriptions, and the
// request values read from them: texts, dates and digits as typed, a picker's option
// `name`. Digit rows take the characters 0 to 9 only.
class CostFieldSet {
 public:
  explicit CostFieldSet(std::vector<CostField> fields);

  const std::vector<CostField>& fields() const { return fields_; }
  // The form-table rows holding the controls, in order.
  std::vector<TabDataVO> rows() const;
  // The input of a text, date or digits row, or null.
  std::shared_ptr<platform::controls::TextInput> input(const std::string& key) const;
  // The picker of a picker row, or null.
  std::shared_ptr<MyPickerList> picker(const std::string& key) const;
  // Each picker gets a new list of its table's options (none when the table is missing).
  void fillPickers() const;
  // Adds every field's value to `request`, in `order` when given (keys), else in row
  // order; false when a picker has no selection.
  bool writeInto(platform::runtime::Value& request, const std::vector<std::string>& order = {}) const;
  // Whether an input counts as empty: no text, or its prompt.
  static bool isEmpty(const platform::controls::TextInput& input);

 private:
  std::vector<CostField> fields_;
  std::vector<platform::runtime::Value> controls_;
};

// The start of every save's request: the current car.
platform::runtime::Value costRequest();

}  // namespace app
