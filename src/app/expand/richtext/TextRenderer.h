#pragma once

#include <string>
#include <string_view>

#include "platform/controls/TextRestrict.h"
#include "platform/display/classic/ClassicTextField.h"

namespace app {

// The text part of the rich text field: a classic text field that keeps count
// of its length across changes, so the picture indexes can follow user edits,
// and that knows how far its text is scrolled up in pixels.
class TextRenderer : public platform::display::ClassicTextField {
 public:
  static constexpr std::string_view DYNAMIC = "dynamic";
  static constexpr std::string_view INPUT = "input";

  TextRenderer();

  // Text changes made through here keep the tracked length.
  void setText(std::string_view text);
  void setHtmlText(std::string_view html);
  void appendText(std::string_view text);
  void replaceText(int begin, int end, std::string_view text);

  const std::string& type() const { return type_; }
  void setType(std::string_view type);

  // The stored default format; setting one gives it letter spacing 0 when it has none.
  const platform::display::TextFormat& defaultTextFormat() const { return storedFormat_; }
  void setDefaultTextFormat(const platform::display::TextFormat& format);
  void recoverDefaultFormat();

  // The characters a member may type, in the runtime's restrict notation.
  const std::string& restrict() const { return restrictPattern_; }
  void setRestrict(std::string pattern);

  // The caret and the selection, as a member moves them.
  int caretIndex() const { return selectionEnd_; }
  int selectionBeginIndex() const { return selectionBegin_; }
  int selectionEndIndex() const { return selectionEnd_; }
  void setSelection(int begin, int end);

  // What a member's typing does in an input field: the selection is replaced by
  // the allowed characters of `text` in the stored format, the caret goes behind
  // them, and "change" is sent. Typing "" deletes the selection. Nothing happens
  // in a dynamic field.
  void typeText(std::string_view text);

  int trackedLength() const { return length_; }
  int oldLength() const { return oldLength_; }
  double scrollHeight() const { return scrollHeight_; }
  void clear();

  std::string className() const override { return "TextRenderer"; }

 private:
  void onScroll(platform::display::Event& e);
  void updateScrollHeight();

  std::string type_{DYNAMIC};
  platform::display::TextFormat storedFormat_;
  std::string restrictPattern_;
  platform::controls::TextRestrict restrict_{"^"};
  int length_ = 0;
  int oldLength_ = 0;
  double scrollHeight_ = 0;
  int selectionBegin_ = 0;
  int selectionEnd_ = 0;
};

}  // namespace app
