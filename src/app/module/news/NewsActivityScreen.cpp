/*
 * Builds the activity tab as a fixed title bar over a scroll container holding picture, title,
 * summary and a transparent button. initialize() creates the parts once, and showActivity() later
 * fills them and calls layoutTexts(), because the summary's height depends on its text. The
 * picture is loaded separately through ResoucesManager, and picturePath_ decides whether a
 * finished load still belongs to the activity on show.
 */
#include "app/module/news/NewsActivityScreen.h"

#include <algorithm>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/module/news/TitleBarSprite.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "app/themes/ResoucesManager.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr const char* kSectionTitleId = "10000054";  // "市场活动"
// What lies above the scroll area: header, tab strip, bottom bar and the title bar.
constexpr double kRoomAbove = 77 + 150 + 100 + 80;

}  // namespace

NewsActivityScreen::NewsActivityScreen() : TabTopScreen(true) {}

NewsActivityScreen::~NewsActivityScreen() = default;

void NewsActivityScreen::initialize() {
  const double width = viewportWidth();
  const double contentWidth = width - 2 * kSideMargin;

  titleBar_ = std::make_shared<TitleBarSprite>();
  titleBar_->setdata(AssetsManager::getInstance().getLanguage(kSectionTitleId), [this] { showActivityList(); });
  addChild(titleBar_);

  image_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", "grussbg"));
  image_->setWidth(contentWidth);
  image_->setHeight(kPictureHeight);
  image_->setX(kSideMargin);

  const display::Color black = display::rgb(0x000000);
  titleField_ = std::make_shared<display::TextField>(contentWidth, kTitleHeight, std::string(),
                                                     FontManager::appFormat(kTitleFontSize, black));
  titleField_->setVAlign(display::TextField::VerticalAlign::Top);
  titleField_->setX(kSideMargin);

  contentField_ = std::make_shared<display::TextField>(contentWidth, 0, std::string(),
                                                       FontManager::appFormat(kSummaryFontSize, black));
  contentField_->setIsHTML(true);
  contentField_->setWordWrap(true);
  // The field starts at height 0 and grows with its text; layoutTexts() reads the resulting
  // height.
  contentField_->setAutoSize(display::TextField::AutoSize::Vertical);
  contentField_->setX(kSideMargin);

  alphaBtn_ = std::make_shared<platform::controls::Button>();
  alphaBtn_->setStyleName(MyTheme::ALPHA_BUTTON);

  scrollContainer_ = std::make_shared<platform::controls::ScrollContainer>();
  scrollContainer_->addContent(image_);
  scrollContainer_->addContent(titleField_);
  scrollContainer_->addContent(contentField_);
  // Added last so that it lies above the picture and texts and receives their taps.
  scrollContainer_->addContent(alphaBtn_);
  scrollContainer_->setY(kTitleBarHeight);
  // kRoomAbove adds up to 407, so a viewport 1136 high leaves a scroll area of 729.
  scrollContainer_->setSize(width, viewportHeight() - kRoomAbove);
  addChild(scrollContainer_);
  // Needs the image, both fields, the button and the container, so it runs only after all of them
  // exist.
  layoutTexts();
  TabTopScreen::initialize();
}

void NewsActivityScreen::draw() {
  TabTopScreen::draw();
  if (scrollContainer_) scrollContainer_->setSize(viewportWidth(), viewportHeight() - kRoomAbove);
}

void NewsActivityScreen::layoutTexts() {
  // With the picture at y 0 the title starts at 402 + 20 = 422 and the summary at 422 + 80 = 502.
  titleField_->setY(image_->y() + kPictureHeight + kTitleGap);
  contentField_->setY(titleField_->y() + kTitleHeight);
  // The button covers the whole scroll area, and all of the content when that is taller.
  const double contentBottom = contentField_->y() + contentField_->height();
  // With a scroll area of 729, content ending at 900 makes the button 900 high, while content
  // ending at 600 leaves it at 729.
  alphaBtn_->setSize(viewportWidth(), std::max(viewportHeight() - kRoomAbove, contentBottom));
  scrollContainer_->readjustLayout();
}

void NewsActivityScreen::showActivity(const std::string& title, const std::string& summaryHtml,
                                      const std::string& picturePath) {
  // Before initialize() there are no fields to fill, and the call is dropped.
  if (!titleField_) return;
  titleField_->setText(title);
  contentField_->setText(summaryHtml);
  layoutTexts();
  // The same picture is not loaded again, though the texts above have already been refreshed.
  if (picturePath == picturePath_) return;
  // Recorded before the load starts, since the callback compares its own path with this one.
  picturePath_ = picturePath;
  ResoucesManager::getInstance().setData(
      platform::base::guard(lifetime(), [this, picturePath](const std::shared_ptr<display::Texture>& texture) {
        // A picture of an activity shown before arrives late: it is dropped.
        if (!texture || picturePath != picturePath_) return;
        image_->setTexture(texture);
        // The new texture is fitted to the fixed frame, viewport width less 44 by 402, whatever
        // its own proportions.
        image_->setWidth(viewportWidth() - 2 * kSideMargin);
        image_->setHeight(kPictureHeight);
      }),
      picturePath);
}

void NewsActivityScreen::showActivityList() {
  UIManager::getInstance().showScreen(ScreenName::ACTIVTY_LIST_SCREEN);
}

}  // namespace app
