/*
 * Declares a screen that owns its controls and hands them out through read-only accessors, so that
 * other code can attach handlers and fill the album picker. The texts and measures are public
 * constants that the source file uses to build and place the controls. The controls are created in
 * initialize(), and until then the accessors return null pointers.
 */
#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseScreen.h"

namespace platform::controls {
class Button;
class Label;
class Radio;
class ToggleGroup;
}  // namespace platform::controls

namespace platform::display {
class Image;
class Scale9Image;
}  // namespace platform::display

namespace app {

class MyPickerList;

// The upload tab ("ADDPHOTO_SCREEN"): which album the picture goes into ("添加到现有相册"
// with the album picker, or "创建新相册"), and where it comes from ("从相册上传",
// "拍照上传"), in two boxed sections. Its data is the position of the album whose
// "上传" opened it, or null; its mediator does the rest.
class AddPhotoScreen : public BaseScreen {
 public:
  static constexpr const char* kAlbumHeading = "选择相册";
  static constexpr const char* kExistingLabel = "添加到现有相册";
  static constexpr const char* kCreateLabel = "创建新相册";
  // The heading, this label and the prompt hold the same words but stand in three different
  // places, so each can be changed alone.
  static constexpr const char* kPickerLabel = "选择相册";
  static constexpr const char* kPickerPrompt = "选择相册";
  static constexpr const char* kPictureHeading = "选择图片";
  static constexpr const char* kPictureHint = "选择您要上传的图片";
  static constexpr const char* kLibraryLabel = "从相册上传";
  static constexpr const char* kCameraLabel = "拍照上传";
  static constexpr double kMargin = 20;
  // Two rows of 81, the kRowHeight of the source file; a change to one needs the other changed
  // too.
  static constexpr double kBoxHeight = 162;
  // The distance from the top of a heading to the top of its box, not the height of the text.
  static constexpr double kHeadingHeight = 60;
  static constexpr double kPickerWidth = 400;
  // Two buttons stand side by side, so they take 500 of the box's width.
  static constexpr double kButtonWidth = 250;
  // Has to fit a row of 81, where it leaves 5.5 above and below.
  static constexpr double kButtonHeight = 70;

  AddPhotoScreen();
  ~AddPhotoScreen() override;

  // Its selected index tells the choice: 0 for the existing album, 1 for a new one.
  const std::shared_ptr<platform::controls::ToggleGroup>& radioGroup() const { return radioGroup_; }
  const std::shared_ptr<platform::controls::Radio>& existingRadio() const { return existingRadio_; }
  const std::shared_ptr<platform::controls::Radio>& createRadio() const { return createRadio_; }
  const std::shared_ptr<platform::controls::Button>& choseformListbtn() const { return choseformListbtn_; }
  const std::shared_ptr<platform::controls::Button>& choseformCamarebtn() const { return choseformCamarebtn_; }
  const std::shared_ptr<MyPickerList>& photoPicklist() const { return photoPicklist_; }

  std::string className() const override { return "AddPhotoScreen"; }

 protected:
  void initialize() override;
  // Only sets positions and sizes and adds no child, so it can run again after any change of size.
  void draw() override;

 private:
  std::shared_ptr<platform::controls::Label> albumHeading_;
  std::shared_ptr<platform::controls::Label> pictureHeading_;
  std::shared_ptr<platform::controls::Label> pickerLabel_;
  std::shared_ptr<platform::controls::Label> pictureHint_;
  std::shared_ptr<platform::display::Scale9Image> albumBox_;
  std::shared_ptr<platform::display::Scale9Image> pictureBox_;
  std::shared_ptr<platform::display::Image> albumLine_;
  std::shared_ptr<platform::display::Image> pictureLine_;
  std::shared_ptr<platform::display::Image> radioDivider_;
  // Handles only the selection between the two radios; they are also children of the screen, which
  // is what puts them on show.
  std::shared_ptr<platform::controls::ToggleGroup> radioGroup_;
  std::shared_ptr<platform::controls::Radio> existingRadio_;
  std::shared_ptr<platform::controls::Radio> createRadio_;
  std::shared_ptr<MyPickerList> photoPicklist_;
  std::shared_ptr<platform::controls::Button> choseformListbtn_;
  std::shared_ptr<platform::controls::Button> choseformCamarebtn_;
};

}  // namespace app
