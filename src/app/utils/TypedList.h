#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/NativeObject.h"
#include "platform/base/Value.h"

namespace app {

// A typed list of value objects with identity: the data store and the bindings
// compare lists by instance, so a new list with the same items is a change and the
// same list is not. Commands assign freshly made lists and never change a stored one
// in place. It can travel inside a dynamic Value (the change announcements carry it).
template <class T>
class TypedList : public platform::runtime::NativeObject, public std::vector<std::shared_ptr<T>> {
 public:
  using std::vector<std::shared_ptr<T>>::vector;

  std::string className() const override { return "Vector.<" + std::string(T::kClassName) + ">"; }

  // The list a dynamic value holds, or none when it holds no list of T.
  static std::shared_ptr<TypedList> from(const platform::runtime::Value& v) { return v.as<TypedList>(); }
};

// How a list is held everywhere: shared, so that identity survives copies; null is absent.
template <class T>
using VoList = std::shared_ptr<TypedList<T>>;

template <class T>
VoList<T> makeVoList() {
  return std::make_shared<TypedList<T>>();
}

}  // namespace app
