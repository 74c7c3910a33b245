/*
 * Builds a new Button on each call and gives it an icon only if the texture lookup succeeds; the
 * name is set either way, so the button can be found by it.
 */
#include "app/expand/IconButton.h"

#include <string>

#include "app/themes/AssetsManager.h"
#include "platform/display/Image.h"

namespace app {

std::shared_ptr<platform::controls::Button> iconButton(std::string_view atlas, std::string_view name) {
  auto button = std::make_shared<platform::controls::Button>();
  if (auto texture = AssetsManager::getInstance().getTexture(atlas, name))
    button->setDefaultIcon(std::make_shared<platform::display::Image>(texture));
  button->setName(std::string(name));
  return button;
}

}  // namespace app
