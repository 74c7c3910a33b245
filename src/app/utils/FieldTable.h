#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"

namespace app::vo {

using Value = platform::runtime::Value;

// One declared field of a value object (or one property of the data store): its name,
// which is the server's key with the first letter lower-cased, and the typed
// operations the translation, the saved form and the generic accessors need. Every
// operation is made from the field's kind (FieldKinds.h), so a field is declared once.
template <class Owner>
struct Field {
  // Translation of a present (not null, not undefined) value. `exactKey` is false when
  // the key came with a capital first letter. Returns the reason of a failure, or null.
  // Fields of an observable store go through the property's setter (and announce).
  using Assign = const char* (*)(Owner&, const Value&, bool exactKey, std::string_view name);
  // A write with the setter's conversions (absent values included). `set` stores
  // silently; `write` is the public setter's way (on an observable store: announced).
  using Set = const char* (*)(Owner&, const Value&, std::string_view name);
  // The field as a dynamic value, with identity for objects and lists.
  using Get = Value (*)(const Owner&);
  // Writes the saved form of the field into `record` under its name; absent fields
  // are left out.
  using Save = void (*)(const Owner&, Value& record, std::string_view name);

  std::string_view name;
  Assign assign;
  Set set;
  Set write;
  Get get;
  Save save;
};

// Reports a key that could not be assigned: one diagnostics line of the translator.
void reportFailure(std::string_view className, std::string_view key, std::string_view reason);

// The fields of one class in declaration order (inherited fields first), and the
// names of its computed read-only values (no fields: never filled, never saved).
template <class Owner>
class FieldTable {
 public:
  FieldTable(std::string_view className, std::vector<Field<Owner>> fields, std::vector<std::string_view> computed)
      : className_(className), fields_(std::move(fields)), computed_(std::move(computed)) {}

  std::string_view className() const { return className_; }
  const std::vector<Field<Owner>>& fields() const { return fields_; }
  const std::vector<std::string_view>& computed() const { return computed_; }

  // The field of that exact name, or none.
  const Field<Owner>* find(std::string_view name) const {
    for (const auto& f : fields_)
      if (f.name == name) return &f;
    return nullptr;
  }

  // Fills `owner` from the keyed object `object`: for each key, the field named by the
  // key with its first letter lower-cased takes the key's value, converted to the
  // field's type. Unknown keys and absent values are passed over. A key whose value
  // cannot be assigned (or that names a computed value) is reported and skipped, and
  // the remaining keys are still translated, whatever order they come in.
  void fill(Owner& owner, const Value& object) const {
    if (!object.isObject()) return;  // only a keyed object has keys to copy
    std::size_t cursor = 0;
    object.forEach([&](const std::string& key, const Value& value) {
      if (key.empty() || value.isNullish()) return;
      const Field<Owner>* f = findKey(key, cursor);
      if (!f) {
        if (isComputed(key)) reportFailure(className_, key, "is a read-only value");
        return;
      }
      if (const char* failure = f->assign(owner, value, key[0] == f->name[0], f->name)) reportFailure(className_, key, failure);
    });
  }

  // The saved keyed form of `owner`.
  Value save(const Owner& owner) const {
    Value record = Value::object();
    for (const auto& f : fields_) f.save(owner, record, f.name);
    return record;
  }

 private:
  static char lowerFirst(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

  static bool keyNames(std::string_view key, std::string_view name) {
    return key.size() == name.size() && lowerFirst(key[0]) == name[0] &&
           std::memcmp(key.data() + 1, name.data() + 1, key.size() - 1) == 0;
  }

  // Replies list their keys mostly in declaration order, so the search starts after
  // the field found last.
  const Field<Owner>* findKey(std::string_view key, std::size_t& cursor) const {
    const std::size_t n = fields_.size();
    for (std::size_t i = cursor; i < n; ++i)
      if (keyNames(key, fields_[i].name)) {
        cursor = i + 1;
        return &fields_[i];
      }
    for (std::size_t i = 0; i < cursor && i < n; ++i)
      if (keyNames(key, fields_[i].name)) {
        cursor = i + 1;
        return &fields_[i];
      }
    return nullptr;
  }

  bool isComputed(std::string_view key) const {
    for (auto name : computed_)
      if (keyNames(key, name)) return true;
    return false;
  }

  std::string_view className_;
  std::vector<Field<Owner>> fields_;
  std::vector<std::string_view> computed_;
};

}  // namespace app::vo
