#pragma once

#include <memory>
#include <string_view>

#include "platform/controls/Button.h"

namespace app {

// A button whose look is one packaged picture (by atlas and texture name), named
// after the picture; without the picture it is a plain button.
std::shared_ptr<platform::controls::Button> iconButton(std::string_view atlas, std::string_view name);

}  // namespace app
