/*
 * Shows a product's description as a column of pictures, each as wide as the viewport.
 * pictureAddresses picks the addresses out of the description's HTML, addPicture stacks one
 * texture at a time in the scroll container, and clearPictures empties it. The column's height is
 * not stored here: the caller adds up what addPicture returns and passes the sum in with the next
 * picture. initSprite must have run before pictures are added or cleared.
 */
#include "app/module/interactive/ProductIntroductionScreen.h"

#include <algorithm>

#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/runtime/WebAddress.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

// What the picture loader can fetch: a full http(s) address or a path on the club server,
// with the "." a picture's name has.
bool isPictureAddress(const std::string& address) {
  if (address.find('.') == std::string::npos) return false;
  // A path such as img/a.jpg passes because it has no scheme; an address with a scheme passes only
  // if it is a web address.
  return platform::runtime::isWebAddress(address) || platform::runtime::schemeOf(address).empty();
}

}  // namespace

ProductIntroductionScreen::ProductIntroductionScreen() = default;
ProductIntroductionScreen::~ProductIntroductionScreen() = default;

// Cuts the text at each "<img" and takes the first single-quoted value of a piece that contains
// "src". For example, x<img src='p/1.jpg'>y is cut into "x" and " src='p/1.jpg'>y", which gives
// p/1.jpg. The order is kept and duplicates stay.
std::vector<std::string> ProductIntroductionScreen::pictureAddresses(const std::string& description) {
  std::vector<std::string> out;
  constexpr std::string_view kTag = "<img";
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t at = description.find(kTag, start);
    pieces.push_back(description.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + kTag.size();
  }
  for (const auto& piece : pieces) {
    if (piece.find("src") == std::string::npos) continue;
    const size_t open = piece.find('\'');
    if (open == std::string::npos) continue;
    const size_t close = piece.find('\'', open + 1);
    // Without a closing quote the address runs to the end of the piece.
    std::string address = piece.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    if (isPictureAddress(address)) out.push_back(std::move(address));
  }
  return out;
}

void ProductIntroductionScreen::initSprite() {
  productScroll_ = std::make_shared<controls::ScrollContainer>();
  addChild(productScroll_);
}

void ProductIntroductionScreen::clearPictures() {
  productScroll_->removeAllContent(true);
}

double ProductIntroductionScreen::addPicture(const std::shared_ptr<display::Texture>& texture, double laidHeight) {
  // Guards the division below; the 0 returned leaves the caller's sum as it was, so no gap appears
  // in the column.
  if (!texture || texture->width() <= 0) return 0;
  const double width = viewportWidth();
  // Keeps the proportions: a 320 by 200 texture on a viewport 640 wide becomes 400 high.
  const double height = texture->height() * width / texture->width();
  auto picture = std::make_shared<display::Image>(texture);
  picture->setWidth(width);
  picture->setHeight(height);
  picture->setPosition(0, kColumnTop + laidHeight);
  productScroll_->addContent(picture);
  return height;
}

void ProductIntroductionScreen::draw() {
  TabScreen::draw();
  productScroll_->setPosition(0, 0);
  productScroll_->setWidth(viewportWidth());
  productScroll_->setHeight(std::max(0.0, viewportHeight() - kRoomAround));
}

}  // namespace app
