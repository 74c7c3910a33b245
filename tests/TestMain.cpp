/*
 * Runs the tests on a Qt application made once before them.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/qt/GuiApplication.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Set before the application is made; 0 keeps a value already in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // tests never open a window
  platform::qt::ensureGuiApplication(argc, argv);
  return RUN_ALL_TESTS();
}
