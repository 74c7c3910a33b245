#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace app {

// The owner of the app's single instances. Each is made on its first getInstance()
// and kept in the order of its making (an instance whose constructor reached others
// comes after them); shutDown() ends them newest first, so each ends while what it
// was made with still exists. main() shuts the services down before Qt's objects
// end; tests start each run from none with resetForTests().
//
// A class reaches its instance through get<T>() (Singleton<T> is its face in the
// classes). Its constructor may claim the slot, so that a second T made by hand
// throws with the class's own message; its destructor releases it.
class AppServices {
 public:
  // The instance of T, made with `args` when there is none.
  template <class T, class... Args>
  static T& get(Args&&... args) {
    if (T* held = Slot<T>::instance) return *held;
    // Shared, so that an instance that is an event dispatcher keeps itself alive
    // through a dispatch as any other does.
    std::shared_ptr<T> made(new T(std::forward<Args>(args)...));
    T* object = made.get();
    // Registered once made, so that the instances its constructor made end after it.
    adopt(Entry{std::move(made), &end<T>});
    Slot<T>::instance = object;
    return *object;
  }

  // The instance of T, or null when there is none.
  template <class T>
  static T* find() {
    return Slot<T>::instance;
  }

  // For T's constructor: takes the slot, or throws `message` when a T exists.
  template <class T>
  static void claim(T* self, const char* message = "Singleton class") {
    if (Slot<T>::instance) throw std::logic_error(message);
    Slot<T>::instance = self;
  }
  // For T's destructor: frees the slot this T holds.
  template <class T>
  static void release(T* self) {
    if (Slot<T>::instance == self) Slot<T>::instance = nullptr;
  }

  // Ends every instance, the newest first; one that a destructor makes on the way
  // ends as well. With verbose logs, reports how many ended, and how many of them
  // were made on the way.
  static void shutDown();
  // Ends every instance without a report, so that each test starts from none.
  static void resetForTests();
  // How many instances exist now.
  static std::size_t count();

 private:
  struct Entry {
    std::shared_ptr<void> object;
    void (*end)(std::shared_ptr<void>& object);
  };

  template <class T>
  struct Slot {
    static inline T* instance = nullptr;
  };

  template <class T>
  static void end(std::shared_ptr<void>& object) {
    const bool held = Slot<T>::instance == static_cast<T*>(object.get());
    // Ended while still in its slot, so that its own teardown reaches itself.
    object.reset();
    if (held) Slot<T>::instance = nullptr;
  }

  static void adopt(Entry entry);
  static std::size_t endAll();
  static std::vector<Entry>& entries();
};

}  // namespace app
