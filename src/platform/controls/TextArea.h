#pragma once

#include "platform/controls/TextInput.h"

namespace platform::controls {

// A text input of several lines: its editor is a multi-line one (return makes
// a new line, so there is no "enter"), the drawn text wraps at the width of
// the text box and starts at its top. A password display does not apply.
class TextArea : public TextInput {
 public:
  std::string className() const override { return "TextArea"; }

 protected:
  runtime::NativeTextEditorKind editorKind() const override { return runtime::NativeTextEditorKind::MultiLine; }
  bool isMultiline() const override { return true; }
};

}  // namespace platform::controls
