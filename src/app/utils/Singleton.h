#pragma once

#include "app/core/AppServices.h"

namespace app {

// A class's face of the app services, which own its one instance. A class T uses it as
//   static T& getInstance() { return Singleton<T>::get(); }
//   T() { Singleton<T>::claim(this); }   ~T() { Singleton<T>::release(this); }
// so that constructing a second T throws with the class's own message. A class
// whose constructor takes a private token passes it on: Singleton<T>::get(Token{}).
template <class T>
class Singleton {
 public:
  template <class... Args>
  static T& get(Args&&... args) {
    return AppServices::get<T>(std::forward<Args>(args)...);
  }
  // The instance, or null when none exists.
  static T* current() { return AppServices::find<T>(); }

  static void claim(T* self, const char* message = "Singleton class") { AppServices::claim(self, message); }
  static void release(T* self) { AppServices::release(self); }
};

}  // namespace app
