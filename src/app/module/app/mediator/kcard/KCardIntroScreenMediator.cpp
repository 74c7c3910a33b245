/*
 * Lays out the introduction from the store and keeps AppModelLocator's kCardStatus in step with
 * the stored cards. KCardApplyScreenMediator later reads that flag to choose between form and
 * notice.
 */
#include "app/module/app/mediator/kcard/KCardIntroScreenMediator.h"

#include "app/command/app/kcard/KCardIndexCommand.h"
#include "app/core/Data.h"
#include "app/event/KCardEvent.h"
#include "app/model/GameData.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/kcard/KCardIntroScreen.h"

namespace app {

void KCardIntroScreenMediator::init(platform::display::Event&) {
  if (!std::dynamic_pointer_cast<KCardIntroScreen>(viewComponent())) return;
  // A change of "nowTime" serves as the signal to lay out; its value is not used.
  bindSetter([this](const Value& value) { layOut(value); }, Data::getInstance().gameData, "nowTime");
  dispatch(std::make_shared<KCardEvent>(KCardEvent::ABOUT_EVENT, Value::object()));
  dispatch(std::make_shared<KCardEvent>(KCardEvent::INDEX_EVENT));
  // Offline, the stored cards decide whether the member holds one.
  bindSetter([](const Value& cards) { AppModelLocator::getInstance().kCardStatus = KCardIndexCommand::holdsCard(cards); },
             Data::getInstance().gameData, "mykcardVector");
}

void KCardIntroScreenMediator::layOut(const Value&) {
  auto screen = std::dynamic_pointer_cast<KCardIntroScreen>(viewComponent());
  // Reads the introduction from the store rather than from the argument; until one is stored,
  // nothing is laid out.
  const auto& intro = Data::getInstance().gameData->kCardIntro();
  if (!screen || !intro) return;
  screen->layOut(*intro);
}

}  // namespace app
