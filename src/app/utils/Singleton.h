#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace app {

// The one instance of a class reached through getInstance(): made on the first
// call, ended by reset() (tests start each run fresh). A class T uses it as
//   static T& getInstance() { return Singleton<T>::get(); }
//   T() { Singleton<T>::claim(this); }   ~T() { Singleton<T>::release(this); }
// so that constructing a second T throws with the class's own message. A class
// whose constructor takes a private token passes it on: Singleton<T>::get(Token{}).
template <class T>
class Singleton {
 public:
  template <class... Args>
  static T& get(Args&&... args) {
    if (!instance_) {
      // Made before its holder is first touched, so that at exit T ends before
      // the instances its constructor made.
      auto made = std::make_unique<T>(std::forward<Args>(args)...);
      holder() = std::move(made);
    }
    return *instance_;
  }
  // The instance, or null when none was made yet.
  static T* current() { return instance_; }
  static void reset() { holder().reset(); }

  static void claim(T* self, const char* message = "Singleton class") {
    if (instance_) throw std::logic_error(message);
    instance_ = self;
  }
  static void release(T* self) {
    if (instance_ == self) instance_ = nullptr;
  }

 private:
  // A function-local static, so exit ends the instances in the reverse order of
  // their making rather than in the order the linker happened to place them.
  static std::unique_ptr<T>& holder() {
    static std::unique_ptr<T> h;
    return h;
  }

  static inline T* instance_ = nullptr;
};

}  // namespace app
