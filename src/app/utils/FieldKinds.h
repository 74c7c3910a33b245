#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/utils/MyObjectTranslator.h"
#include "app/utils/TypedList.h"
#include "platform/base/Value.h"

// The kinds a declared field can have. Each kind names the C++ type of the field and
// the typed operations on it: translation from server data, the setter's conversion,
// the dynamic value, the saved form and loose inequality. The value-object macros of
// ValueObject.h and the data store's property macro use these names:
//
//   Text           std::optional<std::string>, absent (nullopt) at first
//   Int            std::int32_t, 0 at first: numbers cut toward zero and wrapped to 32
//                  bits, texts read as numbers (" 12 ", "0x1F", "1e3"; "" is 0; a text
//                  that is no number gives 0), true 1, false 0
//   Number         double, NaN at first: texts read as above, a text that is no number NaN
//   Bool           bool, false at first
//   Any            an untyped dynamic Value, taken as it comes (null at first)
//   Array          a dynamic Value holding a plain array, null at first; anything but an
//                  array fails
//   Object<T>      std::shared_ptr<T>, one nested value object, null at first: a keyed
//                  object is translated by T's table (only under a key given exactly as
//                  the field name; a capitalised key is not looked up), an instance of T
//                  is taken as it is, anything else fails
//   ListOf<T>      VoList<T>, a typed list, null at first: an array is translated item by
//                  item (T::getVectorByArray), a list of T is taken as it is, anything
//                  else gives an empty list
namespace app::vo::kinds {

using Value = platform::runtime::Value;

struct Text {
  using type = std::optional<std::string>;
  using param = const Value&;
  static type initial() { return std::nullopt; }
  static std::string textOf(const Value& v) { return v.isString() ? v.asString() : v.toString(); }
  static const char* assign(type& f, const Value& v, bool) {
    f.emplace(textOf(v));
    return nullptr;
  }
  static type fromParam(const Value& v) { return v.isNullish() ? type() : type(textOf(v)); }
  static const char* set(type& f, const Value& v) {
    f = fromParam(v);
    return nullptr;
  }
  static Value get(const type& f) { return f ? Value(*f) : Value(nullptr); }
  static void save(const type& f, Value& record, std::string_view name) {
    if (f) record.set(name, Value(*f));
  }
  static bool differs(const type& a, const type& b) { return a != b; }
};

// The scalar kinds: a plain C++ value, made from a dynamic value by one conversion both
// when translated and when set. `!(a == b)` is loose inequality for all of them (NaN
// differs from every number, NaN included).
template <class T, T (*convert)(const Value&)>
struct Scalar {
  using type = T;
  using param = const Value&;
  static const char* assign(type& f, const Value& v, bool) {
    f = convert(v);
    return nullptr;
  }
  static type fromParam(const Value& v) { return convert(v); }
  static const char* set(type& f, const Value& v) {
    f = convert(v);
    return nullptr;
  }
  static Value get(const type& f) { return Value(f); }
  static void save(const type& f, Value& record, std::string_view name) { record.set(name, Value(f)); }
  static bool differs(type a, type b) { return !(a == b); }
};

inline std::int32_t toInt32(const Value& v) { return v.toInt32(); }
inline double toNumber(const Value& v) { return v.toNumber(); }
inline bool toBoolean(const Value& v) { return v.toBoolean(); }

struct Int : Scalar<std::int32_t, toInt32> {
  static type initial() { return 0; }
};

struct Number : Scalar<double, toNumber> {
  static type initial() { return std::numeric_limits<double>::quiet_NaN(); }
  // NaN has no JSON form and is the initial value anyway, so it is left out.
  static void save(const type& f, Value& record, std::string_view name) {
    if (!std::isnan(f)) record.set(name, Value(f));
  }
};

struct Bool : Scalar<bool, toBoolean> {
  static type initial() { return false; }
};

struct Any {
  using type = Value;
  using param = const Value&;
  static type initial() { return Value(nullptr); }
  static const char* assign(type& f, const Value& v, bool) {
    f = v;
    return nullptr;
  }
  static type fromParam(const Value& v) { return v; }
  static const char* set(type& f, const Value& v) {
    f = v;
    return nullptr;
  }
  static Value get(const type& f) { return f; }
  static void save(const type& f, Value& record, std::string_view name) {
    if (!f.isNullish()) record.set(name, f.clone());
  }
  static bool differs(const type& a, const type& b) { return !a.looseEquals(b); }
};

struct Array {
  using type = Value;
  using param = const Value&;
  static type initial() { return Value(nullptr); }
  static const char* assign(type& f, const Value& v, bool) {
    if (!v.isArray()) return "a value that is no array";
    f = v;
    return nullptr;
  }
  // A setter given anything but an array stores absent.
  static type fromParam(const Value& v) { return v.isArray() ? v : Value(nullptr); }
  static const char* set(type& f, const Value& v) {
    if (v.isNullish()) {
      f = Value(nullptr);
      return nullptr;
    }
    return assign(f, v, true);
  }
  static Value get(const type& f) { return f; }
  static void save(const type& f, Value& record, std::string_view name) {
    if (f.isArray()) record.set(name, f.clone());
  }
  static bool differs(const type& a, const type& b) { return !a.looseEquals(b); }
};

template <class T>
struct Object {
  using type = std::shared_ptr<T>;
  using param = std::shared_ptr<T>;
  static type initial() { return nullptr; }
  static const char* assign(type& f, const Value& v, bool exactKey) {
    if (auto same = v.as<T>()) {
      f = std::move(same);
      return nullptr;
    }
    if (!v.isObject()) return "a value that is no keyed object";
    if (!exactKey) return "a nested record under a key with a capital letter";
    f = T::getInstanceByObject(v);  // made once, in T's .cpp
    return nullptr;
  }
  static type fromParam(std::shared_ptr<T> v) { return v; }
  static const char* set(type& f, const Value& v) {
    if (v.isNullish()) {
      f = nullptr;
      return nullptr;
    }
    return assign(f, v, true);
  }
  static Value get(const type& f) { return f ? Value(f) : Value(nullptr); }
  static void save(const type& f, Value& record, std::string_view name) {
    if (f) record.set(name, f->toValue());
  }
  static bool differs(const type& a, const type& b) { return a != b; }
};

template <class T>
struct ListOf {
  using type = VoList<T>;
  using param = VoList<T>;
  static type initial() { return nullptr; }
  static const char* assign(type& f, const Value& v, bool) {
    if (auto same = TypedList<T>::from(v))
      f = std::move(same);
    else
      f = T::getVectorByArray(v);  // made once, in T's .cpp
    return nullptr;
  }
  static type fromParam(VoList<T> v) { return v; }
  static const char* set(type& f, const Value& v) {
    if (v.isNullish()) {
      f = nullptr;
      return nullptr;
    }
    return assign(f, v, true);
  }
  static Value get(const type& f) { return f ? Value(f) : Value(nullptr); }
  static void save(const type& f, Value& record, std::string_view name) {
    if (!f) return;
    Value items = Value::array();
    for (const auto& item : *f) items.push(item ? item->toValue() : Value(nullptr));
    record.set(name, std::move(items));
  }
  static bool differs(const type& a, const type& b) { return a != b; }
};

}  // namespace app::vo::kinds

namespace app::vo {

// The initial value of a field of kind K: the kind's own, or the one its declaration gives.
template <class K>
typename K::type initial() {
  return K::initial();
}
template <class K, class A>
typename K::type initial(A&& a) {
  return typename K::type(std::forward<A>(a));
}

}  // namespace app::vo
