#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/expand/TabDataVO.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

// The pieces the account panels (login, registrations, recovery) build their forms from.
namespace app::form {

// A text input with its prompt, named for the run's dump; a password input shows bullets.
std::shared_ptr<platform::controls::TextInput> input(const std::string& prompt, const std::string& name,
                                                     bool password = false);
// A button of a theme style with its label.
std::shared_ptr<platform::controls::Button> button(const char* style, const std::string& label,
                                                   const std::string& name);
// A form-table row holding an input.
TabDataVO inputRow(const std::string& title, const std::shared_ptr<platform::controls::TextInput>& field);
// A form-table row holding a button.
TabDataVO buttonRow(const std::string& title, const std::shared_ptr<platform::controls::Button>& button);

// The registrations' bottom row: with one label the submit button alone, labelled
// with it; with two the submit button with the first and the cancel button with the
// second, BUTTON_GAP to its right. The row is centred, BUTTON_BOTTOM above the bottom edge.
void layoutBottomRow(platform::controls::Button& submit, platform::controls::Button& cancel,
                     const std::vector<std::string>& labels, double panelWidth, double panelHeight);

}  // namespace app::form
