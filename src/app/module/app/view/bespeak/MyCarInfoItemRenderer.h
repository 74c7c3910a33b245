#pragma once

#include <memory>
#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls
namespace platform::display {
class Image;
}  // namespace platform::display

namespace app {

class MyBookServiceVO;

// One booking of the member: its number and status on top, the booked car and when the
// booking was made below, and an arrow at the right.
class MyCarInfoItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 128;
  static constexpr double kTextX = 20;
  static constexpr double kTopY = 10;
  static constexpr double kBottomY = 80;
  static constexpr double kRightInset = 20;
  static constexpr double kArrowInset = 4;
  static constexpr double kTextGap = 10;

  MyCarInfoItemRenderer();
  ~MyCarInfoItemRenderer() override;

  // The car of a booking: the test-drive car when it has one, else the member's car.
  static std::string carOf(const MyBookServiceVO& booking);
  // Epoch seconds as the lists show times: 2014-03-05 08:07:09, local time.
  static std::string timeOf(std::int64_t seconds);

  const std::shared_ptr<platform::controls::Label>& numberLabel() const { return number_; }
  const std::shared_ptr<platform::controls::Label>& statusLabel() const { return status_; }
  const std::shared_ptr<platform::controls::Label>& carLabel() const { return car_; }
  const std::shared_ptr<platform::controls::Label>& timeLabel() const { return time_; }

  std::string className() const override { return "MyCarInfoItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  double rowWidth_;
  std::shared_ptr<platform::controls::Label> number_;
  std::shared_ptr<platform::controls::Label> status_;
  std::shared_ptr<platform::controls::Label> car_;
  std::shared_ptr<platform::controls::Label> time_;
  std::shared_ptr<platform::display::Image> arrow_;
  std::string carText_;
};

}  // namespace app
