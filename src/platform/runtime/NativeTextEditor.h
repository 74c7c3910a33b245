#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/base/Geometry.h"
#include "platform/base/TextFormat.h"

namespace platform::runtime {

enum class NativeTextEditorKind { SingleLine, MultiLine };

// How a native editor draws its text. Sizes are device pixels of the surface,
// so the editor's text lines up with the text the display list draws.
struct NativeTextStyle {
  std::string fontFamily;  // "" : the family of the app's text engine
  double fontSize = display::TextFormat::kDefaultSize;
  display::Color color = display::rgb(0x000000);
  bool bold = false;
  bool italic = false;
  display::TextAlign align = display::TextAlign::Left;

  bool operator==(const NativeTextStyle&) const = default;
};

// A text editor of the platform (a line edit or a text edit of the window
// system) that a text input lays over the canvas while it has the focus, so
// that input methods, the clipboard and the caret are the system's own. The
// control owns everything else: the prompt, the drawn text when not editing,
// and the rules on what may be typed (restrict, maxChars), which it applies to
// each change the editor reports.
//
// Positions and sizes are device pixels of the surface; text positions are
// UTF-16 units, as the original runtime counted them.
class NativeTextEditor {
 public:
  struct Handlers {
    std::function<void()> change;    // the member changed the text
    std::function<void()> focusIn;   // the editor took the keyboard focus
    std::function<void()> focusOut;  // it lost it (not when only the window went inactive)
    std::function<void()> enter;     // return in a single-line editor
  };

  virtual ~NativeTextEditor() = default;

  void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  virtual NativeTextEditorKind kind() const = 0;

  // Where the editor stands on the surface; it is seen only while visible.
  virtual void setBounds(const display::Rect& deviceRect) = 0;
  virtual display::Rect bounds() const = 0;
  virtual void setVisible(bool visible) = 0;
  virtual bool isVisible() const = 0;
  virtual void setStyle(const NativeTextStyle& style) = 0;

  virtual std::string text() const = 0;
  // Replaces the text; never reported as a change.
  virtual void setText(const std::string& text) = 0;
  // Single-line editors only: bullets for what is typed.
  virtual void setDisplayAsPassword(bool on) = 0;
  // A read-only editor still takes the focus, so that its text can be selected and copied.
  virtual void setEditable(bool on) = 0;
  virtual void selectRange(int begin, int end) = 0;
  virtual int selectionBegin() const = 0;
  virtual int selectionEnd() const = 0;

  // Takes the keyboard focus (the editor should be visible by then); with a
  // point on the surface, the caret goes to the character there.
  virtual void setFocus(std::optional<display::Point> at = std::nullopt) = 0;
  virtual void clearFocus() = 0;
  virtual bool hasFocus() const = 0;
  // Whether a touch gives this editor the focus when it ends rather than when
  // it begins: a finger that drags over the field then scrolls the form
  // instead of opening the keyboard.
  virtual bool setsFocusOnTouchEnded() const { return true; }

 protected:
  void notifyChange() { call(handlers_.change); }
  void notifyFocusIn() { call(handlers_.focusIn); }
  void notifyFocusOut() { call(handlers_.focusOut); }
  void notifyEnter() { call(handlers_.enter); }

 private:
  static void call(const std::function<void()>& fn) {
    if (fn) fn();
  }
  Handlers handlers_;
};

}  // namespace platform::runtime
