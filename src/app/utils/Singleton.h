#pragma once

#include <memory>
#include <stdexcept>

namespace app {

// The one instance of a class reached through getInstance(): made on the first
// call, ended by reset() (tests start each run fresh). A class T uses it as
//   static T& getInstance() { return Singleton<T>::get(); }
//   T() { Singleton<T>::claim(this); }   ~T() { Singleton<T>::release(this); }
// so that constructing a second T throws with the class's own message.
template <class T>
class Singleton {
 public:
  static T& get() {
    if (!instance_) holder_ = std::make_unique<T>();
    return *instance_;
  }
  // The instance, or null when none was made yet.
  static T* current() { return instance_; }
  static void reset() { holder_.reset(); }

  static void claim(T* self, const char* message = "Singleton class") {
    if (instance_) throw std::logic_error(message);
    instance_ = self;
  }
  static void release(T* self) {
    if (instance_ == self) instance_ = nullptr;
  }

 private:
  static inline T* instance_ = nullptr;
  static inline std::unique_ptr<T> holder_;
};

}  // namespace app
