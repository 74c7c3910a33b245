#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/EventDispatcher.h"

namespace app {

// The push extension: each operation is one call of its native side (the runtime's
// push service stands in for it) and answers with a text. A call the extension
// cannot make throws std::runtime_error with the reason.
// Made on first use by getInstance().
class Nimbro : public platform::display::EventDispatcher {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr std::string_view ID = "com.zarn.ane.context.Nimbro";

  static Nimbro& getInstance();
  // The extension exists where the operating system is Android's ("Linux").
  static bool isSupported();

  explicit Nimbro(Token) {}

  // The device id ("getUuidFunction").
  std::string init();
  // Starts the push service ("startServiceFunction"); a status text.
  std::string startService(const std::string& title, const std::string& server);
  // Stops it ("stopServiceFunction"); a status text.
  std::string stopService();
  // A page-view report ("umengSendViewfunction"); a status text.
  std::string sendView(const std::string& page = {}, const std::string& label = {});

  std::string className() const override { return "Nimbro"; }
};

}  // namespace app
