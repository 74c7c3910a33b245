#include "app/core/ShareManager.h"

#include <stdexcept>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "platform/display/Juggler.h"

namespace app {
namespace {

namespace display = platform::display;

ShareManager* instance = nullptr;

std::unique_ptr<ShareManager>& holder() {
  static std::unique_ptr<ShareManager> h;
  return h;
}

}  // namespace

ShareManager& ShareManager::getInstance() {
  if (!instance) holder() = std::make_unique<ShareManager>();
  return *instance;
}

void ShareManager::resetForTests() { holder().reset(); }

ShareManager::ShareManager() {
  if (instance) throw std::logic_error("singletone class");
  instance = this;
  shareContent_ = std::make_shared<ShareContent>();
}

ShareManager::~ShareManager() {
  if (shareContent_) shareContent_->removeFromParent();
  if (instance == this) instance = nullptr;
}

void ShareManager::showShare(std::function<void()> func) {
  shareContent_->shareFunc = std::move(func);
  const double bottom = Data::getInstance().screenData.viewPort().height;
  shareContent_->setPosition(0, bottom);
  UIManager::getInstance().addToTopLayer(shareContent_);
  const double shown = bottom - ShareContent::kHeight;
  auto* juggler = display::Juggler::current();
  if (!juggler) {
    shareContent_->setPosition(0, shown);
    return;
  }
  juggler->removeTweens(shareContent_.get());
  juggler->tween(shareContent_, ShareContent::kSlideSeconds, display::TweenOptions{.x = 0, .y = shown});
}

void ShareManager::hideShare() { UIManager::getInstance().removeTopLayer(shareContent_.get()); }

}  // namespace app
