/*
 * Owns one ShareContent for its whole life and moves it on and off the top layer. Showing places
 * it below the viewport, attaches it and slides it up; hiding detaches it but keeps it for the
 * next show.
 */
#include "app/core/ShareManager.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/utils/Singleton.h"
#include "platform/display/Juggler.h"

namespace app {
namespace {

namespace display = platform::display;

}  // namespace

ShareManager& ShareManager::getInstance() { return Singleton<ShareManager>::get(); }

ShareManager* ShareManager::existing() { return Singleton<ShareManager>::current(); }

ShareManager::ShareManager() {
  Singleton<ShareManager>::claim(this, "singletone class");
  shareContent_ = std::make_shared<ShareContent>();
}

ShareManager::~ShareManager() {
  if (shareContent_) {
    shareContent_->listenToBackKey(false);
    shareContent_->removeFromParent();
  }
  Singleton<ShareManager>::release(this);
}

void ShareManager::showShare(std::function<void()> func) {
  shareContent_->shareFunc = std::move(func);
  const double bottom = Data::getInstance().screenData.viewPort().height;
  // With a viewport 1000 high, the sheet starts at y = 1000 and ends at 700, its height being 300.
  shareContent_->setPosition(0, bottom);
  UIManager::getInstance().addToTopLayer(shareContent_);
  shareContent_->listenToBackKey(true);
  const double shown = bottom - ShareContent::kHeight;
  auto* juggler = display::Juggler::current();
  if (!juggler) {
    shareContent_->setPosition(0, shown);
    return;
  }
  // A slide left from an earlier show would otherwise compete with the new one over the position.
  juggler->removeTweens(shareContent_.get());
  juggler->tween(shareContent_, ShareContent::kSlideSeconds, display::TweenOptions{.x = 0, .y = shown});
}

void ShareManager::hideShare() {
  shareContent_->listenToBackKey(false);
  UIManager::getInstance().removeTopLayer(shareContent_.get());
}

}  // namespace app
