#pragma once

#include <string>

namespace platform::runtime {

// Root of every C++ object that can travel inside a dynamic Value (value
// objects, pictures, screens, display objects). className() is the run-time
// class name the diagnostics log and the MVC maps use: the bare class name,
// without namespace.
class NativeObject {
 public:
  virtual ~NativeObject() = default;
  virtual std::string className() const { return "Object"; }
};

}  // namespace platform::runtime
