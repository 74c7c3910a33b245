/*
 * Climbs from a booking form to the tab screen around it, and stores a district query before
 * wrapping that same stored object in the event that sends it.
 */
#include "app/module/app/mediator/bespeak/BookingSubmit.h"

#include "app/event/GeneralEvent.h"
#include "app/module/app/view/bespeak/BookingTabScreen.h"
#include "app/module/general/GeneralModelLocator.h"
#include "platform/display/DisplayObject.h"

namespace app::booking {

void showBookings(platform::display::DisplayObject& form) {
  // The climb starts above the form and stops at the nearest tab screen; with no such ancestor the
  // loop runs out and nothing happens.
  for (auto* parent = form.parent(); parent; parent = parent->parent())
    if (auto* tabs = dynamic_cast<BookingTabScreen*>(parent)) {
      tabs->myHandler();
      return;
    }
}

std::shared_ptr<GeneralEvent> districtsEvent(int level, const platform::runtime::Value& upid) {
  auto& locator = GeneralModelLocator::getInstance();
  locator.districtObj = platform::runtime::Value::object({{"level", level}, {"upid", upid}});
  return std::make_shared<GeneralEvent>(GeneralEvent::DISTRICT_EVENT, locator.districtObj);
}

}  // namespace app::booking
