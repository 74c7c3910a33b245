/*
 * Shared ground of the layouts: property changes become CHANGE events, and controls are validated
 * so that their size is current.
 */
#include "platform/controls/Layout.h"

#include "platform/controls/Control.h"

namespace platform::controls {

void Layout::setUseVirtualLayout(bool on) { set(useVirtualLayout_, on); }

void Layout::changed() { dispatchEventWith(display::Event::CHANGE); }

void Layout::validateItem(display::DisplayObject& item) {
  if (auto* control = dynamic_cast<Control*>(&item)) control->validate();
}

}  // namespace platform::controls
