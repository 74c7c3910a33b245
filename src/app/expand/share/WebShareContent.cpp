/*
 * Ties the instance to its Singleton slot: the constructor claims the slot and the destructor
 * releases it.
 */
#include "app/expand/share/WebShareContent.h"

#include "app/utils/Singleton.h"

namespace app {

WebShareContent& WebShareContent::getInstance() { return Singleton<WebShareContent>::get(); }

WebShareContent::WebShareContent() {
  Singleton<WebShareContent>::claim(this, "Singleton not create");
}

WebShareContent::~WebShareContent() { Singleton<WebShareContent>::release(this); }

}  // namespace app
