#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/NativeObject.h"
#include "platform/base/Value.h"

namespace app {

// The one way the client writes diagnostics: "[name] value value ...", one line per
// call, through the runtime's diagnostics output. Secrets never get there: the
// values of the keys password, password2, oldpassword, newpassword, newpassword2 and passkey
// (any letter case) are written as "***", in printed objects at any depth and in
// printed texts that hold JSON (request and reply bodies) or form fields.
class Log {
 public:
  using Value = platform::runtime::Value;

  // Set at start to whether this is a debug run; other classes read it to decide
  // whether to prepare diagnostics of their own.
  static inline bool verbose = true;

  // The writer names itself by a text...
  template <class... Values>
  static void print(std::string_view name, const Values&... values) {
    if (verbose) write(name, {Value(values)...});
  }
  // ...or by itself, written as its bare class name.
  template <class... Values>
  static void print(const platform::runtime::NativeObject& self, const Values&... values) {
    if (verbose) write(nameOf(&self), {Value(values)...});
  }
  template <class... Values>
  static void print(const platform::runtime::NativeObject* self, const Values&... values) {
    if (verbose) write(nameOf(self), {Value(values)...});
  }
  template <class T, class... Values>
    requires std::is_base_of_v<platform::runtime::NativeObject, T>
  static void print(const std::shared_ptr<T>& self, const Values&... values) {
    print(self.get(), values...);
  }

  // The text a value is written as: texts redacted, objects and arrays as redacted
  // JSON, an absent value as "null".
  static std::string textForm(const Value& v);
  // A text with the values of its secret keys replaced by "***".
  static std::string redactText(std::string_view text);
  // JSON text with the values of the named keys (any letter case, at any depth) replaced
  // by "***" as well: the fields that one reply alone makes secret.
  static std::string redactKeys(std::string_view text, std::initializer_list<std::string_view> keys);
  // Whether a key names a secret (any letter case).
  static bool isSecretKey(std::string_view key);

 private:
  static std::string nameOf(const platform::runtime::NativeObject* self);
  static void write(std::string_view name, std::initializer_list<Value> values);
};

}  // namespace app
