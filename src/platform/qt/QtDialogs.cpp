/*
 * Asks the user for a date or for a choice of button over the phone window and hands the result to
 * a callback. Both methods try three ways in the same order: a scripted answer, then an empty
 * answer when no dialog can be answered, then a real Qt dialog. The first two post their result to
 * the event loop, so the callback runs after the call has returned; the third answers from the
 * dialog's finished signal. Each way is tied to the one context object in Impl, so destroying it
 * drops the answers not yet delivered.
 */
#include "platform/qt/QtDialogs.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/qt/DialogAnswers.h"
#include "platform/qt/QtWindow.h"
#include "platform/runtime/Diagnostics.h"

namespace platform::qt {
namespace {
using runtime::CalendarDate;

// A dialog over the phone window is sized as the phone's own were: a share of
// the window's width, with text as large as the app's body text at the
// window's scale (a desktop-sized box is a speck on a phone-scale window).
constexpr double kWidthShare = 0.8;
constexpr double kTextPerWindowWidth = 26.0 / 640;
constexpr int kSmallestTextPixels = 12;

// Sizes follow the window's current width: at 640 pixels the text is 26 pixels and the dialog at
// least 512 wide. At 240 the text would round to 10, so the lower limit raises it to 12.
void fitToWindow(QDialog& dialog, const QWidget& window) {
  QFont font = dialog.font();
  font.setPixelSize(std::max(kSmallestTextPixels, int(std::lround(window.width() * kTextPerWindowWidth))));
  dialog.setFont(font);
  dialog.setMinimumWidth(int(std::lround(window.width() * kWidthShare)));
}

// The whole text must be a number below the button count. With two buttons "1" gives 1, while "2",
// "1x", "-1" and an empty text give nothing, as does a number too large for the type.
std::optional<std::size_t> readIndex(const std::string& text, std::size_t buttons) {
  std::size_t index = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (ec != std::errc() || end != text.data() + text.size() || index >= buttons) return std::nullopt;
  return index;
}
}  // namespace

struct QtDialogs::Impl {
  Impl(QtWindow& w, DialogAnswers& a) : window(w), answers(a) {}
  QtWindow& window;
  DialogAnswers& answers;
  QObject context;  // answers waiting for the loop die with the dialogs

  // Queued even though the caller may be on the same thread, so the callback cannot run inside
  // pickDate or alert. The callback and value are moved into the lambda because the caller's
  // locals are gone by then. Only the pointer of `where` is kept, so pass a string literal.
  template <class Answer, class Value>
  void answerLater(Answer answered, Value value, const char* where) {
    QMetaObject::invokeMethod(
        &context,
        [answered = std::move(answered), value = std::move(value), where] {
          if (answered) runtime::guarded(where, [&] { answered(value); });
        },
        Qt::QueuedConnection);
  }
};

QtDialogs::QtDialogs(QtWindow& window, DialogAnswers& answers) : impl_(std::make_unique<Impl>(window, answers)) {}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
QtDialogs::~QtDialogs() = default;

// An empty date means cancelled. The start day matters only to the real calendar; a scripted
// answer ignores it.
void QtDialogs::pickDate(std::optional<CalendarDate> start, DateAnswer answered) {
  if (const auto scripted = impl_->answers.next()) {
    std::optional<CalendarDate> date;
    if (*scripted != DialogAnswers::kCancel) {
      date = CalendarDate::parse(*scripted);
      if (!date) runtime::writeDiagnostic("dialogs: the scripted answer \"" + *scripted + "\" is no day; the date picker is cancelled");
    }
    runtime::writeDiagnostic("dialogs: the date picker answers from the script: " + (date ? date->toString() : "cancel"));
    impl_->answerLater(std::move(answered), date, "date picker");
    return;
  }
  if (!impl_->answers.interactive()) {
    runtime::writeDiagnostic("dialogs: no answer for the date picker on a screen nobody sees; cancelled");
    impl_->answerLater(std::move(answered), std::optional<CalendarDate>(), "date picker");
    return;
  }
  // The window's widget owns the dialog, which covers a window that goes while the dialog is still
  // open. The layout, calendar and buttons go with the dialog.
  auto* dialog = new QDialog(impl_->window.widget());
  dialog->setObjectName(QStringLiteral("datePicker"));
  dialog->setWindowModality(Qt::WindowModal);
  fitToWindow(*dialog, *impl_->window.widget());
  auto* layout = new QVBoxLayout(dialog);
  auto* calendar = new QCalendarWidget(dialog);
  calendar->setObjectName(QStringLiteral("calendar"));
  // Without a start day the calendar opens on its own default, today.
  if (start && start->isValid()) calendar->setSelectedDate(QDate(start->year, start->month, start->day));
  layout->addWidget(calendar);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  // Double-clicking a day, or pressing Enter on it, accepts the dialog just as OK does.
  QObject::connect(calendar, &QCalendarWidget::activated, dialog, &QDialog::accept);
  // With the context as receiver, a dialog that ends after this object is destroyed no longer
  // reaches the callback.
  QObject::connect(dialog, &QDialog::finished, &impl_->context,
                   [dialog, calendar, answered = std::move(answered)](int result) {
                     std::optional<CalendarDate> date;
                     if (result == QDialog::Accepted) {
                       const QDate d = calendar->selectedDate();
                       date = CalendarDate{d.year(), d.month(), d.day()};
                     }
                     // Deferred, since this runs inside the dialog's own signal and an immediate
                     // delete would destroy the sender while it is still emitting.
                     dialog->deleteLater();
                     if (answered) runtime::guarded("date picker", [&] { answered(date); });
                   });
  dialog->open();
}

// The answer is an index into alert.buttons; an empty one means the alert was closed without a
// choice.
void QtDialogs::alert(const runtime::Alert& alert, AlertAnswer answered) {
  if (const auto scripted = impl_->answers.next()) {
    std::optional<std::size_t> index;
    if (*scripted != DialogAnswers::kCancel) {
      index = readIndex(*scripted, alert.buttons.size());
      if (!index)
        runtime::writeDiagnostic("dialogs: the scripted answer \"" + *scripted + "\" is no button of the alert");
    }
    runtime::writeDiagnostic("dialogs: the alert \"" + alert.title + "\" answers from the script: " +
                             (index ? std::to_string(*index) : "closed"));
    impl_->answerLater(std::move(answered), index, "alert");
    return;
  }
  // An alert without buttons is not shown even to a present user: Qt would add an OK button of its
  // own, which has no index to answer with.
  if (!impl_->answers.interactive() || alert.buttons.empty()) {
    runtime::writeDiagnostic("dialogs: the alert \"" + alert.title + "\" is closed unanswered" +
                             (alert.buttons.empty() ? " (it has no buttons)" : " on a screen nobody sees"));
    impl_->answerLater(std::move(answered), std::optional<std::size_t>(), "alert");
    return;
  }
  auto* box = new QMessageBox(impl_->window.widget());
  box->setObjectName(QStringLiteral("alert"));
  box->setWindowModality(Qt::WindowModal);
  box->setWindowTitle(QString::fromStdString(alert.title));
  box->setTextFormat(Qt::PlainText);  // a message is text, never markup
  box->setText(QString::fromStdString(alert.message));
  // Must come before the spacer below, which takes its width from the minimum width set here.
  fitToWindow(*box, *impl_->window.widget());
  // Filled in the order of the labels, so a button's position here is the index to answer.
  std::vector<QAbstractButton*> buttons;
  // One role for all keeps the buttons in the order given, on every desktop.
  for (const std::string& label : alert.buttons)
    buttons.push_back(box->addButton(QString::fromStdString(label), QMessageBox::ActionRole));
  QObject::connect(box, &QMessageBox::finished, &impl_->context,
                   [box, buttons = std::move(buttons), answered = std::move(answered)](int) {
                     std::optional<std::size_t> index;
                     // Comparing pointers rather than labels tells two buttons with the same text
                     // apart. Without a match the answer stays empty.
                     for (std::size_t i = 0; i < buttons.size(); ++i)
                       if (buttons[i] == box->clickedButton()) index = i;
                     box->deleteLater();
                     if (answered) runtime::guarded("alert", [&] { answered(index); });
                   });
  // A message box sizes itself to its layout's least width (laid out again as
  // parts are added), so the width goes in last, as a spacer across it.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    const QMargins margins = grid->contentsMargins();
    // The spacer fills what the margins leave: a minimum width of 512 with margins of 10 on both
    // sides gives 492. The limit of 0 covers margins wider than the box.
    const int inner = std::max(0, box->minimumWidth() - margins.left() - margins.right());
    // Added as a new last row across all columns with no height, so it widens the box without
    // moving its other parts.
    grid->addItem(new QSpacerItem(inner, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  box->open();
}

}  // namespace platform::qt
