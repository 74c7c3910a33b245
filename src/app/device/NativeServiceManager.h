#pragma once

#include "platform/base/NativeObject.h"

namespace app {

// Makes the native-service bridges once, at start: image picker, date picker,
// location extension, sharing, companion app, push (where the push extension
// exists) and map web view. Each bridge listens on "APP_MAIN" from then on.
// Only getInstance() can make it; any other construction throws "Singleton Class".
class NativeServiceManager : public platform::runtime::NativeObject {
  struct Token {
    explicit Token() = default;
  };

 public:
  static NativeServiceManager& getInstance();

  NativeServiceManager();  // always throws: the instance comes from getInstance()
  explicit NativeServiceManager(Token);
  ~NativeServiceManager() override;

  // Nothing until the document class has set useNativeServices; a bridge that
  // exists is not made again, and one that fails leaves the others to be made.
  void start();

  std::string className() const override { return "NativeServiceManager"; }
};

}  // namespace app
