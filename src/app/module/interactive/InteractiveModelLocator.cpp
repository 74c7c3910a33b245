/*
 * Registers the shared state as the run's single instance and offers two clean-ups for screens to
 * call. The constructor claims the singleton slot and the destructor releases it, so existing()
 * can answer null afterwards.
 */
#include "app/module/interactive/InteractiveModelLocator.h"

#include "app/expand/BaseList.h"
#include "app/module/news/NewsOfficialScreen.h"
#include "app/module/news/NewsTitleHotspotSprite.h"
#include "app/utils/Singleton.h"

namespace app {

InteractiveModelLocator& InteractiveModelLocator::getInstance() { return Singleton<InteractiveModelLocator>::get(); }
InteractiveModelLocator* InteractiveModelLocator::existing() { return Singleton<InteractiveModelLocator>::current(); }
InteractiveModelLocator::InteractiveModelLocator() { Singleton<InteractiveModelLocator>::claim(this); }
InteractiveModelLocator::~InteractiveModelLocator() { Singleton<InteractiveModelLocator>::release(this); }

void InteractiveModelLocator::clearIndex() {
  interactiveVO->backIndex = 0;
  interactiveVO->backIndex1 = 0;
  interactiveVO->backIndex2 = 0;
}

void InteractiveModelLocator::clearNewsOfficalScreenImg() {
  // The page is held weakly and may be gone or have no carousel yet; there is nothing to clear
  // then.
  auto screen = newsOfficialScreen.lock();
  if (!screen || !screen->hotspot()) return;
  const auto& carousel = screen->hotspot()->homeImageList();
  if (!carousel) return;
  // Picture loading stops first, while the carousel still has its rows.
  carousel->clearAddImg();
  carousel->setDataProvider(nullptr);
}

}  // namespace app
