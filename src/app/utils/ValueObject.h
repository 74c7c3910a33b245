#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/utils/FieldKinds.h"
#include "app/utils/FieldTable.h"
#include "app/utils/IHashData.h"
#include "app/utils/MyObjectTranslator.h"
#include "platform/base/NativeObject.h"
#include "platform/base/Value.h"

namespace app {

// Base of every value object: a plain struct of public fields whose field list is
// declared once, with SORVANI_VO (below). That one declaration makes the members with
// their initial values and the field table that drives translation from server
// objects (getInstanceByObject), the saved form (toValue) and the restore from it
// (getInstanceByObject of the saved form).
//
// How to declare a value object (one class per header, in src/app/model/<area>/):
//
//   class NewsSimpleVO : public ValueObject {
//    public:
//     SORVANI_VO(NewsSimpleVO,
//                (Int, aid),              // the server key with its first letter lower-cased
//                (Text, title),
//                (Int, is_new))
//     std::int32_t id() const { return aid; }   // a computed value: no field, not saved
//   };
//
//   class NewsListSimpleVO : public NewsSimpleVO {    // inherits aid, title, is_new
//    public:
//     SORVANI_VO_EXTENDS(NewsListSimpleVO, NewsSimpleVO,
//                        (Int, dateline),
//                        (Text, content))
//   };
//
// Field kinds (FieldKinds.h): Text (std::optional<std::string>), Int (std::int32_t),
// Number (double, NaN at first), Bool, Any (untyped Value), Array (Value holding a plain
// array), Object<T> (std::shared_ptr<T>, one nested value object) and ListOf<T>
// (VoList<T>, a typed list). A third entry gives an initial value: (Int, level, 1).
//
// A server key that is a C++ keyword takes a trailing underscore as member name; the
// key leaves it out: (Int, friend_) is filled from and saved as "friend".
//
// Computed read-only values are ordinary member functions. Translation logs a key that
// names one (and skips it): `id()` is found by itself; list the others in
//   static constexpr std::string_view kComputed[] = {"text", "carType"};
//
// A class with `id` (a computed `id()` or a field named id) is IHashData: a list
// translation can index it in a VoDictionary.
//
// The macro opens a public section; write it first in the class. The class's .cpp holds
// the one line SORVANI_VO_DEFINE(NewsSimpleVO) (see below), which makes the field table
// there; a value object without it fails to link ("undefined reference to vtable").
class ValueObject : public platform::runtime::NativeObject {
 public:
  using Value = platform::runtime::Value;
  using Table = vo::FieldTable<ValueObject>;

  virtual const Table& fieldTable() const = 0;

  // The saved keyed form: each field under its name, nested value objects and lists the
  // same way, recursively; absent fields are left out.
  Value toValue() const { return fieldTable().save(*this); }
  // The id of an IHashData object; undefined for the others.
  virtual Value idValue() const { return Value(); }
  // The label of a value object with a text() getter (what pickers show); undefined for the others.
  virtual Value textValue() const { return Value(); }
};

namespace vo {

// The key of a declared member: its name without a trailing underscore.
constexpr std::string_view keyOfMember(std::string_view member) {
  return member.size() > 1 && member.back() == '_' ? member.substr(0, member.size() - 1) : member;
}

// The table entry of field M (of kind K) declared in class Self.
template <class Self, class K, auto M>
Field<ValueObject> voField(std::string_view name) {
  return Field<ValueObject>{
      keyOfMember(name),
      [](ValueObject& o, const Value& v, bool exactKey, std::string_view) {
        return K::assign(static_cast<Self&>(o).*M, v, exactKey);
      },
      [](ValueObject& o, const Value& v, std::string_view) { return K::set(static_cast<Self&>(o).*M, v); },
      [](ValueObject& o, const Value& v, std::string_view) { return K::set(static_cast<Self&>(o).*M, v); },
      [](const ValueObject& o) { return K::get(static_cast<const Self&>(o).*M); },
      [](const ValueObject& o, Value& record, std::string_view n) {
        K::save(static_cast<const Self&>(o).*M, record, n);
      }};
}

// The table of Self: the fields of Base (unless Base is ValueObject itself), then its own.
template <class Self, class Base>
ValueObject::Table buildTable(std::string_view className, std::initializer_list<Field<ValueObject>> own) {
  std::vector<Field<ValueObject>> fields;
  std::vector<std::string_view> computed;
  if constexpr (!std::is_same_v<Base, ValueObject>) {
    fields = Base::fields().fields();
    computed = Base::fields().computed();
  }
  fields.insert(fields.end(), own.begin(), own.end());
  if constexpr (requires { Self::kComputed; }) {
    for (std::string_view n : Self::kComputed) computed.push_back(n);
  }
  if constexpr (requires(const Self& s) { s.id(); }) {
    bool listed = false;
    for (std::string_view n : computed) listed = listed || n == "id";
    if (!listed) computed.push_back("id");
  }
  return ValueObject::Table(className, std::move(fields), std::move(computed));
}

template <class T>
Value idValueOf(const T& t) {
  if constexpr (IHashData<T>)
    return hashIdOf(t);
  else
    return Value();
}

template <class T>
Value textValueOf(const T& t) {
  if constexpr (requires { t.text(); }) {
    const auto& text = t.text();
    if constexpr (requires { text.has_value(); })
      return text ? Value(*text) : Value();
    else
      return Value(text);
  } else {
    return Value();
  }
}

}  // namespace vo
}  // namespace app

// --- the declaration macros ------------------------------------------------------------

// Applies `macro` to each further argument (up to 256 of them).
#define SORVANI_VO_PARENS ()
#define SORVANI_VO_EXPAND(...) SORVANI_VO_EXPAND4(SORVANI_VO_EXPAND4(SORVANI_VO_EXPAND4(SORVANI_VO_EXPAND4(__VA_ARGS__))))
#define SORVANI_VO_EXPAND4(...) SORVANI_VO_EXPAND3(SORVANI_VO_EXPAND3(SORVANI_VO_EXPAND3(SORVANI_VO_EXPAND3(__VA_ARGS__))))
#define SORVANI_VO_EXPAND3(...) SORVANI_VO_EXPAND2(SORVANI_VO_EXPAND2(SORVANI_VO_EXPAND2(SORVANI_VO_EXPAND2(__VA_ARGS__))))
#define SORVANI_VO_EXPAND2(...) SORVANI_VO_EXPAND1(SORVANI_VO_EXPAND1(SORVANI_VO_EXPAND1(SORVANI_VO_EXPAND1(__VA_ARGS__))))
#define SORVANI_VO_EXPAND1(...) __VA_ARGS__
#define SORVANI_VO_FOR_EACH(macro, ...) __VA_OPT__(SORVANI_VO_EXPAND(SORVANI_VO_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define SORVANI_VO_FOR_EACH_HELPER(macro, a1, ...) \
  macro(a1) __VA_OPT__(SORVANI_VO_FOR_EACH_AGAIN SORVANI_VO_PARENS(macro, __VA_ARGS__))
#define SORVANI_VO_FOR_EACH_AGAIN() SORVANI_VO_FOR_EACH_HELPER

#define SORVANI_VO_MEMBER_(field) SORVANI_VO_MEMBER_IMPL_ field
#define SORVANI_VO_MEMBER_IMPL_(kind, name, ...) \
  ::app::vo::kinds::kind::type name = ::app::vo::initial<::app::vo::kinds::kind>(__VA_ARGS__);
#define SORVANI_VO_ENTRY_(field) SORVANI_VO_ENTRY_IMPL_ field
#define SORVANI_VO_ENTRY_IMPL_(kind, name, ...) \
  ::app::vo::voField<S, ::app::vo::kinds::kind, &S::name>(#name),

// Declares a value object extending ValueObject directly; see the class comment above.
#define SORVANI_VO(Self, ...) SORVANI_VO_EXTENDS(Self, ::app::ValueObject, __VA_ARGS__)

// Declares a value object extending another value object, whose fields come first.
// The table and the virtual members are defined by SORVANI_VO_DEFINE in the class's
// .cpp: className() is the key function, so the vtable and the field table are made
// once for the program instead of in every file that makes an instance.
#define SORVANI_VO_EXTENDS(Self, Base, ...)                                                               \
 public:                                                                                                  \
  SORVANI_VO_FOR_EACH(SORVANI_VO_MEMBER_, __VA_ARGS__)                                                    \
  using SorvaniSelf = Self;                                                                               \
  using SorvaniBase = Base;                                                                               \
  static constexpr std::string_view kClassName = #Self;                                                   \
  std::string className() const override;                                                                 \
  static const ::app::ValueObject::Table& fields();                                                       \
  const ::app::ValueObject::Table& fieldTable() const override;                                           \
  ::platform::runtime::Value idValue() const override;                                                    \
  ::platform::runtime::Value textValue() const override;                                                  \
  static std::shared_ptr<Self> getInstanceByObject(const ::platform::runtime::Value& object);             \
  /* MyObjectTranslator::getVectorByArrayWithClass<Self>, made once in the class's .cpp. */              \
  static ::app::VoList<Self> getVectorByArray(const ::platform::runtime::Value& array);                   \
  /* A template, so that only SORVANI_VO_DEFINE's file instantiates the entries. */                      \
  template <class S = Self>                                                                               \
  static ::app::ValueObject::Table sorvaniBuildTable() {                                                  \
    return ::app::vo::buildTable<S, Base>(kClassName, {SORVANI_VO_FOR_EACH(SORVANI_VO_ENTRY_, __VA_ARGS__)}); \
  }

// Defines, in the value object's .cpp, what SORVANI_VO declared: one line per class.
//
//   #include "app/model/news/NewsSimpleVO.h"
//   namespace app {
//   SORVANI_VO_DEFINE(NewsSimpleVO)
//   }
#define SORVANI_VO_DEFINE(Self)                                                                           \
  std::string Self::className() const { return std::string(kClassName); }                                \
  const ::app::ValueObject::Table& Self::fields() {                                                       \
    static const ::app::ValueObject::Table table = sorvaniBuildTable();                                   \
    return table;                                                                                         \
  }                                                                                                       \
  const ::app::ValueObject::Table& Self::fieldTable() const { return fields(); }                          \
  ::platform::runtime::Value Self::idValue() const { return ::app::vo::idValueOf(*this); }                \
  ::platform::runtime::Value Self::textValue() const { return ::app::vo::textValueOf(*this); }            \
  /* Marked so that a class of one test file (an unnamed namespace) may leave them uncalled. */          \
  [[maybe_unused]] std::shared_ptr<Self> Self::getInstanceByObject(const ::platform::runtime::Value& object) { \
    return ::app::MyObjectTranslator::objectToInstance<Self>(object);                                     \
  }                                                                                                       \
  [[maybe_unused]] ::app::VoList<Self> Self::getVectorByArray(const ::platform::runtime::Value& array) {  \
    return ::app::MyObjectTranslator::getVectorByArrayWithClass<Self>(array);                             \
  }
