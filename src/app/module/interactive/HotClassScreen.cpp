#include "app/module/interactive/HotClassScreen.h"

namespace app {

HotClassScreen::HotClassScreen() = default;

HotClassScreen::~HotClassScreen() = default;

}  // namespace app
