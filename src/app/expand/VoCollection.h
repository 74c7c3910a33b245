#pragma once

#include <memory>

#include "app/utils/TypedList.h"
#include "platform/controls/ListCollection.h"

namespace app {

// The rows of a list made from a typed list of value objects, in its order;
// each row's data is the record itself.
template <class T>
std::shared_ptr<platform::controls::ListCollection> collectionOf(const VoList<T>& list) {
  platform::runtime::ValueList items;
  if (list) {
    items.reserve(list->size());
    for (const auto& vo : *list) items.emplace_back(vo);
  }
  return std::make_shared<platform::controls::ListCollection>(std::move(items));
}

}  // namespace app
