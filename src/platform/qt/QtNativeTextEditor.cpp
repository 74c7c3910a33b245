/*
 * Puts a Qt widget over the canvas and translates between it and the runtime's editor calls. Text,
 * style and selection go to the line edit or the text area, whichever the kind made, and a call
 * finds nothing to do once that widget is gone. Focus arrives from two sides, Qt's focus events
 * and direct calls, and both end in gainFocus and loseFocus, where the focused_ flag turns a
 * repeated arrival into a no-op. Those two also keep the factory's record in step before the
 * runtime is notified. Geometry and font sizes are multiplied by the window's view scale at the
 * time of the call.
 */
#include "platform/qt/QtNativeTextEditor.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "platform/display/TextEngine.h"
#include "platform/qt/QtNativeTextEditorFactory.h"
#include "platform/qt/QtWindow.h"
#include "platform/runtime/Diagnostics.h"

namespace platform::qt {
namespace {
// The drawn text starts this far inside its box; the editor's text lines up with it.
constexpr double kGutter = display::LayoutOptions::kGutter;

Qt::Alignment horizontalAlignment(display::TextAlign a) {
  switch (a) {
    case display::TextAlign::Center: return Qt::AlignHCenter;
    case display::TextAlign::Right: return Qt::AlignRight;
    case display::TextAlign::Justify: return Qt::AlignJustify;
    case display::TextAlign::Left: break;
  }
  return Qt::AlignLeft;
}

// Drops the top byte, so the colour is opaque: 0x80FF0000 gives plain red.
QColor qcolor(display::Color c) { return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)); }
}  // namespace

// The Qt side: the widget itself, and a filter on its focus events.
class QtNativeTextEditor::Widget : public QObject {
 public:
  // Without a parent both pointers stay null, the same state as after the window has deleted the
  // widget.
  Widget(QtNativeTextEditor& owner, QWidget* parent) : owner_(owner) {
    if (!parent) return;
    QWidget* w = nullptr;
    if (owner.kind_ == runtime::NativeTextEditorKind::MultiLine) {
      area = new QTextEdit(parent);
      area->setAcceptRichText(false);
      area->setFrameShape(QFrame::NoFrame);
      area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      area->document()->setDocumentMargin(kGutter);
      area->viewport()->setAutoFillBackground(false);
      // textChanged also fires for setPlainText, so settingText keeps the app's own setText from
      // being reported as typing.
      QObject::connect(area, &QTextEdit::textChanged, this, [this] {
        if (!settingText) notify([this] { owner_.notifyChange(); });
      });
      w = area;
    } else {
      line = new QLineEdit(parent);
      line->setFrame(false);
      // textEdited, unlike textChanged, comes from the member only.
      QObject::connect(line, &QLineEdit::textEdited, this, [this] { notify([this] { owner_.notifyChange(); }); });
      QObject::connect(line, &QLineEdit::returnPressed, this, [this] { notify([this] { owner_.notifyEnter(); }); });
      w = line;
    }
    // No background of its own: the input's skin shows through.
    w->setAutoFillBackground(false);
    // setStyle later copies this palette and changes the text colour only, so the transparent base
    // survives.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    w->setPalette(p);
    w->setAttribute(Qt::WA_InputMethodEnabled);
    w->hide();
    w->installEventFilter(this);
  }

  // The filter comes off first, so that a focus event sent during the deletion cannot reach the
  // owner.
  ~Widget() override {
    if (QWidget* w = widget()) {
      w->removeEventFilter(this);
      delete w;
    }
  }

  QWidget* widget() const { return line ? static_cast<QWidget*>(line.data()) : area.data(); }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) {
      notify([this] { owner_.gainFocus(); });
    } else if (e->type() == QEvent::FocusOut) {
      // A window that goes to the background, or the editor's own context menu
      // (the clipboard's), takes the focus only for a while: the input keeps it.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        notify([this] { owner_.loseFocus(); });
    }
    // Not consumed: the widget needs the event itself for its caret and input method.
    return false;
  }

  // The handlers run on the app's behalf: what they throw is logged, as the loop does.
  static void notify(const std::function<void()>& fn) { runtime::guarded("text editor", fn); }

  QtNativeTextEditor& owner_;
  // At most one of the two is set. The window's widget is the parent and may delete them first;
  // QPointer then turns null by itself.
  QPointer<QLineEdit> line;
  QPointer<QTextEdit> area;
  bool settingText = false;
};

QtNativeTextEditor::QtNativeTextEditor(QtWindow& window, QtNativeTextEditorFactory* owner,
                                       runtime::NativeTextEditorKind kind)
    : window_(window), owner_(owner), kind_(kind) {
  // Widget reads kind_ through the reference it gets, so it has to be made after kind_ is set.
  widget_ = std::make_unique<Widget>(*this, window.widget());
}

QtNativeTextEditor::~QtNativeTextEditor() {
  if (focused_) {
    // The keyboard goes back to the canvas, quietly: the input that owned us is going.
    focused_ = false;
    // With the flag already down, the FocusOut that this causes stops at the first test in
    // loseFocus, and no handler runs during destruction.
    QWidget* w = widget_->widget();
    if (w && w->hasFocus() && window_.widget()) window_.widget()->setFocus(Qt::OtherFocusReason);
  }
  widget_.reset();
  // Null when the factory went first; otherwise its list would keep a dangling pointer.
  if (owner_) owner_->forget(this);
}

void QtNativeTextEditor::setBounds(const display::Rect& deviceRect) {
  // Kept unscaled, and even without a widget; setFocus subtracts it to find a point inside the
  // editor.
  bounds_ = deviceRect;
  QWidget* w = widget_->widget();
  if (!w) return;
  const double s = window_.viewScale();
  const long x = std::lround(deviceRect.x * s), y = std::lround(deviceRect.y * s);
  // Both edges are rounded and the size is their difference, so neighbours that share an edge
  // still meet. At scale 1.5, x 1 and width 1 give the edges 2 and 3, a width of 1, where rounding
  // the width by itself would give 2.
  w->setGeometry(int(x), int(y), int(std::lround(deviceRect.right() * s) - x),
                 int(std::lround(deviceRect.bottom() * s) - y));
}

void QtNativeTextEditor::setVisible(bool visible) {
  visible_ = visible;
  QWidget* w = widget_->widget();
  if (!w) return;
  w->setVisible(visible);
  if (visible) w->raise();
}

void QtNativeTextEditor::setStyle(const runtime::NativeTextStyle& style) {
  QWidget* w = widget_->widget();
  if (!w) return;
  QFont font;
  std::string family = style.fontFamily;
  if (family.empty())
    if (const display::TextEngine* engine = display::TextEngine::instance()) family = engine->defaultFamily();
  if (!family.empty()) font.setFamilies({QString::fromStdString(family)});
  // Size 12 at view scale 1.5 gives 18 pixels. Qt takes no pixel size of zero or less, hence the
  // minimum of 1.
  font.setPixelSize(std::max(1, int(std::lround(style.fontSize * window_.viewScale()))));
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setHintingPreference(QFont::PreferNoHinting);  // as the drawn text
  w->setFont(font);
  QPalette p = w->palette();
  p.setColor(QPalette::Text, qcolor(style.color));
  w->setPalette(p);
  const Qt::Alignment h = horizontalAlignment(style.align);
  if (widget_->line) {
    widget_->line->setAlignment(h | Qt::AlignVCenter);
  } else if (widget_->area) {
    // QTextEdit's own setAlignment would reach the current paragraph only. The default option
    // holds for the whole document, and changing a copy keeps its other settings, such as
    // wrapping.
    QTextOption option = widget_->area->document()->defaultTextOption();
    option.setAlignment(h);
    widget_->area->document()->setDefaultTextOption(option);
  }
}

std::string QtNativeTextEditor::text() const {
  if (widget_->line) return widget_->line->text().toStdString();
  if (widget_->area) return widget_->area->toPlainText().toStdString();
  return {};
}

void QtNativeTextEditor::setText(const std::string& text) {
  const QString q = QString::fromStdString(text);
  if (widget_->line) {
    widget_->line->setText(q);
  } else if (widget_->area) {
    widget_->settingText = true;
    widget_->area->setPlainText(q);
    widget_->settingText = false;
    // setPlainText leaves the caret at the start, QLineEdit's setText at the end; this makes both
    // kinds alike.
    widget_->area->moveCursor(QTextCursor::End);
  }
}

void QtNativeTextEditor::setDisplayAsPassword(bool on) {
  // A text area has no echo mode, so for several lines the request is ignored.
  if (widget_->line) widget_->line->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void QtNativeTextEditor::setEditable(bool on) {
  if (widget_->line) widget_->line->setReadOnly(!on);
  if (widget_->area) widget_->area->setReadOnly(!on);
}

void QtNativeTextEditor::selectRange(int begin, int end) {
  if (QLineEdit* l = widget_->line) {
    const int length = int(l->text().size());
    begin = std::clamp(begin, 0, length);
    end = std::clamp(end, 0, length);
    // An empty range only places the caret. With end before begin the length is negative, and Qt
    // selects leftwards.
    if (begin == end)
      l->setCursorPosition(begin);
    else
      l->setSelection(begin, end - begin);
  } else if (QTextEdit* a = widget_->area) {
    QTextCursor c(a->document());
    // The count includes the document's closing paragraph separator: "abc" counts 4, so the last
    // caret position is 3.
    const int last = c.document()->characterCount() - 1;
    c.setPosition(std::clamp(begin, 0, last));
    c.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    a->setTextCursor(c);
  }
}

int QtNativeTextEditor::selectionBegin() const {
  // selectionStart is -1 without a selection, so the caret stands in, and begin and end are then
  // equal.
  if (QLineEdit* l = widget_->line) return l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
  if (QTextEdit* a = widget_->area) return a->textCursor().selectionStart();
  return 0;
}

int QtNativeTextEditor::selectionEnd() const {
  if (QLineEdit* l = widget_->line) return l->hasSelectedText() ? l->selectionEnd() : l->cursorPosition();
  if (QTextEdit* a = widget_->area) return a->textCursor().selectionEnd();
  return 0;
}

void QtNativeTextEditor::setFocus(std::optional<display::Point> at) {
  QWidget* w = widget_->widget();
  if (!w) return;
  // In an active window this sends FocusIn at once, so gainFocus has already run and the call at
  // the end does nothing.
  w->setFocus(Qt::OtherFocusReason);
  if (at) {
    // The point on the surface, in the editor's own pixels.
    const double s = window_.viewScale();
    // With the bounds at x 10 and scale 2, a point at x 30 is 40 pixels into the widget.
    const QPoint local(int(std::lround((at->x - bounds_.x) * s)), int(std::lround((at->y - bounds_.y) * s)));
    if (QLineEdit* l = widget_->line)
      l->setCursorPosition(l->cursorPositionAt(local));
    else if (QTextEdit* a = widget_->area)
      a->setTextCursor(a->cursorForPosition(a->viewport()->mapFrom(a, local)));
  }
  // Qt moves no focus into a window that is not active; the input has it all the same.
  gainFocus();
}

void QtNativeTextEditor::clearFocus() {
  if (!focused_) return;
  QWidget* w = widget_->widget();
  // Only if the widget really has the keyboard, so that focus held elsewhere is not pulled to the
  // canvas. In an inactive window the call to loseFocus below does the work alone.
  if (w && w->hasFocus() && window_.widget()) window_.widget()->setFocus(Qt::OtherFocusReason);
  loseFocus();
}

void QtNativeTextEditor::gainFocus() {
  if (focused_) return;
  // Comes before the flag and the notice: the editor that had the focus reports its loss before
  // this one reports its gain.
  if (owner_) owner_->take(this);
  focused_ = true;
  notifyFocusIn();
}

void QtNativeTextEditor::loseFocus() {
  if (!focused_) return;
  // Flag and factory record are cleared before the notice, so a handler already sees the editor
  // without focus.
  focused_ = false;
  if (owner_) owner_->release(this);
  notifyFocusOut();
}

}  // namespace platform::qt
