#pragma once

namespace platform::qt {

// Makes the process's Qt application once (a QApplication; the offscreen
// platform when QT_QPA_PLATFORM says so). Test programs and benchmarks call it
// before they paint or lay out text; the app's main makes its own.
void ensureGuiApplication(int& argc, char** argv);

}  // namespace platform::qt
