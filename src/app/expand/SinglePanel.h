#pragma once

#include <memory>

#include "app/expand/GamePopUpManager.h"
#include "app/utils/Singleton.h"

namespace app {

// Where the one instance of a panel class is held, with the app's single instances
// (null until the class makes it; kept for the run); when they end, an open panel
// leaves the screen.
template <class Panel>
std::shared_ptr<Panel>& singlePanel() {
  struct Holder {
    std::shared_ptr<Panel> panel;
    ~Holder() {
      if (panel && GamePopUpManager::isPopUp(panel.get())) GamePopUpManager::removePopUp(panel.get());
    }
  };
  return Singleton<Holder>::get().panel;
}

// Opens a panel as a modal top pop-up unless it is open; false when the top pop-up
// layer refused it (another panel holds it).
bool openOnTop(const std::shared_ptr<BasePanel>& panel);

}  // namespace app
