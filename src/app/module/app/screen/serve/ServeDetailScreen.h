#pragma once

#include <memory>
#include <string>

#include "app/module/app/screen/CarServiceScreen.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls

namespace app {

class BaseList;

// The finder's detail page ("SERVE_STATICON_DETAIL_SCREEN"): the chosen place's name,
// address (a tap opens its marker page) and telephone (a tap dials it), and the route
// buttons to it by public transport, by car and on foot. Back leads to the result list.
class ServeDetailScreen : public CarServiceScreen {
 public:
  static constexpr const char* kBannerPath = "data/app/general/4stopimg.jpg";
  static constexpr double kBannerHeight = 300;
  static constexpr double kGap = 10;
  static constexpr double kSideX = 20;
  static constexpr double kButtonGap = 20;

  ServeDetailScreen();
  ~ServeDetailScreen() override;

  const std::shared_ptr<BaseList>& rows() const { return rows_; }
  const std::shared_ptr<platform::controls::Button>& busBtn() const { return busBtn_; }
  const std::shared_ptr<platform::controls::Button>& carBtn() const { return carBtn_; }
  const std::shared_ptr<platform::controls::Button>& footBtn() const { return footBtn_; }

  // The mode's title, and the rows drawn again for the place of this visit.
  void showPlace(bool isDealer);

  std::string className() const override { return "ServeDetailScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<BaseList> rows_;
  std::shared_ptr<platform::controls::Label> routeHeading_;
  std::shared_ptr<platform::controls::Button> busBtn_;
  std::shared_ptr<platform::controls::Button> carBtn_;
  std::shared_ptr<platform::controls::Button> footBtn_;
};

}  // namespace app
