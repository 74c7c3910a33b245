#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/NativeTextEditor.h"

namespace platform::testing {

class FakeNativeTextEditorFactory;

// A native editor that records what it is told and plays what a member does
// (typing at the caret, enter, tapping elsewhere). Like a real one it reports
// user edits as changes and never a setText().
class FakeNativeTextEditor : public runtime::NativeTextEditor {
 public:
  FakeNativeTextEditor(FakeNativeTextEditorFactory* owner, runtime::NativeTextEditorKind kind);
  ~FakeNativeTextEditor() override;

  runtime::NativeTextEditorKind kind() const override { return kind_; }
  void setBounds(const display::Rect& deviceRect) override;
  display::Rect bounds() const override { return bounds_; }
  void setVisible(bool visible) override;
  bool isVisible() const override { return visible_; }
  void setStyle(const runtime::NativeTextStyle& style) override;
  std::string text() const override { return text_; }
  void setText(const std::string& text) override;
  void setDisplayAsPassword(bool on) override;
  void setEditable(bool on) override;
  void selectRange(int begin, int end) override;
  int selectionBegin() const override { return selectionBegin_; }
  int selectionEnd() const override { return selectionEnd_; }
  void setFocus(std::optional<display::Point> at = std::nullopt) override;
  void clearFocus() override;
  bool hasFocus() const override { return focused_; }
  bool setsFocusOnTouchEnded() const override { return focusOnTouchEnded; }

  // What a member does. Typing replaces the selection (an input method's
  // committed text or a paste alike) and does nothing in a read-only editor.
  void type(std::string_view text);
  void backspace();
  // Enter in a single-line editor; a line break in a multi-line one.
  void pressEnter();
  // The focus goes elsewhere (a tap on the canvas, another window's field).
  void blurByUser();

  // What the editor was told.
  const runtime::NativeTextStyle& style() const { return style_; }
  bool displayAsPassword() const { return password_; }
  bool isEditable() const { return editable_; }
  const std::optional<display::Point>& lastFocusPoint() const { return lastFocusPoint_; }
  // One line per call: "setBounds", "setVisible 1", "setFocus", "clearFocus", "setText", ...
  const std::vector<std::string>& calls() const { return calls_; }

  bool focusOnTouchEnded = true;

 private:
  friend class FakeNativeTextEditorFactory;
  void replaceSelection(const std::string& text);
  void loseFocus();

  FakeNativeTextEditorFactory* owner_;
  runtime::NativeTextEditorKind kind_;
  display::Rect bounds_;
  bool visible_ = false;
  runtime::NativeTextStyle style_;
  std::string text_;
  bool password_ = false;
  bool editable_ = true;
  int selectionBegin_ = 0;
  int selectionEnd_ = 0;
  bool focused_ = false;
  std::optional<display::Point> lastFocusPoint_;
  std::vector<std::string> calls_;
};

}  // namespace platform::testing
