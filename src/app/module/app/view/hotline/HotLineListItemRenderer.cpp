/*
 * Shows a picture across the row inside a button, and opens a telephone address when it is tapped.
 * The base class works with the address from loadUrl(), while this class makes the image, uses it
 * as the button's icon and keeps its size fixed. The number is read from the row's data at the
 * moment of the tap.
 */
#include "app/module/app/view/hotline/HotLineListItemRenderer.h"

#include "app/core/Data.h"
#include "app/themes/MyTheme.h"
#include "app/utils/TelAddress.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/UrlOpener.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {
// The base constructor needs the width before the member rowWidth_ is initialized, so it comes
// from a function.
double rowWidth() { return Data::getInstance().screenData.viewPort().width - HotLineListItemRenderer::kInset; }
}  // namespace

HotLineListItemRenderer::HotLineListItemRenderer()
    : LoadImgDefaultListItemRenderer(nullptr, rowWidth(), kPictureHeight), rowWidth_(rowWidth()) {
  // Returning an empty text keeps the row's own label from writing over the picture.
  setLabelFunction([](const platform::runtime::Value&) { return std::string(); });
  setSize(rowWidth_, kRowHeight);
}

HotLineListItemRenderer::~HotLineListItemRenderer() = default;

// A missing image, or one that is not a string, gives an empty address.
std::string HotLineListItemRenderer::loadUrl() const {
  const auto img = data().get("img");
  return img.isString() ? img.asString() : std::string();
}

std::string HotLineListItemRenderer::telAddress() const {
  const auto tel = data().get("tel");
  return tel.isNullish() ? std::string() : TelAddress::of(tel.toString());
}

void HotLineListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  _img = std::make_shared<display::Image>(_texture);
  _img->setWidth(rowWidth_);
  _img->setHeight(kPictureHeight);
  _img->setTouchable(false);
  button_ = std::make_shared<controls::Button>();
  button_->setStyleName(MyTheme::ALPHA_BUTTON);
  button_->setName("hotlineButton");
  // The button shows the same object that _img holds, so the resizing in commitData() reaches the
  // icon.
  button_->setDefaultIcon(_img);
  button_->setSize(rowWidth_, kPictureHeight);
  button_->addEventListener(display::Event::TRIGGERED, this, &HotLineListItemRenderer::onTap);
  addChild(button_);
}

void HotLineListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  addImg();
  if (!_img) return;
  // A picture of any size is drawn at the row's width and the picture height.
  _img->setWidth(rowWidth_);
  _img->setHeight(kPictureHeight);
}

void HotLineListItemRenderer::onTap(display::Event&) {
  const std::string address = telAddress();
  if (address.empty()) return;
  // Without an opener in the runtime the tap does nothing.
  if (auto* opener = platform::runtime::Runtime::current().urlOpener) opener->open(address);
}

}  // namespace app
