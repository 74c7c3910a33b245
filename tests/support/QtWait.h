#pragma once

#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace testsupport {

// Runs the Qt event loop until `done` holds or `timeoutMs` has passed; says
// whether it holds.
inline bool runQtUntil(const std::function<bool()>& done, int timeoutMs) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  poll.start(5);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  if (!done()) loop.exec();
  return done();
}

}  // namespace testsupport
