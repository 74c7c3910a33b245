/*
 * Creates the editors of one window and settles which of them has the focus. The caller owns each
 * editor; the list here holds plain pointers, which an editor's destructor removes through forget.
 * Editors call take on gaining the focus and release on losing it, so at most one is recorded.
 */
#include "platform/qt/QtNativeTextEditorFactory.h"

#include <QCursor>
#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

#include <algorithm>

#include "platform/qt/QtNativeTextEditor.h"
#include "platform/qt/QtWindow.h"

namespace platform::qt {

QtNativeTextEditorFactory::QtNativeTextEditorFactory(QtWindow& window) : window_(window) {}

QtNativeTextEditorFactory::~QtNativeTextEditorFactory() {
  // Editors may outlive the factory; without an owner they skip take, release and forget.
  for (QtNativeTextEditor* e : editors_) e->owner_ = nullptr;
}

std::unique_ptr<runtime::NativeTextEditor> QtNativeTextEditorFactory::createTextEditor(
    runtime::NativeTextEditorKind kind) {
  auto editor = std::make_unique<QtNativeTextEditor>(window_, this, kind);
  editors_.push_back(editor.get());
  return editor;
}

display::Rect QtNativeTextEditorFactory::softKeyboardRect() const {
  const QInputMethod* im = QGuiApplication::inputMethod();
  if (!im || !im->isVisible()) return {};
  const QRectF r = im->keyboardRectangle();
  const double s = window_.viewScale();
  return {r.x() / s, r.y() / s, r.width() / s, r.height() / s};
}

void QtNativeTextEditorFactory::setTextCursor(bool on) {
  QWidget* canvas = window_.widget();
  // A repeated call must stop here, or the I-beam itself would be saved as the previous cursor.
  if (!canvas || on == textCursor_) return;
  textCursor_ = on;
  if (on) {
    previousCursorShape_ = canvas->testAttribute(Qt::WA_SetCursor) ? int(canvas->cursor().shape()) : -1;
    canvas->setCursor(Qt::IBeamCursor);
  } else if (previousCursorShape_ >= 0) {
    canvas->setCursor(Qt::CursorShape(previousCursorShape_));
  } else {
    canvas->unsetCursor();
  }
}

void QtNativeTextEditorFactory::take(QtNativeTextEditor* editor) {
  // loseFocus calls back into release, which clears focused_ before the new editor is stored.
  if (focused_ && focused_ != editor) focused_->loseFocus();
  focused_ = editor;
}

void QtNativeTextEditorFactory::release(QtNativeTextEditor* editor) {
  if (focused_ == editor) focused_ = nullptr;
}

void QtNativeTextEditorFactory::forget(QtNativeTextEditor* editor) {
  std::erase(editors_, editor);
  release(editor);
}

}  // namespace platform::qt
