/*
 * Lets the user choose a picture file and hands its bytes and decoded bitmap to a callback. A
 * scripted path or the file dialog supplies the file, and both go through the same reading and
 * decoding step. Cancelling, a screen nobody sees and an unusable file all end in an empty result.
 * Answers given without a dialog are posted to the event loop, so the callback runs after pick has
 * returned.
 */
#include "platform/qt/QtImagePicker.h"

#include <QFile>
#include <QFileDialog>
#include <QMetaObject>
#include <QStandardPaths>

#include <utility>

#include "platform/qt/DialogAnswers.h"
#include "platform/qt/QtWindow.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/ImageCodec.h"

namespace platform::qt {

struct QtImagePicker::Impl {
  Impl(QtWindow& w, DialogAnswers& a, runtime::ImageCodec& c) : window(w), answers(a), codec(c) {}
  QtWindow& window;
  DialogAnswers& answers;
  runtime::ImageCodec& codec;
  QObject context;  // answers waiting for the loop die with the picker

  // The lambda is mutable so that the picture, which may be large, can be moved on to the callback
  // instead of copied; it runs once.
  void answerLater(Picked done, std::optional<runtime::PickedImage> image) {
    QMetaObject::invokeMethod(
        &context,
        [done = std::move(done), image = std::move(image)]() mutable {
          if (done) runtime::guarded("image picker", [&] { done(std::move(image)); });
        },
        Qt::QueuedConnection);
  }
};

QtImagePicker::QtImagePicker(QtWindow& window, DialogAnswers& answers, runtime::ImageCodec& codec)
    : impl_(std::make_unique<Impl>(window, answers, codec)) {}

QtImagePicker::~QtImagePicker() = default;

std::optional<runtime::PickedImage> QtImagePicker::readPicture(const std::string& path) const {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    runtime::writeDiagnostic("image picker: cannot read the chosen file");
    return std::nullopt;
  }
  // Checked before reading, so an oversized file is not loaded into memory. A file of exactly
  // 67108864 bytes still passes.
  if (file.size() > kMaxPictureBytes) {
    runtime::writeDiagnostic("image picker: the chosen file is too large to be a picture we take");
    return std::nullopt;
  }
  const QByteArray data = file.readAll();
  runtime::PickedImage picked;
  // The file's bytes are kept as they are, not encoded again from the bitmap.
  picked.bytes.assign(data.begin(), data.end());
  auto bitmap = impl_->codec.decode(picked.bytes);
  if (!bitmap) {
    runtime::writeDiagnostic("image picker: the chosen file is not a picture");
    return std::nullopt;
  }
  picked.bitmap = std::move(*bitmap);
  return picked;
}

void QtImagePicker::pick(Picked done) {
  if (const auto scripted = impl_->answers.next()) {
    std::optional<runtime::PickedImage> image;
    // A scripted path skips the dialog's name filter, but a file that cannot be read or decoded
    // still ends as a cancel.
    if (*scripted != DialogAnswers::kCancel) image = readPicture(*scripted);
    runtime::writeDiagnostic(std::string("image picker: answers from the script: ") +
                             (image ? "a picture" : "cancel"));
    impl_->answerLater(std::move(done), std::move(image));
    return;
  }
  if (!impl_->answers.interactive()) {
    runtime::writeDiagnostic("image picker: no answer on a screen nobody sees; cancelled");
    impl_->answerLater(std::move(done), std::nullopt);
    return;
  }
  auto* dialog = new QFileDialog(impl_->window.widget(), QString(),
                                 QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                 QStringLiteral("Pictures (*.jpg *.jpeg *.png *.gif *.bmp)"));
  dialog->setObjectName(QStringLiteral("imagePicker"));
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setWindowModality(Qt::WindowModal);
  // Capturing `this` holds because the receiver, the context, belongs to Impl: once the picker is
  // destroyed, this lambda is no longer called.
  QObject::connect(dialog, &QDialog::finished, &impl_->context,
                   [this, dialog, done = std::move(done)](int result) mutable {
                     std::optional<runtime::PickedImage> image;
                     // Taken before the dialog is released. Accepted alone is not enough, as the
                     // list must also hold a file.
                     const QStringList files = dialog->selectedFiles();
                     if (result == QDialog::Accepted && !files.isEmpty()) image = readPicture(files.front().toStdString());
                     dialog->deleteLater();
                     if (done) runtime::guarded("image picker", [&] { done(std::move(image)); });
                   });
  dialog->open();
}

}  // namespace platform::qt
