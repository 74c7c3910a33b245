#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// The single-post view's mediator: asks for the thread named by the hand-off
// record and fills the header and the author block of its first post.
class DriverBBSDetailLZScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;
  void setThread(const Value& value);

  std::string className() const override { return "DriverBBSDetailLZScreenMediator"; }
};

}  // namespace app
