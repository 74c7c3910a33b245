#include "app/module/interactive/DriverForumScreen.h"

namespace app {

DriverForumScreen::DriverForumScreen() = default;

DriverForumScreen::~DriverForumScreen() = default;

}  // namespace app
