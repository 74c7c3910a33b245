/*
 * Builds and lays out a search bar of background, caption, keyword input and search button. The
 * input and the button exist from the constructor on, so an owner can reach them before the bar is
 * initialised; the background and caption are made in initialize, which adds all four from back to
 * front. draw derives the sizes from the width given at construction.
 */
#include "app/module/app/view/kwiki/TopSearchbar.h"

#include "app/expand/IconButton.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/TextField.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {
constexpr double kSideRoom = 40;
constexpr double kCaptionX = 20;
constexpr double kCaptionY = 20;
constexpr double kInputX = 180;
constexpr double kRowY = 7;
constexpr double kInputWidthInset = 300;
constexpr double kButtonRightInset = 110;
}  // namespace

TopSearchbar::TopSearchbar(double w) : w_(w) {
  keytextinput = std::make_shared<controls::TextInput>();
  keytextinput->setName("keytextinput");
  keytextinput->setPrompt(kPrompt);
  searchbtn = iconButton("mainIcon", "seachIcon2");
  searchbtn->setName("searchbtn");
  searchbtn->setStyleName(MyTheme::ALPHA_BUTTON);
}

TopSearchbar::~TopSearchbar() = default;

void TopSearchbar::initialize() {
  BaseControl::initialize();
  background_ = std::make_shared<display::Scale3Image>(display::Scale3Textures{
      AssetsManager::getInstance().getTexture("uiImg", "searchbgimg"), kFirstRegion, kSecondRegion,
      display::Direction::Horizontal});
  background_->setTouchable(false);
  addChild(background_);
  const auto format = FontManager::getInstance().getTextFormatByName(FontManager::GRAY_TEXTFORMAT);
  // Made with no size of its own; the automatic sizing below gives it the room its text needs. A
  // missing named format falls back to a default one.
  caption_ = std::make_shared<display::TextField>(0, 0, kCaption, format ? *format : display::TextFormat{});
  caption_->setAutoSize(display::TextField::AutoSize::Both);
  caption_->setTouchable(false);
  caption_->setPosition(kCaptionX, kCaptionY);
  addChild(caption_);
  addChild(keytextinput);
  addChild(searchbtn);
}

void TopSearchbar::draw() {
  BaseControl::draw();
  if (!background_) return;
  background_->setWidth(w_ - kSideRoom);
  keytextinput->setPosition(kInputX, kRowY);
  // For a width of 640 the input runs from 180 to 520 and the button starts at 530; this gap of 10
  // holds for every width.
  keytextinput->setWidth(w_ - kInputWidthInset);
  searchbtn->setPosition(w_ - kButtonRightInset, kRowY);
  // The height is taken from the background, of which draw sets only the width.
  setSizeInternal(w_ - kSideRoom, background_->height(), false);
}

}  // namespace app
