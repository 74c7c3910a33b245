#pragma once

#include "app/core/GameConfig.h"

namespace app {

// The configuration installed at start right after MainConfig and kept for the
// run: what several tabs need from the first screen on (the session commands,
// the general lookups and the static tables, and the views shared across tabs).
class GeneralConfig : public GameConfig {
 public:
  std::string className() const override { return "GeneralConfig"; }

 protected:
  void mediators() override;
  void commands() override;
};

}  // namespace app
