#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class DriverBBSDetailScreen;

// The thread detail's mediator: the favourite button adds the open thread to the
// member's favourite posts (a member's own list: without a session the login
// panel opens and nothing is sent), and when the detail leaves the stage the
// tab page on show lets go of its posts, so that the next thread starts clean.
class DriverBBSDetailScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;
  void destroy() override;

  void addFavourite();

  std::string className() const override { return "DriverBBSDetailScreenMediator"; }

 private:
  std::shared_ptr<DriverBBSDetailScreen> view() const;
  void onCollect(platform::display::Event& e);

  bool listening_ = false;
};

}  // namespace app
