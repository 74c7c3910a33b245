#pragma once

#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls

namespace app {

class CarSimpleVO;

// One car of the garage: its picture, "my n-th Kavlo car" with brand and model, the
// plate and purchase date, and the usual-car mark at the right.
class MycarListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 200;
  static constexpr double kPictureWidth = 149;
  static constexpr double kPictureHeight = 162;
  static constexpr double kPictureX = 20;
  static constexpr double kPictureY = 18;
  static constexpr double kTextX = 190;
  static constexpr double kTitleY = 12;
  static constexpr double kDetailsY = 125;
  static constexpr double kMarkRight = 80;

  MycarListItemRenderer();
  ~MycarListItemRenderer() override;

  std::string loadUrl() const override;

  // The texts the row shows for a car at a list position (0 first).
  static std::string titleText(const CarSimpleVO& car, int index);
  static std::string detailsText(const CarSimpleVO& car);
  // The name of the mark's "mainIcon" picture.
  static const char* markName(const CarSimpleVO& car);

  const std::shared_ptr<platform::controls::Label>& titleLabel() const { return title_; }
  const std::shared_ptr<platform::controls::Label>& detailsLabel() const { return details_; }
  const std::shared_ptr<platform::display::Image>& mark() const { return mark_; }

  std::string className() const override { return "MycarListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  std::shared_ptr<CarSimpleVO> car() const;

  double rowWidth_;
  std::shared_ptr<platform::controls::Label> title_;
  std::shared_ptr<platform::controls::Label> details_;
  std::shared_ptr<platform::display::Image> mark_;
};

}  // namespace app
