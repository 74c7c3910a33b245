#pragma once

#include <memory>

#include "platform/base/Geometry.h"
#include "platform/runtime/NativeTextEditor.h"

namespace platform::runtime {

// Makes the platform's native text editors and answers for what they share:
// the one keyboard focus, the soft keyboard and the mouse cursor over inputs.
class NativeTextEditorFactory {
 public:
  virtual ~NativeTextEditorFactory() = default;

  // A new editor, hidden and without the focus.
  virtual std::unique_ptr<NativeTextEditor> createTextEditor(NativeTextEditorKind kind) = 0;
  // The soft keyboard on the surface, in device pixels; empty while none shows
  // (always on a desktop).
  virtual display::Rect softKeyboardRect() const = 0;
  // Shows the text cursor for the mouse while it hovers over a text input, and
  // the cursor of before when it leaves; nothing where there is no mouse cursor.
  virtual void setTextCursor(bool on) = 0;
};

}  // namespace platform::runtime
