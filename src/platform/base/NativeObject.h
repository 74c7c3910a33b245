#pragma once

#include <string>

namespace platform::base {

// Root of every C++ object that can travel inside a dynamic Value (value
// objects, pictures, screens, display objects). className() is the run-time
// class name the diagnostics log and the MVC maps use: the bare class name,
// without namespace.
class NativeObject {
 public:
  virtual ~NativeObject() = default;
  virtual std::string className() const { return "Object"; }
};

}  // namespace platform::base

// The runtime layer knows them by these names.
namespace platform::runtime {
using base::NativeObject;
}  // namespace platform::runtime
