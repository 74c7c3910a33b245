#pragma once

#include <memory>

#include "app/utils/FieldTable.h"
#include "app/utils/IHashData.h"
#include "app/utils/TypedList.h"
#include "app/utils/VoDictionary.h"
#include "platform/base/Value.h"

namespace app {

// Turns plain keyed objects (parsed replies, saved copies) into value objects. The
// class to make is the template argument; which fields are typed lists and which hold
// one nested value object is part of the class's own field table (ValueObject.h), so
// no list or object maps are passed.
//
//   auto vo = MyObjectTranslator::objectToInstance<NewsSimpleVO>(reply["array"][0]);
//   VoList<NewsSimpleVO> list = MyObjectTranslator::getVectorByArrayWithClass<NewsSimpleVO>(reply["array"]);
//
// Translation is lenient: keys that name no field are passed over, absent values keep
// the field's initial value, and a key whose value cannot be assigned is logged and
// skipped while the other keys are still translated.
class MyObjectTranslator {
 public:
  using Value = platform::runtime::Value;

  // A new instance of T filled from `object`; a value that is no keyed object (absent
  // included) gives an instance with every field at its initial value.
  template <class T>
  static std::shared_ptr<T> objectToInstance(const Value& object) {
    auto instance = std::make_shared<T>();
    T::fields().fill(*instance, object);
    return instance;
  }

  // The array without its null elements, for replies whose nulls stand for nothing to show.
  static Value withoutNullItems(const Value& array) {
    if (!array.isArray()) return array;
    auto kept = Value::array();
    for (const auto& item : array.items())
      if (!item.isNullish()) kept.push(item);
    return kept;
  }

  // The typed list of the records in `array`, its null elements left out.
  template <class T>
  static VoList<T> recordsWithoutNulls(const Value& array) {
    return getVectorByArrayWithClass<T>(withoutNullItems(array));
  }

  // A new typed list made from the array `array`, one item per element in order: a
  // keyed object or an absent element becomes an instance of T, an instance of T is
  // taken as it is, anything else is logged and skipped. No array (absent, an object,
  // a text) gives an empty list, never an absent one. With `dict`, each item with an
  // id is stored there under its id (a later item replaces an earlier one with the
  // same id; nothing is removed).
  template <class T>
  static VoList<T> getVectorByArrayWithClass(const Value& array, VoDictionary<T>* dict = nullptr) {
    auto list = makeVoList<T>();
    if (!array.isArray()) return list;
    const auto& items = array.items();
    list->reserve(items.size());
    for (const Value& element : items) {
      std::shared_ptr<T> item;
      if (element.isObject() || element.isNullish()) {
        item = objectToInstance<T>(element);
      } else if (auto same = element.as<T>()) {
        item = std::move(same);
      } else {
        vo::reportFailure(T::kClassName, "[]", "an element that is no keyed object");
        continue;
      }
      if (dict) {
        if constexpr (IHashData<T>) {
          Value id = hashIdOf(*item);
          if (!id.isNullish()) dict->put(id, item);
        }
      }
      list->push_back(std::move(item));
    }
    return list;
  }
};

}  // namespace app
