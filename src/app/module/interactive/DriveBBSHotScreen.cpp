#include "app/module/interactive/DriveBBSHotScreen.h"

namespace app {

DriveBBSHotScreen::DriveBBSHotScreen() = default;

DriveBBSHotScreen::~DriveBBSHotScreen() = default;

}  // namespace app
