/*
 * Holds a text, a selection counted in UTF-16 units and a focus flag. User edits meet in
 * replaceSelection(), which announces the change, while setText() announces nothing. Focus is kept
 * together with the factory, whose pointer to the focused editor must agree with this flag.
 */
#include "platform/testing/FakeNativeTextEditor.h"

#include <algorithm>

#include "platform/base/Utf16.h"
#include "platform/testing/FakeNativeTextEditorFactory.h"

namespace platform::testing {

using runtime::Utf16;

FakeNativeTextEditor::FakeNativeTextEditor(FakeNativeTextEditorFactory* owner, runtime::NativeTextEditorKind kind)
    : owner_(owner), kind_(kind) {}

// The factory lists its editors by raw pointer, so each one must sign off; owner_ is null when the
// factory went first.
FakeNativeTextEditor::~FakeNativeTextEditor() {
  if (owner_) owner_->forget(this);
}

void FakeNativeTextEditor::setBounds(const display::Rect& deviceRect) {
  calls_.push_back("setBounds");
  bounds_ = deviceRect;
}

void FakeNativeTextEditor::setVisible(bool visible) {
  calls_.push_back(visible ? "setVisible 1" : "setVisible 0");
  visible_ = visible;
}

void FakeNativeTextEditor::setStyle(const runtime::NativeTextStyle& style) {
  calls_.push_back("setStyle");
  style_ = style;
}

void FakeNativeTextEditor::setText(const std::string& text) {
  calls_.push_back("setText");
  text_ = text;
  // A line edit puts the caret at the end of a text set on it.
  selectionBegin_ = selectionEnd_ = int(Utf16::length(text_));
}

void FakeNativeTextEditor::setDisplayAsPassword(bool on) {
  calls_.push_back("setDisplayAsPassword");
  password_ = on;
}

void FakeNativeTextEditor::setEditable(bool on) {
  calls_.push_back("setEditable");
  editable_ = on;
}

void FakeNativeTextEditor::selectRange(int begin, int end) {
  calls_.push_back("selectRange");
  const int length = int(Utf16::length(text_));
  // The ends may come in either order or out of range: in a text of 5 units, selectRange(9, 2)
  // selects 2 to 5.
  selectionBegin_ = std::clamp(std::min(begin, end), 0, length);
  selectionEnd_ = std::clamp(std::max(begin, end), 0, length);
}

void FakeNativeTextEditor::setFocus(std::optional<display::Point> at) {
  calls_.push_back("setFocus");
  lastFocusPoint_ = at;
  if (focused_) return;
  // The former holder loses its focus in here, so its focus-out is heard before this editor's
  // focus-in.
  if (owner_) owner_->take(this);
  focused_ = true;
  notifyFocusIn();
}

void FakeNativeTextEditor::clearFocus() {
  calls_.push_back("clearFocus");
  loseFocus();
}

void FakeNativeTextEditor::loseFocus() {
  if (!focused_) return;
  focused_ = false;
  // The flag and the factory's pointer are both cleared before the notice, so a listener sees the
  // finished state.
  if (owner_ && owner_->focused_ == this) owner_->focused_ = nullptr;
  notifyFocusOut();
}

void FakeNativeTextEditor::replaceSelection(const std::string& text) {
  const std::size_t b = std::size_t(selectionBegin_), e = std::size_t(selectionEnd_);
  text_ = Utf16::substring(text_, 0, b) + text + Utf16::substring(text_, e);
  // The caret lands behind the new text: "XY" over units 1 to 3 of "hello" gives "hXYlo" with the
  // caret at 3.
  selectionBegin_ = selectionEnd_ = int(b + Utf16::length(text));
  notifyChange();
}

void FakeNativeTextEditor::type(std::string_view text) {
  if (!editable_ || text.empty()) return;
  replaceSelection(std::string(text));
}

void FakeNativeTextEditor::backspace() {
  if (!editable_) return;
  if (selectionBegin_ == selectionEnd_) {
    if (selectionBegin_ == 0) return;
    // One character back: both halves of a pair go together.
    const int before = Utf16::charCodeAt(text_, std::size_t(selectionBegin_ - 1));
    // Widens the empty selection over the character before the caret, and replacing it with
    // nothing deletes it. With the caret at 2 behind a surrogate pair, the selection becomes 0 to
    // 2.
    selectionBegin_ -= (before >= 0xDC00 && before <= 0xDFFF && selectionBegin_ >= 2) ? 2 : 1;
  }
  replaceSelection({});
}

// The line break goes through type(), so a read-only editor ignores it; a single-line editor
// reports enter even when read-only.
void FakeNativeTextEditor::pressEnter() {
  if (kind_ == runtime::NativeTextEditorKind::MultiLine)
    type("\n");
  else
    notifyEnter();
}

void FakeNativeTextEditor::blurByUser() { loseFocus(); }

}  // namespace platform::testing
