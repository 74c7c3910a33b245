#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/expand/TabScreen.h"

namespace platform::controls {
class ScrollContainer;
}  // namespace platform::controls

namespace platform::display {
class Texture;
}  // namespace platform::display

namespace app {

// The product screen's introduction ("PRODUCT_INTRODUCTION_SCREEN"): the pictures
// of the goods' HTML description, full width, one below the other from 5 pixels
// down, in a scroll container. Nothing else of the description is shown. Its
// mediator lays the pictures in one at a time.
class ProductIntroductionScreen : public TabScreen {
 public:
  static constexpr double kColumnTop = 5;
  // The header, the tab strip and the bottom bar around the page.
  static constexpr double kRoomAround = 280;

  ProductIntroductionScreen();
  ~ProductIntroductionScreen() override;

  // The picture addresses of a description, in its order: of each piece after an
  // "<img" that holds "src", the text after its first single quote up to the next
  // one (or the piece's end). Addresses that can name no picture of the club server
  // or of the web (no ".", a scheme other than http/https) are left out.
  static std::vector<std::string> pictureAddresses(const std::string& description);

  // Takes away the pictures laid out so far.
  void clearPictures();
  // Lays a picture at y = kColumnTop + `laidHeight`, scaled to the page's width; returns its height there.
  double addPicture(const std::shared_ptr<platform::display::Texture>& texture, double laidHeight);

  const std::shared_ptr<platform::controls::ScrollContainer>& productScroll() const { return productScroll_; }

  std::string className() const override { return "ProductIntroductionScreen"; }

 protected:
  void initSprite() override;
  void draw() override;

 private:
  std::shared_ptr<platform::controls::ScrollContainer> productScroll_;
};

}  // namespace app
