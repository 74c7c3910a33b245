/*
 * Builds the value cell of a form row and works out its height. initialize() places the controls
 * found in the row's content and, for the types with a fixed or countable height, sets height_;
 * content and label rows leave it at 0, because their text has to be measured, which draw() does.
 * Later changes go through setData() for a content row and resetHeight() for a label row, and both
 * measure again at once. A measured height of 0 is replaced by kMinHeight, so that a row does not
 * collapse.
 */
#include "app/expand/TabContentSprite.h"

#include <cmath>

#include "app/core/Data.h"
#include "app/expand/IButtonListRenderer.h"
#include "app/themes/FontManager.h"
#include "platform/controls/TextInput.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
namespace runtime = platform::runtime;

namespace {

constexpr double kInputY = -15;
constexpr double kPickerY = -13;
constexpr double kButtonY = -13;
constexpr double kVerificationPictureY = -5;
constexpr double kVerificationButtonX = 170;
constexpr double kVerificationButtonY = -10;
constexpr double kTextAreaWidth = 390;
constexpr double kTextAreaBoxHeight = 100;
constexpr double kTextAreaY = -5;
constexpr double kTextAreaFontSize = 28;
constexpr double kButtonListY = -10;
constexpr const char* kCellFormat = "GRAY_TEXTFORMAT3";

// A viewport 640 wide leaves 640 - 248 = 392 for the value.
double valueWidth() { return Data::getInstance().screenData.viewPort().width - TabContentSprite::kValueInset; }

void useCellFormat(controls::Label& label) {
  label.setIsHTML(true);
  label.setWordWrap(true);
  if (auto format = FontManager::getInstance().getTextFormatByName(kCellFormat)) label.setTextFormat(*format);
}

// Gives null when the value does not hold a T; callers test for that instead of checking the row's
// content beforehand.
template <class T>
std::shared_ptr<T> asObject(const runtime::Value& v) {
  return v.as<T>();
}

}  // namespace

TabContentSprite::TabContentSprite(TabDataVO vo) : vo_(std::move(vo)) {}

void TabContentSprite::place(const runtime::Value& item, double x, double y) {
  auto object = asObject<display::DisplayObject>(item);
  // Content that is not a display object is skipped, and the row keeps the height its type gives
  // it.
  if (!object) return;
  object->setPosition(x, y);
  addChild(object);
}

void TabContentSprite::initialize() {
  const runtime::Value content = vo_.content();
  switch (vo_.type) {
    case TabDataVO::CONTENT_TYPE: {
      contentText_ = std::make_shared<controls::Label>();
      useCellFormat(*contentText_);
      // A missing content becomes a single space, not the text form of null.
      contentText_->setText(content.isNullish() ? std::string(" ") : content.toString());
      addChild(contentText_);
      break;
    }
    case TabDataVO::INPUT_TYPE:
    case TabDataVO::INPUT_NUM_TYPE:
      if (auto input = asObject<controls::TextInput>(content)) {
        input->setWidth(valueWidth());
        if (vo_.type == TabDataVO::INPUT_NUM_TYPE) input->setRestrict(std::string("0-9"));
      }
      // Runs even when the content is not a TextInput: another display object is still placed,
      // without the width and the digit restriction.
      place(content, 0, kInputY);
      height_ = kControlHeight;
      break;
    case TabDataVO::CHOOSE_TYPE:
    case TabDataVO::CHOOSE2_TYPE:
      if (auto picker = asObject<controls::Control>(content)) picker->setWidth(valueWidth());
      place(content, 0, kPickerY);
      height_ = kControlHeight;
      break;
    case TabDataVO::VERIFICATION_TYPE:
      // The content is an array here: the picture first, the button second.
      place(content.at(0), 0, kVerificationPictureY);
      place(content.at(1), kVerificationButtonX, kVerificationButtonY);
      height_ = kControlHeight;
      break;
    case TabDataVO::RADIOBTN: {
      const std::size_t n = content.length();
      // Three buttons get a pitch of floor(400 / 3) = 133 and stand at x 0, 133 and 266. The test
      // for 0 keeps an empty array from dividing by zero.
      const double pitch = n > 0 ? std::floor(kRadioSpan / double(n)) : 0;
      for (std::size_t i = 0; i < n; ++i) place(content.at(i), double(i) * pitch, 0);
      height_ = kControlHeight;
      break;
    }
    case TabDataVO::BUTTON:
      place(content, 0, kButtonY);
      height_ = kControlHeight;
      break;
    case TabDataVO::LABEL:
      // Kept in label_ because draw() and resetHeight() measure it later; height_ stays 0 until
      // then.
      label_ = asObject<controls::Label>(content);
      if (label_) {
        useCellFormat(*label_);
        label_->setWidth(valueWidth());
        addChild(label_);
      }
      break;
    case TabDataVO::TEXT_AREA:
      if (auto area = asObject<controls::TextInput>(content)) {
        display::TextFormat format;
        format.font = std::string();
        format.size = kTextAreaFontSize;
        format.color = display::rgb(0x000000);
        area->setTextFormat(format);
        area->setSize(kTextAreaWidth, kTextAreaBoxHeight);
      }
      place(content, 0, kTextAreaY);
      height_ = kTextAreaHeight;
      break;
    case TabDataVO::CHECKBOX: {
      const std::size_t n = content.length();
      for (std::size_t i = 0; i < n; ++i) place(content.at(i), 0, double(i) * kCheckBoxPitch);
      // Three boxes stand at y 0, 70 and 140 and make the cell 210 high; an empty array gives 0,
      // which draw() raises to kMinHeight.
      height_ = unsigned(n) * kCheckBoxPitch;
      break;
    }
    case TabDataVO::BUTTON_LIST: {
      place(content, 0, kButtonListY);
      // Laid out now, since its height is read just below.
      if (auto control = asObject<controls::Control>(content)) control->validate();
      // The list's own iheight() goes before the general display height. Negative values are cut
      // to 0 before the conversion to unsigned, where they would turn into huge heights.
      if (auto buttons = asObject<IButtonListRenderer>(content))
        height_ = unsigned(std::max(0, buttons->iheight()));
      else if (auto object = asObject<display::DisplayObject>(content))
        height_ = unsigned(std::max(0.0, object->height()));
      break;
    }
    case TabDataVO::IMAGE_TYPE:
    default:
      // A picture row, or a type the table does not know, shows only its title.
      height_ = kMinHeight;
      break;
  }
}

void TabContentSprite::draw() {
  if (vo_.type == TabDataVO::CONTENT_TYPE && contentText_) {
    // Sets the height and the size itself, so the common ending below is not needed.
    measureContent();
    return;
  }
  if (vo_.type == TabDataVO::LABEL && label_) {
    // Until the owner writes the value, the cell shows the row's title.
    const runtime::Value title = vo_.title();
    label_->setText(title.isNullish() ? std::string() : title.toString());
    takeLabelHeight();
  }
  // Catches the types that came out at 0, such as a checkbox row without boxes or a label row
  // whose content is no label.
  if (height_ == 0) height_ = kMinHeight;
  setSizeInternal(actualWidth(), height_, false);
}

void TabContentSprite::takeLabelHeight() {
  label_->validate();
  if (label_->height() == 0) label_->setHeight(kMinHeight);  // fixed from now on
  height_ = unsigned(std::max(0.0, label_->height()));
}

void TabContentSprite::setData(const runtime::Value& value) {
  // The label exists only in a content row and only after initialize(); a call before that is
  // dropped, and the cell then shows the row's own content.
  if (!contentText_) return;
  contentText_->setText(value.toString());
  // A new text may wrap to another number of lines: the cell is measured now, for the table's next reset().
  if (vo_.type == TabDataVO::CONTENT_TYPE) measureContent();
}

void TabContentSprite::measureContent() {
  // The width goes first, because it decides where the text wraps and so how high it is.
  contentText_->setWidth(kContentTextWidth);
  contentText_->validate();
  // The conversion drops the fraction: 52.8 becomes 52.
  height_ = unsigned(std::max(0.0, contentText_->height()));
  if (height_ == 0) height_ = kMinHeight;
  setSizeInternal(actualWidth(), height_, false);
}

// Measures the label with the text it has now, unlike draw(), which writes the title into it
// first.
void TabContentSprite::resetHeight() {
  if (vo_.type != TabDataVO::LABEL || !label_) return;
  takeLabelHeight();
  if (height_ == 0) height_ = kMinHeight;
  setSizeInternal(actualWidth(), height_, false);
}

}  // namespace app
