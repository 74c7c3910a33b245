/*
 * Fills the hotline page from one stored array: init binds setContacts and then sends the request,
 * and setContacts splits the array into banner and rows.
 */
#include "app/module/app/mediator/hotline/HotLineScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/GeneralEvent.h"
#include "app/expand/BaseList.h"
#include "app/model/GameData.h"
#include "app/module/app/screen/hotline/HotLineScreen.h"
#include "platform/controls/ListCollection.h"

namespace app {

HotLineScreenMediator::~HotLineScreenMediator() = default;

void HotLineScreenMediator::init(platform::display::Event&) {
  auto page = std::dynamic_pointer_cast<HotLineScreen>(viewComponent());
  if (!page || !page->list()) return;
  bindSetter([this](const Value& v) { setContacts(v); }, Data::getInstance().gameData, "hotLineImageArr");
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::HOTLINE_EVENT, Value::object()));
}

void HotLineScreenMediator::setContacts(const Value& value) {
  auto page = std::dynamic_pointer_cast<HotLineScreen>(viewComponent());
  // The emptiness test also keeps begin() + 1 and front() valid below. A single entry is allowed:
  // it gives a banner and an empty list of rows.
  if (!page || !page->list() || !value.isArray() || value.items().empty()) return;
  const auto& entries = value.items();
  // The rows are a new list of the entries after the first; the stored list stays as it is.
  page->list()->setDataProvider(std::make_shared<platform::controls::ListCollection>(
      platform::runtime::ValueList(entries.begin() + 1, entries.end())));
  // An `img` that is no string starts no load and leaves the rows just set untouched.
  const Value img = entries.front().get("img");
  if (img.isString()) page->loadBanner(img.asString());
}

}  // namespace app
