/*
 * Makes named inputs and buttons, wraps them in form-table rows and places a submit and cancel
 * pair. A row shares its control with the caller through the shared pointer, so both work on the
 * same object. layoutBottomRow can be run again with other labels, because it sets visibility and
 * position anew each time.
 */
#include "app/module/my/AccountForm.h"

#include "app/expand/BasePanel.h"

namespace app::form {

using platform::runtime::Value;

std::shared_ptr<platform::controls::TextInput> input(const std::string& prompt, const std::string& name,
                                                     bool password) {
  auto field = std::make_shared<platform::controls::TextInput>();
  field->setPrompt(prompt);
  field->setDisplayAsPassword(password);
  field->setName(name);
  return field;
}

std::shared_ptr<platform::controls::Button> button(const char* style, const std::string& label,
                                                   const std::string& name) {
  auto made = std::make_shared<platform::controls::Button>();
  made->setStyleName(style);
  made->setLabel(label);
  made->setName(name);
  return made;
}

TabDataVO inputRow(const std::string& title, const std::shared_ptr<platform::controls::TextInput>& field) {
  return TabDataVO(Value::object({{"title", title}, {"content", Value(field)}}), TabDataVO::INPUT_TYPE);
}

TabDataVO buttonRow(const std::string& title, const std::shared_ptr<platform::controls::Button>& button) {
  return TabDataVO(Value::object({{"title", title}, {"content", Value(button)}}), TabDataVO::BUTTON);
}

void layoutBottomRow(platform::controls::Button& submit, platform::controls::Button& cancel,
                     const std::vector<std::string>& labels, double panelWidth, double panelHeight) {
  const bool pair = labels.size() >= 2;
  // An empty list falls back to the OK label, so the submit button is shown in every case; labels
  // beyond the second are ignored.
  submit.setLabel(labels.empty() ? std::string(BasePanel::OK) : labels[0]);
  submit.setVisible(true);
  cancel.setVisible(pair);
  if (pair) cancel.setLabel(labels[1]);
  // Validated before measuring, as the new labels can change the widths used below.
  submit.validate();
  cancel.validate();
  // If the buttons were 200 and 180 wide and the gap 20, the row would be 400; in a panel of 600,
  // submit starts at 100 and cancel at 320.
  const double rowWidth = submit.width() + (pair ? BasePanel::BUTTON_GAP + cancel.width() : 0);
  const double y = panelHeight - BasePanel::BUTTON_BOTTOM - submit.height();
  submit.setPosition((panelWidth - rowWidth) / 2, y);
  cancel.setPosition(submit.x() + submit.width() + BasePanel::BUTTON_GAP, y);
}

}  // namespace app::form
