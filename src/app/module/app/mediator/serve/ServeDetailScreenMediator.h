#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/mvc/BaseMediator.h"

namespace app {

class ServeDetailScreen;

// On each show of the finder's detail page: titles it by the mode, draws the rows for
// AppModelLocator.serveDetailVO, reads the place's and the member's positions and the
// chosen city once, and opens the route page of the button tapped.
class ServeDetailScreenMediator : public BaseMediator {
 public:
  ~ServeDetailScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // The route page by public transport, car or on foot ("transit", "driving", "walking").
  void openRoute(std::string_view mode);

  std::string className() const override { return "ServeDetailScreenMediator"; }

 private:
  std::shared_ptr<ServeDetailScreen> view() const;
  void listen(bool on);
  void onBus(platform::display::Event& e);
  void onCar(platform::display::Event& e);
  void onFoot(platform::display::Event& e);

  bool listening_ = false;
  Value place_;
  Value origin_;  // the member's GPSVO, or null
  std::string region_;
};

}  // namespace app
