/*
 * Declares a history row that splits its work between static text builders, which need only an
 * order, and three labels the row creates, fills and places as it goes through its life cycle.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls

namespace app {

class CarServiceVO;

// One service order of the history: "维修ID" and its id, the amount in red, and the
// service station at the right.
class MyCarServiceItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 128;
  static constexpr double kTextX = 20;
  static constexpr double kIdY = 10;
  // Shared by the amount and the station, which stand on one line at opposite ends.
  static constexpr double kAmountY = 80;
  // Gap between the station's right edge and the row's; draw subtracts it together with the
  // label's width.
  static constexpr double kStationRight = 20;

  MyCarServiceItemRenderer();
  ~MyCarServiceItemRenderer() override;

  static std::string idText(const CarServiceVO& order);
  static std::string amountText(const CarServiceVO& order);

  // Null until initialize has run, as are the other two labels.
  const std::shared_ptr<platform::controls::Label>& idLabel() const { return id_; }
  const std::shared_ptr<platform::controls::Label>& amountLabel() const { return amount_; }
  const std::shared_ptr<platform::controls::Label>& stationLabel() const { return station_; }

  std::string className() const override { return "MyCarServiceItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  // Set once at construction; draw measures the station's position from it.
  double rowWidth_;
  std::shared_ptr<platform::controls::Label> id_;
  std::shared_ptr<platform::controls::Label> amount_;
  std::shared_ptr<platform::controls::Label> station_;
};

}  // namespace app
