#include "app/module/app/mediator/AppModelLocator.h"

#include "app/utils/Singleton.h"

namespace app {

AppModelLocator& AppModelLocator::getInstance() { return Singleton<AppModelLocator>::get(); }
AppModelLocator::AppModelLocator() { Singleton<AppModelLocator>::claim(this); }
AppModelLocator::~AppModelLocator() { Singleton<AppModelLocator>::release(this); }

}  // namespace app
