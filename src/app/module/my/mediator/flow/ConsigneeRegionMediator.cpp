/*
 * Drives three linked pickers, levels 1 to 3, from one shared list of districts. ask stores the
 * wanted level and parent id in the shared districtObj and dispatches the lookup; the list comes
 * in through the binding to setDistricts, which reads the level back to find the picker. Filling a
 * picker can change its selection, and that CHANGE starts the lookup of the next level, so the
 * cascade runs down by itself.
 */
#include "app/module/my/mediator/flow/ConsigneeRegionMediator.h"

#include "app/core/Data.h"
#include "app/event/GeneralEvent.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/general/DistrictVO.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/module/my/view/flow/ConsigneePanel.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"

namespace app {

namespace display = platform::display;

ConsigneeRegionMediator::~ConsigneeRegionMediator() = default;

std::shared_ptr<ConsigneePanel> ConsigneeRegionMediator::panel() const {
  return std::dynamic_pointer_cast<ConsigneePanel>(viewComponent());
}

void ConsigneeRegionMediator::startRegions() {
  if (!panel()) return;
  // The listeners go on before the first lookup, or a province selected by its answer would start
  // no lookup of cities.
  listen(true);
  bindSetter([this](const Value& value) { setDistricts(value); }, Data::getInstance().gameData, "districtVector");
  ask(1, Value(0));
}

int ConsigneeRegionMediator::positionFor(int, const TypedList<DistrictVO>&) const { return -1; }

void ConsigneeRegionMediator::setDistricts(const Value& value) {
  auto form = panel();
  auto list = TypedList<DistrictVO>::from(value);
  if (!form || !list || list->empty()) return;
  const int level = GeneralModelLocator::getInstance().districtObj.get("level").toInt32();
  // There are pickers for levels 1 to 3 alone; a list under another level is dropped.
  if (level < 1 || level > 3) return;
  const int position = positionFor(level, *list);
  auto& picker = *form->picker(level);
  if (position < 0)
    picker.setDataProvider(collectionOf(list));
  else
    picker.setDataProvider(collectionOf(list), position);
}

void ConsigneeRegionMediator::onProvinceChange(display::Event&) {
  auto form = panel();
  if (!form) return;
  auto province = form->picker(1)->selectedItem().as<DistrictVO>();
  // Emptying a picker may raise CHANGE too; with nothing selected it ends here and starts no
  // lookup.
  if (!province) return;
  // Emptied before the lookup: until the new province's cities come, no city or district can be sent.
  form->picker(3)->setDataProvider(nullptr);
  form->picker(2)->setDataProvider(nullptr);
  ask(2, province->id);
}

void ConsigneeRegionMediator::onCityChange(display::Event&) {
  auto form = panel();
  if (!form) return;
  auto city = form->picker(2)->selectedItem().as<DistrictVO>();
  if (!city) return;
  form->picker(3)->setDataProvider(nullptr);
  ask(3, city->id);
}

void ConsigneeRegionMediator::ask(int level, const Value& upid) {
  auto& query = GeneralModelLocator::getInstance().districtObj;
  // The whole object is replaced, so level and upid belong to the same lookup. After ask(2, 5),
  // setDistricts reads level 2 and fills the city picker.
  query = Value::object({{"level", level}, {"upid", upid}});
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::DISTRICT_EVENT, query));
}

void ConsigneeRegionMediator::listen(bool on) {
  if (on) {
    auto form = panel();
    // The same panel arriving again keeps the listeners it has, so one choice starts one lookup.
    if (!form || listened_.lock() == form) return;
    form->picker(1)->addEventListener(display::Event::CHANGE, this, &ConsigneeRegionMediator::onProvinceChange);
    form->picker(2)->addEventListener(display::Event::CHANGE, this, &ConsigneeRegionMediator::onCityChange);
    listened_ = form;
    return;
  }
  // If the panel is already gone, its pickers need no removal and just the reference is cleared.
  if (auto form = listened_.lock()) {
    form->picker(1)->removeEventListener(display::Event::CHANGE, this, &ConsigneeRegionMediator::onProvinceChange);
    form->picker(2)->removeEventListener(display::Event::CHANGE, this, &ConsigneeRegionMediator::onCityChange);
  }
  listened_.reset();
}

void ConsigneeRegionMediator::destroy() {
  // The handlers are members of this mediator, so they leave the pickers before the base tears it
  // down.
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app
