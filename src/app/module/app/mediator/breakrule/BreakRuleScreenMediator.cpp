/*
 * Links the violation page to the stored provinces: init asks for them and binds setProvinces,
 * which fills the list and selects row 0. Each selection runs onProvinceChange, which takes the
 * cities out of the province entry itself, so no second request is needed. A tapped city ends in
 * openCity, where its address is checked before it leaves the app.
 */
#include "app/module/app/mediator/breakrule/BreakRuleScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/GeneralEvent.h"
#include "app/expand/BaseList.h"
#include "app/model/GameData.h"
#include "app/module/app/screen/breakrule/BreakRuleScreen.h"
#include "app/module/app/view/breakrule/MyButtonListRenderer.h"
#include "app/utils/Log.h"
#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/ListCollection.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/UrlOpener.h"
#include "platform/runtime/WebAddress.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

BreakRuleScreenMediator::~BreakRuleScreenMediator() = default;

std::shared_ptr<BreakRuleScreen> BreakRuleScreenMediator::view() const {
  return std::dynamic_pointer_cast<BreakRuleScreen>(viewComponent());
}

void BreakRuleScreenMediator::init(display::Event&) {
  if (!view() || !view()->list()) return;
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::ILLEGAL_EVENT));
  bindSetter([this](const Value& value) { setProvinces(value); }, Data::getInstance().gameData, "illegalProvice");
  listen(true);
}

void BreakRuleScreenMediator::setProvinces(const Value& value) {
  auto page = view();
  // An absent or empty answer returns before the list is touched, so index 0 below exists whenever
  // it is selected.
  if (!page || !value.isArray() || value.length() == 0) return;
  std::vector<Value> provinces;
  for (std::size_t i = 0; i < value.length(); ++i) provinces.push_back(value.at(i));
  page->list()->setDataProvider(std::make_shared<controls::ListCollection>(std::move(provinces)));
  // The first province's cities come with its selection (onProvinceChange).
  page->list()->setSelectedIndex(0);
}

void BreakRuleScreenMediator::onProvinceChange(display::Event&) {
  auto page = view();
  if (!page) return;
  const Value province = page->list()->selectedItem();
  if (!province.isObject()) return;
  const Value cities = province.get("sub");
  // A province without a `sub` array shows an empty set, so the former province's cities do not
  // stay under the new one.
  page->showCities(cities.isArray() ? cities : Value::array());
  // The guard ties the callback to this mediator's lifetime, as the buttons may outlast it.
  page->cityButtons()->setOnPick(platform::base::guard(lifetime(), [](const Value& city) { openCity(city); }));
}

bool BreakRuleScreenMediator::openCity(const Value& city) {
  // An entry that is no object, or whose `url` is no string, becomes an empty address and meets
  // the same check as any other.
  const Value url = city.isObject() ? city.get("url") : Value();
  const std::string address = url.isString() ? url.asString() : std::string();
  auto* opener = platform::runtime::Runtime::current().urlOpener;
  if (!opener || !platform::runtime::isWebAddress(address)) {
    Log::print("BreakRuleScreenMediator", "refused a violation page that is no web address");
    return false;
  }
  return opener->open(address);
}

void BreakRuleScreenMediator::listen(bool on) {
  // Repeated calls with the same state do nothing, so each arrival can ask for listening without
  // adding a second handler. The flag changes only once a page was there to switch.
  if (on == listening_) return;
  auto page = view();
  if (!page) return;
  page->list()->listen(on, display::Event::CHANGE, this, &BreakRuleScreenMediator::onProvinceChange);
  listening_ = on;
}

void BreakRuleScreenMediator::destroy() {
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app
