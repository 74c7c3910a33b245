#pragma once

#include <memory>

#include "platform/runtime/NativeTextEditor.h"

namespace platform::qt {

class QtWindow;
class QtNativeTextEditorFactory;

// A native editor as a real child widget of the window: a QLineEdit, or a
// QTextEdit for several lines, without frame or background so that the
// input's skin shows through. Hidden until the input shows it; while it has
// the focus the system's input methods, clipboard and caret work in it. It
// does nothing once the window's widget is gone.
class QtNativeTextEditor : public runtime::NativeTextEditor {
 public:
  QtNativeTextEditor(QtWindow& window, QtNativeTextEditorFactory* owner, runtime::NativeTextEditorKind kind);
  ~QtNativeTextEditor() override;
  QtNativeTextEditor(const QtNativeTextEditor&) = delete;
  QtNativeTextEditor& operator=(const QtNativeTextEditor&) = delete;

  runtime::NativeTextEditorKind kind() const override { return kind_; }
  void setBounds(const display::Rect& deviceRect) override;
  display::Rect bounds() const override { return bounds_; }
  void setVisible(bool visible) override;
  bool isVisible() const override { return visible_; }
  void setStyle(const runtime::NativeTextStyle& style) override;
  std::string text() const override;
  void setText(const std::string& text) override;
  void setDisplayAsPassword(bool on) override;
  void setEditable(bool on) override;
  void selectRange(int begin, int end) override;
  int selectionBegin() const override;
  int selectionEnd() const override;
  void setFocus(std::optional<display::Point> at = std::nullopt) override;
  void clearFocus() override;
  bool hasFocus() const override { return focused_; }

 private:
  friend class QtNativeTextEditorFactory;
  class Widget;
  void gainFocus();
  void loseFocus();

  QtWindow& window_;
  QtNativeTextEditorFactory* owner_;
  runtime::NativeTextEditorKind kind_;
  std::unique_ptr<Widget> widget_;
  display::Rect bounds_;
  bool visible_ = false;
  bool focused_ = false;
};

}  // namespace platform::qt
