/*
 * Runs a screen's life from its first addition to a container to its removal. Whichever of
 * create<T>() and the ADDED listener comes first runs initSprite(), and a shared flag turns the
 * other into a no-op. Later, initialize() binds data before requesting it, and leaving the stage
 * unbinds it.
 */
#include "app/expand/BaseScreen.h"

#include "app/core/UIManager.h"
#include "app/utils/Log.h"

namespace app {

namespace display = platform::display;

BaseScreen::BaseScreen() { addEventListener(display::Event::ADDED, this, &BaseScreen::onAdded); }

void BaseScreen::runInitSprite() {
  if (spriteInitialised_) return;
  // Set before initSprite() runs, so an addition to a container made inside that hook cannot run
  // it again.
  spriteInitialised_ = true;
  removeEventListener(display::Event::ADDED, this, &BaseScreen::onAdded);
  initSprite();
}

void BaseScreen::onAdded(display::Event& e) {
  if (e.target() == this) runInitSprite();
}

void BaseScreen::initComplete() { Log::print(*this, "screenName:", screenID()); }

void BaseScreen::init() { isAllInit_ = true; }

void BaseScreen::removeFromParent(bool dispose) {
  // Adding a child calls this too; only a real removal clears.
  const bool wasRemoved = parent() != nullptr;
  // Read before the base call, like the parent, so clearUI() depends on the state before removal.
  const bool wasInitialized = isInitialized();
  Screen::removeFromParent(dispose);
  if (wasRemoved && !dispose && wasInitialized) clearUI();
}

void BaseScreen::addBackHandler() {
  setBackButtonHandler([this] { dispatchBackHandler(); });
}

void BaseScreen::initialize() {
  Screen::initialize();
  bindData();
  requestData();
  addBackHandler();
}

void BaseScreen::draw() { Screen::draw(); }

void BaseScreen::removedFromStageHandler() {
  Screen::removedFromStageHandler();
  unBindData();
}

void BaseScreen::dispatchBackHandler() { UIManager::getInstance().exit(); }

}  // namespace app
