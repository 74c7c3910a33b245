#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "app/utils/BindData.h"
#include "app/utils/FieldKinds.h"
#include "app/utils/FieldTable.h"
#include "app/utils/ValueObject.h"
#include "platform/base/Value.h"

// Declares the observable properties of a BindData subclass once, like the value
// objects' fields (ValueObject.h): each entry is (kind, name, setter[, initial]) and
// makes a private backing field `_name`, a getter `name()` returning it and a setter
// that converts its argument to the property's type, stores it and announces the
// change when the stored value differs loosely from the old one.
//
//   class Store : public BindData {
//     SORVANI_STORE(Store,
//                   (Text, uid, setUid, ""),
//                   (Int, myaccount, setMyaccount),
//                   (ListOf<NewsSimpleVO>, newsVector, setNewsVector))
//   };
//
// Setters of Text, Int, Number, Bool, Any and Array properties take a dynamic Value
// (so setUid(12) stores "12" and setMyaccount("abc") stores 0); setters of Object<T>
// and ListOf<T> properties take the shared pointer, compared by identity.
//
// The same declaration gives the field table (fields()) that restores a store from its
// saved form through the setters, writes the saved form (toValue), and serves the
// generic accessors by name that the bindings use. A class may add table entries of
// its own (plain fields that announce nothing) with a static extraFields(). The class's
// .cpp holds the one line SORVANI_STORE_DEFINE(Store), which makes the table and the
// accessors there, once for the whole program.

namespace app::vo {

template <class Self>
std::vector<Field<Self>> withExtras(std::initializer_list<Field<Self>> own) {
  std::vector<Field<Self>> fields(own);
  if constexpr (requires { Self::extraFields(); }) {
    for (auto& f : Self::extraFields()) fields.push_back(f);
  }
  return fields;
}

}  // namespace app::vo

#define SORVANI_STORE_MEMBER_(property) SORVANI_STORE_MEMBER_IMPL_ property
#define SORVANI_STORE_MEMBER_IMPL_(kind, name, setter, ...)                                         \
 public:                                                                                            \
  const ::app::vo::kinds::kind::type& name() const { return _##name; }                              \
  /* A template, so that the value object's type is needed only where the setter is called. */   \
  template <class V = ::app::vo::kinds::kind::param>                                                \
  void setter(V&& value) {                                                                          \
    store<::app::vo::kinds::kind>(#name, _##name, ::app::vo::kinds::kind::fromParam(std::forward<V>(value))); \
  }                                                                                                 \
                                                                                                    \
 private:                                                                                           \
  ::app::vo::kinds::kind::type _##name = ::app::vo::initial<::app::vo::kinds::kind>(__VA_ARGS__);

#define SORVANI_STORE_ENTRY_(property) SORVANI_STORE_ENTRY_IMPL_ property
#define SORVANI_STORE_ENTRY_IMPL_(kind, name, setter, ...) \
  S::template sorvaniStoreField<::app::vo::kinds::kind, &S::_##name>(#name),

// Declares the store in its header: the properties, their getters and setters, and the
// accessors by name. The field table and the accessors are made once, in the class's .cpp,
// by SORVANI_STORE_DEFINE(Self), so that a file that only reads or sets a property does not
// compile the translation of every value object the store holds.
#define SORVANI_STORE(Self, ...)                                                                          \
  SORVANI_VO_FOR_EACH(SORVANI_STORE_MEMBER_, __VA_ARGS__)                                                 \
                                                                                                          \
 public:                                                                                                  \
  using SorvaniSelf = Self;                                                                               \
  static constexpr std::string_view kStoreClassName = #Self;                                              \
  static const ::app::vo::FieldTable<Self>& fields();                                                     \
  ::platform::runtime::Value getProperty(std::string_view name) const override;                          \
  bool setProperty(std::string_view name, const ::platform::runtime::Value& value) override;             \
  void setValue(std::string_view name, const ::platform::runtime::Value& value) override;                \
  /* The saved keyed form: every property under its name, absent ones left out. */                      \
  ::platform::runtime::Value toValue() const;                                                             \
                                                                                                          \
 private:                                                                                                 \
  /* A template, so that only SORVANI_STORE_DEFINE's file instantiates the entries. */                   \
  template <class S = Self>                                                                               \
  static std::vector<::app::vo::Field<S>> sorvaniStoreEntries() {                                         \
    return ::app::vo::withExtras<S>({SORVANI_VO_FOR_EACH(SORVANI_STORE_ENTRY_, __VA_ARGS__)});            \
  }                                                                                                       \
  template <class K, auto M>                                                                              \
  static ::app::vo::Field<Self> sorvaniStoreField(std::string_view name) {                                \
    using Value = ::platform::runtime::Value;                                                             \
    return {name,                                                                                         \
            [](Self& o, const Value& v, bool exactKey, std::string_view n) -> const char* {               \
              typename K::type t = K::initial();                                                          \
              if (const char* failure = K::assign(t, v, exactKey)) return failure;                        \
              o.template store<K>(n, o.*M, std::move(t));                                                 \
              return nullptr;                                                                             \
            },                                                                                            \
            [](Self& o, const Value& v, std::string_view) -> const char* { return K::set(o.*M, v); },     \
            [](Self& o, const Value& v, std::string_view n) -> const char* {                              \
              typename K::type t = K::initial();                                                          \
              if (const char* failure = K::set(t, v)) return failure;                                     \
              o.template store<K>(n, o.*M, std::move(t));                                                 \
              return nullptr;                                                                             \
            },                                                                                            \
            [](const Self& o) { return K::get(o.*M); },                                                   \
            [](const Self& o, Value& record, std::string_view n) { K::save(o.*M, record, n); }};          \
  }                                                                                                       \
                                                                                                          \
 public:

// Defines, in the store's .cpp, the field table and the accessors SORVANI_STORE declared.
#define SORVANI_STORE_DEFINE(Self)                                                                        \
  const ::app::vo::FieldTable<Self>& Self::fields() {                                                     \
    static const ::app::vo::FieldTable<Self> table(kStoreClassName, sorvaniStoreEntries(), {});           \
    return table;                                                                                         \
  }                                                                                                       \
  ::platform::runtime::Value Self::getProperty(std::string_view name) const {                            \
    const auto* f = fields().find(name);                                                                  \
    return f ? f->get(*this) : ::platform::runtime::Value();                                              \
  }                                                                                                       \
  bool Self::setProperty(std::string_view name, const ::platform::runtime::Value& value) {               \
    const auto* f = fields().find(name);                                                                  \
    if (!f) return false;                                                                                 \
    if (const char* failure = f->set(*this, value, f->name)) ::app::vo::reportFailure(kStoreClassName, name, failure); \
    return true;                                                                                          \
  }                                                                                                       \
  void Self::setValue(std::string_view name, const ::platform::runtime::Value& value) {                  \
    if (const auto* f = fields().find(name)) {                                                            \
      if (const char* failure = f->write(*this, value, f->name)) ::app::vo::reportFailure(kStoreClassName, name, failure); \
    }                                                                                                     \
  }                                                                                                       \
  ::platform::runtime::Value Self::toValue() const { return fields().save(*this); }
