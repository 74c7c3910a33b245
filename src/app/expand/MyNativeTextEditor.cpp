/*
 * Wraps the runtime's text editor and adds text measuring by means of an invisible field on the
 * display's overlay. Editing calls go straight to the inner editor, and its change, focus and
 * enter notifications come back out through this object's own notify methods. Without an inner
 * editor the setters do nothing and the getters answer with fixed defaults. The measuring field is
 * independent of the inner editor and is put in place by the constructor, by showing the editor
 * and by each measurement.
 */
#include "app/expand/MyNativeTextEditor.h"

#include "app/themes/FontManager.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/display/classic/ClassicTextField.h"
#include "platform/runtime/NativeTextEditorFactory.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace display = platform::display;
namespace runtime = platform::runtime;

MyNativeTextEditor::MyNativeTextEditor(std::unique_ptr<runtime::NativeTextEditor> inner) : inner_(std::move(inner)) {
  if (inner_)
    inner_->setHandlers({[this] { notifyChange(); }, [this] { notifyFocusIn(); }, [this] { notifyFocusOut(); },
                         [this] { notifyEnter(); }});
  // An input makes its editor when it first reaches the stage.
  attachMeasuringField();
}

MyNativeTextEditor::~MyNativeTextEditor() {
  // The handlers capture `this`, and inner_ is destroyed only after this body has run, so they are
  // cleared first; otherwise a late notification would reach a half-destroyed object.
  if (inner_) inner_->setHandlers({});
  // The overlay has the field as its child, so dropping this pointer alone would not take it off.
  if (measuringField_) measuringField_->removeFromParent();
}

platform::controls::TextEditorFactory MyNativeTextEditor::factory() {
  return [](runtime::NativeTextEditorKind kind) -> std::unique_ptr<runtime::NativeTextEditor> {
    // The runtime's own factory, never the kit's default, which would call back here.
    runtime::NativeTextEditorFactory* natives = runtime::Runtime::current().textEditors;
    auto inner = natives ? natives->createTextEditor(kind) : nullptr;
    // Answers null instead of wrapping nothing, so the caller can tell that no editor is
    // available.
    if (!inner) return nullptr;
    return std::make_unique<MyNativeTextEditor>(std::move(inner));
  };
}

// Can be called repeatedly: it makes the field once, later only puts it back when it has lost its
// parent, and does nothing while there is no display.
void MyNativeTextEditor::attachMeasuringField() {
  display::Display* shown = display::Display::current();
  if (!shown) return;
  if (measuringField_) {
    if (!measuringField_->parent()) shown->overlay()->addChild(measuringField_);
    return;
  }
  auto field = std::make_shared<display::ClassicTextField>();
  field->setVisible(false);
  field->setTouchable(false);
  // Automatic sizing without wrapping or multiple lines keeps the text on one line, which is what
  // makes textWidth() a one-line width.
  field->setAutoSize(display::ClassicTextField::AutoSize::Left);
  field->setMultiline(false);
  field->setWordWrap(false);
  display::TextFormat format;
  format.font = FontManager::msyhFont;
  format.size = kMeasuringFontSize;
  format.color = display::rgb(0x000000);
  format.bold = false;
  format.italic = false;
  format.underline = false;
  field->setDefaultTextFormat(format);
  shown->overlay()->addChild(field);
  measuringField_ = std::move(field);
}

double MyNativeTextEditor::measureText(const std::string& text) {
  // Tried again here because the constructor may have run before a display existed; if there still
  // is none, the width is 0.
  attachMeasuringField();
  if (!measuringField_) return 0;
  measuringField_->setText(text);
  // The width is for the fixed measuring format at kMeasuringFontSize. A style given to setStyle()
  // reaches only the inner editor and does not change it.
  return measuringField_->textWidth();
}

runtime::NativeTextEditorKind MyNativeTextEditor::kind() const {
  return inner_ ? inner_->kind() : runtime::NativeTextEditorKind::SingleLine;
}

void MyNativeTextEditor::setBounds(const display::Rect& deviceRect) {
  if (inner_) inner_->setBounds(deviceRect);
}

display::Rect MyNativeTextEditor::bounds() const { return inner_ ? inner_->bounds() : display::Rect{}; }

void MyNativeTextEditor::setVisible(bool visible) {
  // Shown means its input is on the stage again.
  if (visible) attachMeasuringField();
  if (inner_) inner_->setVisible(visible);
}

bool MyNativeTextEditor::isVisible() const { return inner_ && inner_->isVisible(); }

void MyNativeTextEditor::setStyle(const runtime::NativeTextStyle& style) {
  if (inner_) inner_->setStyle(style);
}

std::string MyNativeTextEditor::text() const { return inner_ ? inner_->text() : std::string(); }

void MyNativeTextEditor::setText(const std::string& text) {
  if (inner_) inner_->setText(text);
}

void MyNativeTextEditor::setDisplayAsPassword(bool on) {
  if (inner_) inner_->setDisplayAsPassword(on);
}

void MyNativeTextEditor::setEditable(bool on) {
  if (inner_) inner_->setEditable(on);
}

void MyNativeTextEditor::selectRange(int begin, int end) {
  if (inner_) inner_->selectRange(begin, end);
}

int MyNativeTextEditor::selectionBegin() const { return inner_ ? inner_->selectionBegin() : 0; }

int MyNativeTextEditor::selectionEnd() const { return inner_ ? inner_->selectionEnd() : 0; }

void MyNativeTextEditor::setFocus(std::optional<display::Point> at) {
  if (inner_) inner_->setFocus(at);
}

void MyNativeTextEditor::clearFocus() {
  if (inner_) inner_->clearFocus();
}

bool MyNativeTextEditor::hasFocus() const { return inner_ && inner_->hasFocus(); }

// Unlike the other yes-or-no getters this one answers true without an inner editor, the same
// default MyTextInput uses when it has no editor at all.
bool MyNativeTextEditor::setsFocusOnTouchEnded() const { return !inner_ || inner_->setsFocusOnTouchEnded(); }

}  // namespace app
