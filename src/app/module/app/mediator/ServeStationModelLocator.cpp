/*
 * Gives the finder's dealer-or-station flag one shared home: the constructor claims the Singleton
 * slot and the destructor releases it.
 */
#include "app/module/app/mediator/ServeStationModelLocator.h"

#include "app/utils/Singleton.h"

namespace app {

ServeStationModelLocator& ServeStationModelLocator::getInstance() { return Singleton<ServeStationModelLocator>::get(); }
ServeStationModelLocator::ServeStationModelLocator() { Singleton<ServeStationModelLocator>::claim(this); }
ServeStationModelLocator::~ServeStationModelLocator() { Singleton<ServeStationModelLocator>::release(this); }

}  // namespace app
