#pragma once

#include <string_view>

namespace app {

// The run modes: the packaged phone application, and the web build whose
// differences (stage-sized layout, fixed density, no life-cycle handling) the
// start-up keeps.
struct ConfigType {
  static constexpr std::string_view MODEL_APP = "app";
  static constexpr std::string_view MODEL_WEB = "web";
};

}  // namespace app
