/*
 * Carries a tap on an entry form's save button to a CarEvent of the type given at construction.
 * The form is reached through ICostForm alone, so the same code serves forms of different
 * categories.
 */
#include "app/module/app/mediator/icar/account/CostFormMediator.h"

#include "app/command/app/icar/account/CostSaveCommand.h"
#include "app/event/CarEvent.h"
#include "app/module/app/screen/icar/account/ICostForm.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

CostFormMediator::CostFormMediator(std::string_view eventType) : eventType_(eventType) {}

CostFormMediator::~CostFormMediator() = default;

// The pointer is borrowed: it is looked up afresh for each use and is null when the view is gone
// or is no ICostForm.
ICostForm* CostFormMediator::form() const { return dynamic_cast<ICostForm*>(viewComponent().get()); }

void CostFormMediator::init(display::Event&) {
  auto* costForm = form();
  if (!costForm || !costForm->saveButton()) return;
  costForm->fillPickers();
  costForm->saveButton()->addEventListener(display::Event::TRIGGERED, this, &CostFormMediator::onSave);
  listening_ = true;
}

void CostFormMediator::onSave(display::Event&) {
  auto* costForm = form();
  // Pending is asked per event type, so the test concerns saves of this category.
  if (!costForm || CostSaveCommand::isPending(eventType_)) return;
  if (!costForm->check()) return;
  const Value request = costForm->requestObj();
  if (!request.isObject()) return;
  dispatch(std::make_shared<CarEvent>(eventType_, request));
}

void CostFormMediator::destroy() {
  if (listening_)
    if (auto* costForm = form(); costForm && costForm->saveButton())
      costForm->saveButton()->removeEventListener(display::Event::TRIGGERED, this, &CostFormMediator::onSave);
  listening_ = false;
  BaseMediator::destroy();
}

}  // namespace app
