/*
 * Creates a QApplication unless some Qt application object exists already; it is never deleted.
 */
#include "platform/qt/GuiApplication.h"

#include <QApplication>

namespace platform::qt {

void ensureGuiApplication(int& argc, char** argv) {
  if (QCoreApplication::instance()) return;
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

}  // namespace platform::qt
