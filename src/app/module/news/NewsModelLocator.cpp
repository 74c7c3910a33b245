/*
 * Ties the locator's lifetime to its singleton slot: construction claims the slot for this
 * instance and destruction releases it.
 */
#include "app/module/news/NewsModelLocator.h"

#include "app/utils/Singleton.h"

namespace app {

NewsModelLocator& NewsModelLocator::getInstance() { return Singleton<NewsModelLocator>::get(); }
NewsModelLocator::NewsModelLocator() { Singleton<NewsModelLocator>::claim(this); }
NewsModelLocator::~NewsModelLocator() { Singleton<NewsModelLocator>::release(this); }

}  // namespace app
