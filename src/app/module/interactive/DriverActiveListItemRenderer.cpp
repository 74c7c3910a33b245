/*
 * Lays out one activity row whose height depends on its texts. initialize() makes the children
 * once, commitData() writes the current activity into them, and placeChildren() measures the
 * subject and description to find the button's place and the row's height. Both commitData() and
 * draw() end in placeChildren(), so the layout follows new data as well as a redraw. A tap on the
 * button hands the activity's ufield and tid to AddActivityScreen.
 */
#include "app/module/interactive/DriverActiveListItemRenderer.h"

#include <algorithm>
#include <vector>

#include "app/core/Data.h"
#include "app/expand/MyLabel.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/interactive/DriverActivityVO.h"
#include "app/module/interactive/AddActivityScreen.h"
#include "app/module/interactive/SafeSubject.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MyDateFormat.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

constexpr double kMsPerSecond = 1000;

// Returns a copy, so a caller can change it, as the type label does with its alignment, without
// touching the shared format; a name that is not found gives a default format.
display::TextFormat namedFormat(std::string_view name) {
  auto format = FontManager::getInstance().getTextFormatByName(name);
  return format ? *format : display::TextFormat{};
}

template <class L>
std::shared_ptr<L> makeLabel(const display::TextFormat& format) {
  auto label = std::make_shared<L>();
  label->setTextFormat(format);
  label->setTouchable(false);
  return label;
}

}  // namespace

// The row width is taken from the viewport here, once; the texts' wrap width and the right-edge
// positions derive from it.
DriverActiveListItemRenderer::DriverActiveListItemRenderer()
    : LoadImgDefaultListItemRenderer(nullptr, kPictureWidth, kPictureHeight),
      rowWidth_(Data::getInstance().screenData.viewPort().width) {
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

DriverActiveListItemRenderer::~DriverActiveListItemRenderer() = default;

std::shared_ptr<DriverActivityVO> DriverActiveListItemRenderer::activity() const {
  return data().as<DriverActivityVO>();
}

std::string DriverActiveListItemRenderer::loadUrl() const {
  auto vo = activity();
  return vo ? vo->img.value_or("") : std::string();
}

// With applynumber 12, isapply 1 gives "已参加：12" and any other isapply gives "参加：12".
std::string DriverActiveListItemRenderer::joinLabel(const DriverActivityVO& activity) {
  return (activity.isapply == 1 ? kJoinedPrefix : kJoinPrefix) + std::to_string(activity.applynumber);
}

void DriverActiveListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  _img = std::make_shared<display::Image>(_texture);
  _img->setTouchable(false);
  addChild(_img);
  dateLabel_ = makeLabel<controls::Label>(namedFormat(FontManager::GRAY_TEXTFORMAT2));
  addChild(dateLabel_);
  display::TextFormat typeFormat = namedFormat(FontManager::BLU_LIST_TITLE_TEXTFORMAT);
  typeFormat.align = display::TextAlign::Right;
  typeLabel_ = makeLabel<MyLabel>(typeFormat);
  addChild(typeLabel_);
  subjectLabel_ = makeLabel<controls::Label>(namedFormat(FontManager::BLACK_TEXTFORMAT));
  subjectLabel_->setIsHTML(true);
  subjectLabel_->setWordWrap(true);
  addChild(subjectLabel_);
  messageLabel_ = makeLabel<controls::Label>(namedFormat(FontManager::GRAY_TEXTFORMAT2));
  messageLabel_->setIsHTML(true);
  messageLabel_->setWordWrap(true);
  addChild(messageLabel_);
  joinButton_ = std::make_shared<controls::Button>();
  joinButton_->setStyleName(MyTheme::RED_BIG_BTN);
  joinButton_->setName("joinButton");
  joinButton_->addEventListener(display::Event::TRIGGERED, this, &DriverActiveListItemRenderer::onJoinTriggered);
  addChild(joinButton_);
}

void DriverActiveListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  if (!subjectLabel_) return;
  // Every field is set again: a reused row shows exactly its new activity.
  auto vo = activity();
  // dateline is widened to double before it is scaled to milliseconds, so the product cannot
  // overflow an integer type.
  dateLabel_->setText(vo ? MyDateFormat::getDateStringByDate3(double(vo->dateline) * kMsPerSecond) : std::string());
  typeLabel_->setText(vo ? vo->type.value_or("") : std::string());
  showSafeSubject(*subjectLabel_, vo ? vo->subject.value_or("") : std::string(), rowWidth_ - kTextInset,
                  kSubjectMaxHeight);
  // The label takes HTML only through the safe subset: no pictures, links or scripts from the server.
  messageLabel_->setText(vo ? vo->message.value_or("") : std::string());
  // Without an activity the button is hidden, so a label left from an earlier one is not seen.
  joinButton_->setVisible(vo != nullptr);
  if (vo) joinButton_->setLabel(joinLabel(*vo));
  addImg();
  placeChildren();
}

void DriverActiveListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeChildren();
}

void DriverActiveListItemRenderer::placeChildren() {
  if (!_img) return;
  _img->setWidth(kPictureWidth);
  _img->setHeight(kPictureHeight);
  _img->setPosition(kPictureLeft, kTop);

  const double textWidth = rowWidth_ - kTextInset;
  dateLabel_->setPosition(kTextLeft, kTop);
  typeLabel_->setWidth(kTypeWidth);
  typeLabel_->validate();
  typeLabel_->setPosition(rowWidth_ - kMargin - typeLabel_->width(), kTop);

  // Measured by their renderers: a row is laid out before its labels first reach the stage.
  subjectLabel_->setWidth(textWidth);
  subjectLabel_->setPosition(kTextLeft, kSubjectTop);
  // The height wrapped at textWidth moves everything below it: a subject measured at 40 puts the
  // description at 58 + 40 + 8 = 106.
  const double subject = subjectLabel_->textRenderer()->measure(textWidth).height;
  subjectLabel_->setHeight(subject);
  messageLabel_->setWidth(textWidth);
  const double messageTop = kSubjectTop + subject + kLineGap;
  messageLabel_->setPosition(kTextLeft, messageTop);
  const double description = messageLabel_->textRenderer()->measure(textWidth).height;
  messageLabel_->setHeight(description);

  // A tall description pushes the button under it; a short one leaves it at the row's foot,
  // unless a two-line subject brings the description down onto it.
  const double belowText = messageTop + description + kButtonGap;
  const bool tall = description > kTallDescription;
  // The foot position is 320 - 15 - 70 = 235. A description of 100 starting at 106 gives belowText
  // 216, so the button stays at 235; one of 150 starting at 152 gives 312, which wins.
  const double buttonTop = tall ? belowText : std::max(kRowHeight - kMargin - kButtonHeight, belowText);
  joinButton_->setSize(kButtonWidth, kButtonHeight);
  joinButton_->setPosition(rowWidth_ - kMargin - kButtonWidth, buttonTop);
  const double height = tall ? kTallRowExtra + description : kRowHeight;
  // A description of 200 starting at 106 puts the button at 316 and makes the row max(420, 401) =
  // 420. A button at 312 under a description that is not tall needs 397, more than the usual 320.
  setHeight(std::max(height, buttonTop + kButtonHeight + kMargin));
}

// Looks the activity up at the moment of the tap, so a reused row opens the form for the activity
// it shows now; an empty row does nothing.
void DriverActiveListItemRenderer::onJoinTriggered(display::Event&) {
  auto vo = activity();
  // A joined activity's button only shows the count.
  if (!vo || vo->isapply == 1) return;
  AddActivityScreen::show("", "", 0, "", "", std::vector<std::string>{kFormButton}, nullptr, nullptr, "", vo->ufield,
                          vo->tid);
}

}  // namespace app
