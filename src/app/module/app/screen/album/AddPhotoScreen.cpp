/*
 * Builds the two sections of the upload page once and places them anew on each draw. initialize()
 * creates the controls and adds each box before what lies on it, so the box is painted underneath.
 * draw() then walks down the page with one running `y`, from heading to box to the next heading,
 * and derives the widths from the viewport. No handler is attached here; the controls are reached
 * through the header's accessors.
 */
#include "app/module/app/screen/album/AddPhotoScreen.h"

#include "app/core/Data.h"
#include "app/expand/MyPickerList.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Radio.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

// The part of the box picture that stretches: it starts 25 in from the left and top and measures
// 50 by 50. The borders around it keep their size when the box grows.
constexpr display::Rect kBoxGrid{25, 25, 50, 50};
constexpr double kRowHeight = 81;  // each box holds two rows under its heading
constexpr double kControlHeight = 50;

std::shared_ptr<controls::Label> label(const char* text, std::string_view format) {
  auto out = std::make_shared<controls::Label>();
  // A format name that is not found leaves the label with its own default format.
  if (auto f = FontManager::getInstance().getTextFormatByName(format)) out->setTextFormat(*f);
  out->setText(text);
  // The texts, pictures and boxes take no touches; only the radios, the picker and the buttons do.
  out->setTouchable(false);
  return out;
}

std::shared_ptr<display::Image> uiPicture(const char* name) {
  auto image = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", name));
  image->setTouchable(false);
  return image;
}

std::shared_ptr<display::Scale9Image> box() {
  auto out = std::make_shared<display::Scale9Image>(AssetsManager::getInstance().getTexture("uiImg", "box2img"), kBoxGrid);
  out->setTouchable(false);
  return out;
}

std::shared_ptr<controls::Button> redButton(const char* text, const char* name) {
  auto button = std::make_shared<controls::Button>();
  button->setStyleName(MyTheme::RED_BIG_BTN);
  button->setName(name);
  button->setLabel(text);
  return button;
}

}  // namespace

AddPhotoScreen::AddPhotoScreen() = default;

AddPhotoScreen::~AddPhotoScreen() = default;

void AddPhotoScreen::initialize() {
  albumHeading_ = label(kAlbumHeading, FontManager::BLU_BIG_TITLE_TEXTFORMAT);
  addChild(albumHeading_);
  albumBox_ = box();
  addChild(albumBox_);
  radioGroup_ = std::make_shared<controls::ToggleGroup>();
  existingRadio_ = std::make_shared<controls::Radio>();
  existingRadio_->setLabel(kExistingLabel);
  existingRadio_->setName("existingRadio");
  createRadio_ = std::make_shared<controls::Radio>();
  createRadio_->setLabel(kCreateLabel);
  createRadio_->setName("createRadio");
  radioGroup_->addItem(existingRadio_);
  radioGroup_->addItem(createRadio_);
  // Index 0 is the existing-album radio because it was added to the group first; swapping the two
  // addItem calls would change the starting choice.
  radioGroup_->setSelectedIndex(0);
  addChild(existingRadio_);
  addChild(createRadio_);
  radioDivider_ = uiPicture("tablevlineimg");
  addChild(radioDivider_);
  albumLine_ = uiPicture("line2Img");
  addChild(albumLine_);
  pickerLabel_ = label(kPickerLabel, FontManager::GRAY_TEXTFORMAT);
  addChild(pickerLabel_);
  photoPicklist_ = GeneralModelLocator::getPickerList(kPickerPrompt);
  photoPicklist_->setName("photoPicklist");
  addChild(photoPicklist_);

  pictureHeading_ = label(kPictureHeading, FontManager::BLU_BIG_TITLE_TEXTFORMAT);
  addChild(pictureHeading_);
  pictureBox_ = box();
  addChild(pictureBox_);
  pictureHint_ = label(kPictureHint, FontManager::GRAY_TEXTFORMAT);
  addChild(pictureHint_);
  pictureLine_ = uiPicture("line2Img");
  addChild(pictureLine_);
  choseformListbtn_ = redButton(kLibraryLabel, "choseformListbtn");
  addChild(choseformListbtn_);
  choseformCamarebtn_ = redButton(kCameraLabel, "choseformCamarebtn");
  addChild(choseformCamarebtn_);
  // The base class's part runs last, when all the children are in place.
  BaseScreen::initialize();
}

void AddPhotoScreen::draw() {
  BaseScreen::draw();
  const double width = Data::getInstance().screenData.viewPort().width;
  // With a viewport 640 wide the box is 600 wide, from 20 to 620.
  const double boxWidth = width - 2 * kMargin;
  // One margin outside the box and one inside it, so the content starts at 40.
  const double inner = kMargin + kMargin;

  // The album section.
  double y = kMargin;
  albumHeading_->setPosition(kMargin, y);
  y += kHeadingHeight;
  albumBox_->setPosition(kMargin, y);
  albumBox_->setWidth(boxWidth);
  albumBox_->setHeight(kBoxHeight);
  // Half the box less one margin. At a box width of 600 that is 280: the first radio spans 40 to
  // 320 and the second 340 to 620, with the divider at 320.
  const double radioWidth = boxWidth / 2 - kMargin;
  existingRadio_->setSize(radioWidth, kControlHeight);
  // Centres the control in its row: (81 - 50) / 2 leaves 15.5 above and below.
  existingRadio_->setPosition(inner, y + (kRowHeight - kControlHeight) / 2);
  createRadio_->setSize(radioWidth, kControlHeight);
  createRadio_->setPosition(kMargin + boxWidth / 2 + kMargin, y + (kRowHeight - kControlHeight) / 2);
  // Starts 10 below the top of the row and is 20 shorter than it, so 10 stays free at each end.
  radioDivider_->setPosition(kMargin + boxWidth / 2, y + 10);
  radioDivider_->setHeight(kRowHeight - 20);
  albumLine_->setPosition(kMargin, y + kRowHeight);
  albumLine_->setWidth(boxWidth);
  // The extra 8 sets the text lower than the picker's top edge, nearer to the middle of the row.
  pickerLabel_->setPosition(inner, y + kRowHeight + (kRowHeight - kControlHeight) / 2 + 8);
  photoPicklist_->setWidth(kPickerWidth);
  photoPicklist_->setHeight(kControlHeight);
  // Aligned to the right, one margin inside the box: 20 + 600 - 20 - 400 = 200, so the picker ends
  // at 600.
  photoPicklist_->setPosition(kMargin + boxWidth - kMargin - kPickerWidth, y + kRowHeight + (kRowHeight - kControlHeight) / 2);
  // From here `y` is the top of the second section: 20 + 60 + 162 + 20 = 262.
  y += kBoxHeight + kMargin;

  // The picture section.
  pictureHeading_->setPosition(kMargin, y);
  y += kHeadingHeight;
  pictureBox_->setPosition(kMargin, y);
  pictureBox_->setWidth(boxWidth);
  pictureBox_->setHeight(kBoxHeight);
  pictureHint_->setPosition(inner, y + (kRowHeight - kControlHeight) / 2 + 8);
  pictureLine_->setPosition(kMargin, y + kRowHeight);
  pictureLine_->setWidth(boxWidth);
  const double buttonsTop = y + kRowHeight + (kRowHeight - kButtonHeight) / 2;
  // Three equal gaps: left of, between and right of the buttons. A 600 wide box gives (600 - 500)
  // / 3, about 33.3, which puts the buttons at about 53.3 and 336.7. The box must be at least 500
  // wide, or the gap turns negative and the buttons overlap.
  const double gap = (boxWidth - 2 * kButtonWidth) / 3;
  choseformListbtn_->setSize(kButtonWidth, kButtonHeight);
  choseformListbtn_->setPosition(kMargin + gap, buttonsTop);
  choseformCamarebtn_->setSize(kButtonWidth, kButtonHeight);
  choseformCamarebtn_->setPosition(kMargin + 2 * gap + kButtonWidth, buttonsTop);
}

}  // namespace app
