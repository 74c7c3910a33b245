#pragma once

#include <vector>

#include "platform/runtime/NativeTextEditorFactory.h"

namespace platform::qt {

class QtWindow;
class QtNativeTextEditor;

// Makes the window's native editors and keeps track of which one has the
// keyboard focus, so that focusing one takes the focus from the other even
// while the window is not the active one (when Qt moves no focus).
class QtNativeTextEditorFactory : public runtime::NativeTextEditorFactory {
 public:
  explicit QtNativeTextEditorFactory(QtWindow& window);
  ~QtNativeTextEditorFactory() override;
  QtNativeTextEditorFactory(const QtNativeTextEditorFactory&) = delete;
  QtNativeTextEditorFactory& operator=(const QtNativeTextEditorFactory&) = delete;

  std::unique_ptr<runtime::NativeTextEditor> createTextEditor(runtime::NativeTextEditorKind kind) override;
  // The input method's keyboard, mapped from the widget onto the surface.
  display::Rect softKeyboardRect() const override;
  void setTextCursor(bool on) override;

  QtNativeTextEditor* focused() const { return focused_; }

 private:
  friend class QtNativeTextEditor;
  void take(QtNativeTextEditor* editor);
  void release(QtNativeTextEditor* editor);
  void forget(QtNativeTextEditor* editor);

  QtWindow& window_;
  std::vector<QtNativeTextEditor*> editors_;
  QtNativeTextEditor* focused_ = nullptr;
  bool textCursor_ = false;
  int previousCursorShape_ = -1;  // the canvas's own cursor before the text cursor, -1: none set
};

}  // namespace platform::qt
