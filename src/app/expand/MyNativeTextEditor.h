#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/controls/KitDefaults.h"
#include "platform/runtime/NativeTextEditor.h"

namespace platform::display {
class ClassicTextField;
}

namespace app {

// The native text editor of every text input of the app: the runtime's own
// editor, plus a hidden measuring field in the app font on the classic
// overlay (the runtime's native stage), which the editor keeps there while it
// is in use. The theme installs factory() as the kit's default editor factory.
class MyNativeTextEditor : public platform::runtime::NativeTextEditor {
 public:
  static constexpr double kMeasuringFontSize = 11;

  // Wraps `inner`, the runtime's editor; null gives an editor that shows nothing.
  explicit MyNativeTextEditor(std::unique_ptr<platform::runtime::NativeTextEditor> inner);
  ~MyNativeTextEditor() override;

  // Makes a MyNativeTextEditor over the runtime's editor of each kind, or none without a runtime editor.
  static platform::controls::TextEditorFactory factory();

  // The hidden field the editor measures with; null until it has been put on the overlay.
  const std::shared_ptr<platform::display::ClassicTextField>& measuringField() const { return measuringField_; }
  // The one-line width of `text` in the measuring field's format.
  double measureText(const std::string& text);

  platform::runtime::NativeTextEditorKind kind() const override;
  void setBounds(const platform::display::Rect& deviceRect) override;
  platform::display::Rect bounds() const override;
  void setVisible(bool visible) override;
  bool isVisible() const override;
  void setStyle(const platform::runtime::NativeTextStyle& style) override;
  std::string text() const override;
  void setText(const std::string& text) override;
  void setDisplayAsPassword(bool on) override;
  void setEditable(bool on) override;
  void selectRange(int begin, int end) override;
  int selectionBegin() const override;
  int selectionEnd() const override;
  void setFocus(std::optional<platform::display::Point> at = std::nullopt) override;
  void clearFocus() override;
  bool hasFocus() const override;
  bool setsFocusOnTouchEnded() const override;

 private:
  // Puts the measuring field on the overlay again when it has left it, or makes it.
  void attachMeasuringField();

  std::unique_ptr<platform::runtime::NativeTextEditor> inner_;
  std::shared_ptr<platform::display::ClassicTextField> measuringField_;
};

}  // namespace app
