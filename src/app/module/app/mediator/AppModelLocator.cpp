/*
 * Holds state shared between screens and runs the item list of the cost entry form. initScreen has
 * to come first: it remembers the form weakly, together with the item type. okFun then adds an
 * item to that form's collection and files the collection in items_, and showItems hands it back
 * to the form's list. Each item carries a "del" function that leads to removeItem, which ends in
 * showItems as well.
 */
#include "app/module/app/mediator/AppModelLocator.h"

#include "app/core/Data.h"
#include "app/expand/BaseList.h"
#include "app/expand/BottomTip.h"
#include "app/expand/TabTopScreen.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GameData.h"
#include "app/model/my/AlbumSimpleVO.h"
#include "app/module/my/MyPhonePanel.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/Singleton.h"
#include "platform/controls/Control.h"
#include "platform/controls/ListCollection.h"

namespace app {

using platform::controls::ListCollection;

AppModelLocator& AppModelLocator::getInstance() { return Singleton<AppModelLocator>::get(); }
AppModelLocator* AppModelLocator::existing() { return Singleton<AppModelLocator>::current(); }
AppModelLocator::AppModelLocator() { Singleton<AppModelLocator>::claim(this); }
AppModelLocator::~AppModelLocator() { Singleton<AppModelLocator>::release(this); }

std::shared_ptr<CarSimpleVO> AppModelLocator::carOf(std::int32_t id) const {
  return carDict_ ? carDict_->get(Value(id)) : nullptr;
}

void AppModelLocator::initScreen(const std::shared_ptr<TabTopScreen>& screen, int type) {
  currentScreen_ = screen;
  itemType_ = type;
}

void AppModelLocator::okFun(Value item) {
  auto form = currentScreen_.lock();
  // With no live form or list, or with an item that is not an object, nothing is added.
  if (!form || !form->list() || !item.isObject()) return;
  // The form's type wins over whatever the editor put in.
  item.set("type", Value(itemType_));
  item.set("del", Value::function([](std::span<const Value> args) {
             // Called with the item itself, so the item holds no reference to itself.
             if (auto* locator = existing(); locator && !args.empty()) locator->removeItem(args[0]);
             return Value();
           }));
  // New items join whatever collection the list shows now; a list without one gets a fresh
  // collection.
  auto shown = form->list()->dataProvider();
  if (!shown) shown = std::make_shared<ListCollection>();
  shown->addItem(std::move(item));
  // The form's address serves purely as a lookup key; the map keeps the collection alive, not the
  // form.
  items_[form.get()] = shown;
  showItems();
}

void AppModelLocator::removeItem(const Value& item) {
  auto form = currentScreen_.lock();
  if (!form) return;
  if (const auto it = items_.find(form.get()); it != items_.end() && it->second) {
    const auto& list = it->second->items();
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].strictEquals(item)) {
        it->second->removeItemAt(int(i));
        // list refers to the collection's own items, which the removal has just changed, so the
        // loop must end here.
        break;
      }
  }
  showItems();
}

void AppModelLocator::showItems() {
  auto form = currentScreen_.lock();
  if (!form || !form->list()) return;
  const auto it = items_.find(form.get());
  // A form that has no entry in items_ gets a null collection, which leaves its list without data.
  form->list()->setDataProvider(it == items_.end() ? nullptr : it->second);
  form->invalidate(platform::controls::Control::INVALIDATION_FLAG_DATA);
}

void AppModelLocator::invalidateSizeAccountDetailScreen() {
  auto frame = std::dynamic_pointer_cast<platform::controls::Control>(accountDetailScreen.lock());
  if (frame) frame->invalidate(platform::controls::Control::INVALIDATION_FLAG_DATA);
}

bool AppModelLocator::hasCar() const {
  const auto& store = Data::getInstance().gameData;
  const auto cars = store ? store->carList() : nullptr;
  return cars && !cars->empty();
}

void AppModelLocator::showMobilePanel() {
  BottomTip::show(AssetsManager::getInstance().getLanguage(kMobileNoticeId));
  MyPhonePanel::show("");
}

void AppModelLocator::clearMemberState() {
  carid = 0;
  // Back to null rather than an empty dictionary, so carOf answers null for any id until
  // setCarDict supplies a new one.
  carDict_.reset();
  kCardStatus = false;
  pdlObj = Value::null();
}

}  // namespace app
