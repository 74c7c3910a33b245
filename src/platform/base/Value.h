#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/NativeObject.h"

namespace platform::base {

class Value;
using ValueList = std::vector<Value>;
using Function = std::function<Value(std::span<const Value> args)>;
using Bytes = std::vector<std::uint8_t>;

// The untyped value of the original runtime: undefined, null, boolean, number
// (a double; NaN allowed), text (UTF-8), and, with reference identity, keyed
// object (keys keep insertion order), array, function, bytes and a shared C++
// object. Copying a Value of a reference kind copies the reference, as the
// original did: two copies see the same object.
class Value {
 public:
  // GCC takes a scoped enumerator for a shadow of the namespace's type of the same name.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
  enum class Type { Undefined, Null, Boolean, Number, String, Object, Array, Function, Bytes, Native };
#pragma GCC diagnostic pop

  Value();  // undefined
  // Defined once in Value.cpp, so that files copying values do not each compile the
  // representation's copy and destruction.
  Value(const Value& o);
  Value(Value&& o) noexcept;
  Value& operator=(const Value& o);
  Value& operator=(Value&& o) noexcept;
  ~Value();
  Value(std::nullptr_t);
  Value(bool b);
  Value(int n);
  Value(unsigned n);
  Value(long n);
  Value(unsigned long n);
  Value(long long n);
  Value(unsigned long long n);
  Value(double n);
  Value(const char* s);
  Value(std::string s);
  Value(std::string_view s);
  template <class T>
    requires std::is_base_of_v<NativeObject, T>
  Value(std::shared_ptr<T> p) : Value(makeNative(std::static_pointer_cast<NativeObject>(std::move(p)))) {}

  static Value undefined() { return Value(); }
  static Value null() { return Value(nullptr); }
  static Value object();  // a new empty keyed object
  static Value object(std::initializer_list<std::pair<std::string, Value>> entries);
  static Value array();   // a new empty array
  static Value array(std::initializer_list<Value> items);
  static Value function(Function fn);
  static Value bytes(Bytes data);

  Type type() const { return static_cast<Type>(rep_.index()); }
  bool isUndefined() const { return type() == Type::Undefined; }
  bool isNull() const { return type() == Type::Null; }
  bool isNullish() const { return isUndefined() || isNull(); }  // null or undefined
  bool isBoolean() const { return type() == Type::Boolean; }
  bool isNumber() const { return type() == Type::Number; }
  bool isString() const { return type() == Type::String; }
  bool isObject() const { return type() == Type::Object; }
  bool isArray() const { return type() == Type::Array; }
  bool isFunction() const { return type() == Type::Function; }
  bool isBytes() const { return type() == Type::Bytes; }
  bool isNative() const { return type() == Type::Native; }

  // The original's conversions.
  bool toBoolean() const;          // "" 0 NaN null undefined are false
  double toNumber() const;         // "" -> 0, "0x1F" -> 31, " 12 " -> 12, "abc" -> NaN, null -> 0, undefined -> NaN
  std::int32_t toInt32() const;    // cut toward zero, wrapped to 32 bits; NaN and infinities -> 0
  std::uint32_t toUint32() const;
  std::string toString() const;    // shortest decimal text for numbers ("1", "0.1", "1e+21"), "null", "undefined", "true"
  const std::string& asString() const;  // the text itself; empty text for other kinds

  // The number and text rules above, for callers that hold a plain double or text.
  static std::string numberToString(double n);
  static double stringToNumber(std::string_view text);

  // Keyed objects. Reads of a missing key, or on a value that is not an object, give undefined.
  Value get(std::string_view key) const;
  Value operator[](std::string_view key) const { return get(key); }
  void set(std::string_view key, Value v);  // no-op on a value that is not an object
  bool has(std::string_view key) const;
  bool remove(std::string_view key);
  std::vector<std::string> keys() const;  // insertion order
  // Visits each entry in insertion order.
  void forEach(const std::function<void(const std::string& key, const Value& v)>& fn) const;

  // Arrays.
  std::size_t length() const;  // items of an array, entries of an object, bytes of bytes, else 0
  Value at(std::size_t i) const;  // undefined past the end
  void setAt(std::size_t i, Value v);  // grows with undefined
  void push(Value v);
  const ValueList& items() const;  // an empty list for other kinds

  // Functions: calling anything else gives undefined.
  Value call(std::span<const Value> args = {}) const;
  Value operator()(std::initializer_list<Value> args) const;

  const Bytes& asBytes() const;  // empty for other kinds

  std::shared_ptr<NativeObject> native() const;
  template <class T>
  std::shared_ptr<T> as() const {
    return std::dynamic_pointer_cast<T>(native());
  }

  // Reference identity for objects, arrays, functions, bytes and natives;
  // value comparison otherwise (NaN differs from itself).
  bool strictEquals(const Value& o) const;
  // The loose equality of the original runtime: null == undefined, number
  // against text or boolean compares numbers, references by identity. A reference
  // equals only itself, never a text, number or boolean (so a new empty list differs
  // from ""), and NaN equals nothing.
  bool looseEquals(const Value& o) const;
  bool operator==(const Value& o) const { return strictEquals(o); }
  // The address that stands for a reference kind's identity (the same for all copies);
  // nullptr for undefined, null, booleans, numbers and texts.
  const void* identity() const;

  // The wire form. Functions and natives are left out of objects (null inside
  // arrays), undefined is left out of objects; NaN and infinities become null;
  // bytes become an array of numbers.
  // nlohmann::json sorts object keys; the ordered forms keep insertion (document) order.
  nlohmann::json toJson() const;
  nlohmann::ordered_json toOrderedJson() const;
  static Value fromJson(const nlohmann::json& j);
  static Value fromJson(const nlohmann::ordered_json& j);
  // JSON text in insertion order, numbers written as the original wrote them ("3", not "3.0");
  // a value that holds itself throws std::runtime_error. Parse errors throw std::runtime_error
  // with the reader's message; big integers become doubles and key order is kept.
  std::string stringify() const;
  static Value parse(std::string_view text);

  // A deep copy of objects and arrays (functions, bytes and natives stay shared).
  Value clone() const;

 private:
  // Representation (owned by Value.cpp's author; may change): scalars inline,
  // reference kinds behind shared pointers so that copies share identity.
  // The variant's alternatives are in the order of Type, so type() is the index.
  struct Access;  // lets the helpers of Value.cpp reach the representation
  struct ObjectData;
  struct ArrayData;
  struct FunctionData;
  struct BytesData;
  using Rep = std::variant<std::monostate, std::nullptr_t, bool, double, std::shared_ptr<const std::string>,
                           std::shared_ptr<ObjectData>, std::shared_ptr<ArrayData>,
                           std::shared_ptr<FunctionData>, std::shared_ptr<BytesData>,
                           std::shared_ptr<NativeObject>>;
  static Value makeNative(std::shared_ptr<NativeObject> p);
  Rep rep_;
};

}  // namespace platform::base

// The runtime layer knows them by these names.
namespace platform::runtime {
using base::Value;
using base::ValueList;
using base::Function;
using base::Bytes;
}  // namespace platform::runtime
