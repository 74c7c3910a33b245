#pragma once

#include <memory>
#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls

namespace app {

// One place of the finder's result list: its name, address and telephone at the left,
// its distance from the member at the bottom right.
class ServeGpsItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 160;
  static constexpr double kTextX = 10;
  static constexpr double kNameY = 5;
  static constexpr double kLineGap = 8;
  static constexpr double kEdge = 5;

  ServeGpsItemRenderer();
  ~ServeGpsItemRenderer() override;

  const std::shared_ptr<platform::controls::Label>& nameLabel() const { return name_; }
  const std::shared_ptr<platform::controls::Label>& addressLabel() const { return address_; }
  const std::shared_ptr<platform::controls::Label>& hotlineLabel() const { return hotline_; }
  const std::shared_ptr<platform::controls::Label>& distanceLabel() const { return distance_; }

  std::string className() const override { return "ServeGpsItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  double rowWidth_;
  std::shared_ptr<platform::controls::Label> name_;
  std::shared_ptr<platform::controls::Label> address_;
  std::shared_ptr<platform::controls::Label> hotline_;
  std::shared_ptr<platform::controls::Label> distance_;
};

}  // namespace app
