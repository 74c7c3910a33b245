#include "app/module/app/mediator/kcard/MyKCardScreenMediator.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/MyCardsVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/kcard/KCardScreen.h"
#include "app/module/app/screen/kcard/MyKCardScreen.h"
#include "app/utils/TypedList.h"

namespace app {

void MyKCardScreenMediator::init(platform::display::Event&) {
  if (!std::dynamic_pointer_cast<MyKCardScreen>(viewComponent())) return;
  show(Value(Data::getInstance().gameData->mykcardVector()));
  bindSetter([this](const Value& value) { setCards(value); }, Data::getInstance().gameData, "mykcardVector");
}

void MyKCardScreenMediator::setCards(const Value& value) {
  auto cards = TypedList<MyCardsVO>::from(value);
  // A change to no cards leaves the card shown.
  if (cards && !cards->empty()) show(value);
}

void MyKCardScreenMediator::show(const Value& value) {
  auto screen = std::dynamic_pointer_cast<MyKCardScreen>(viewComponent());
  if (!screen) return;
  auto cards = TypedList<MyCardsVO>::from(value);
  screen->showCard(cards && !cards->empty() ? cards->front() : nullptr);
  if (auto card = AppModelLocator::getInstance().kCardScreen.lock()) card->setTabAreaHeight(screen->contentHeight());
}

}  // namespace app
