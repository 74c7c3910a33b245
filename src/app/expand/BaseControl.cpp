#include "app/expand/BaseControl.h"

namespace app {

void BaseControl::removeFromParent(bool dispose) {
  // Adding a child calls this too; only a real removal clears.
  const bool wasRemoved = parent() != nullptr;
  const bool wasInitialized = isInitialized();
  Control::removeFromParent(dispose);
  if (wasRemoved && !dispose && wasInitialized) clearUI();
}

void BaseControl::draw() {
  Control::draw();
  if (isInvalid(INVALIDATION_FLAG_DATA)) commitData();
}

}  // namespace app
