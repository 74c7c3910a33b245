/*
 * Builds a thread's header once and fills it from the thread's record. The digest mark is made
 * first because its width decides where the title and the counters start. setThread only changes
 * texts and the mark's visibility, so the positions set in the constructor hold for every thread.
 */
#include "app/module/interactive/PostDetailsTopSprite.h"

#include "app/core/Data.h"
#include "app/model/interactive/CommunityThemeVO.h"
#include "app/module/interactive/SafeSubject.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

constexpr display::Color kDark = 0x333333;  // text colours are plain RGB, as the theme's
constexpr display::Color kGrey = 0x949494;
constexpr display::Color kBlue = 0x0066AF;
constexpr display::Color kLineGrey = platform::base::rgb(0xDDDDDD);
constexpr double kInfoSize = 24;
constexpr double kInfoHeight = 40;
constexpr double kTop = 16;
constexpr double kMarkSize = 40;  // without the packaged picture

// Markup and wrapping start switched off; the constructor turns them on for the title alone.
std::shared_ptr<controls::Label> makeLabel(double size, display::Color color, bool bold, display::TextAlign align,
                                           double width, double height) {
  auto label = std::make_shared<controls::Label>();
  label->setTextFormat(FontManager::appFormat(size, color, bold, align));
  label->setIsHTML(false);
  label->setWordWrap(false);
  label->setTouchable(false);
  label->setSize(width, height);
  return label;
}

}  // namespace

PostDetailsTopSprite::PostDetailsTopSprite() : WIDTH(Data::getInstance().screenData.viewPort().width) {
  auto mark = AssetsManager::getInstance().getTexture("uiImg", "jingIcon");
  if (!mark) mark = display::Texture::solid(kMarkSize, kMarkSize, display::rgb(0xE04A3A));
  icon_ = std::make_shared<display::Image>(mark);
  icon_->setTouchable(false);
  icon_->setPosition(kMarkRoom / 2, kTop + 6);
  icon_->setVisible(false);
  addChild(icon_);

  // The fallback mark, 40 wide, puts the title at 40 + 28 = 68. titleWidth() reads icon_ as well,
  // so the mark must exist before this point.
  const double titleLeft = icon_->width() + kMarkRoom;
  titleText_ = makeLabel(kTitleSize, kDark, true, display::TextAlign::Left, titleWidth(), kTitleHeight);
  // The subject is the server's HTML: read through the safe subset, wrapped over two lines.
  titleText_->setIsHTML(true);
  titleText_->setWordWrap(true);
  titleText_->setPosition(titleLeft, kTop);
  addChild(titleText_);

  // The counters start at 16 + 100 + 14 = 130 and end at 170, above the line at 179.
  const double infoY = kTop + kTitleHeight + 14;
  seeNumText_ = makeLabel(kInfoSize, kGrey, false, display::TextAlign::Left, TEXTWIDTH, kInfoHeight);
  seeNumText_->setPosition(titleLeft, infoY);
  addChild(seeNumText_);
  replyNumText_ = makeLabel(kInfoSize, kGrey, false, display::TextAlign::Left, kRepliesWidth, kInfoHeight);
  replyNumText_->setPosition(titleLeft + TEXTWIDTH, infoY);
  addChild(replyNumText_);
  sectionText_ = makeLabel(kInfoSize, kBlue, false, display::TextAlign::Right, kSectionWidth, kInfoHeight);
  // On a width of 640 the board starts at 640 - 14 - 200 = 426, while the replies end at 68 + 150
  // + 130 = 348.
  sectionText_->setPosition(WIDTH - kMarkRoom / 2 - kSectionWidth, infoY);
  addChild(sectionText_);

  line_ = std::make_shared<display::Quad>(WIDTH, 1, kLineGrey);
  line_->setTouchable(false);
  line_->setY(HEIGHT - 1);
  addChild(line_);
}

// Keeps the same room on both sides, so the title stays centred: 640 - 2 * 68 = 504 with the
// fallback mark.
double PostDetailsTopSprite::titleWidth() const { return WIDTH - 2 * (icon_->width() + kMarkRoom); }

void PostDetailsTopSprite::setThread(const CommunityThemeVO& thread) {
  // Width and height are those of the title's own box, so both calls must change together.
  showSafeSubject(*titleText_, thread.subject.value_or(""), titleWidth(), kTitleHeight);
  seeNumText_->setText("查看 :" + std::to_string(thread.views));
  replyNumText_->setText("回复 :" + std::to_string(thread.replies));
  sectionText_->setText("板块 :" + thread.name.value_or(""));
  // Hiding the mark does not free its room; the title stays in the same place in every thread.
  icon_->setVisible(thread.digest == 1);
}

}  // namespace app
