#include "platform/qt/GuiApplication.h"

int main(int argc, char** argv) {
  platform::qt::ensureGuiApplication(argc, argv);
  return 0;
}
