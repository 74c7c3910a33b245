/*
 * Shows one article as a row with picture, title, date, read count and a "new" mark, and opens the
 * article's detail on a tap. initialize() creates the children once, commitData() fills them from
 * the current record, and draw() places them. Rows are reused, so each commit rewrites every text
 * and the mark. A tap puts the article's aid into the shared newsItemObj and passes that object on
 * as the detail screen's data.
 */
#include "app/module/news/VideoListItemRenderer.h"

#include <algorithm>

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/core/UIManager.h"
#include "app/expand/MyLabel.h"
#include "app/enum/ScreenName.h"
#include "app/model/news/NewsListSimpleVO.h"
#include "app/module/news/NewsModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/utils/MyDateFormat.h"
#include "app/utils/StringUtil.h"
#include "platform/base/Event.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr const char* kReadCountTextId = "10000058";  // "{0}次阅读"

// An unknown format name leaves the label with its default format. The label takes no touches
// itself; the row's own TRIGGERED handler answers the tap.
std::shared_ptr<controls::Label> makeLabel(std::string_view formatName, bool wordWrap) {
  auto label = std::make_shared<controls::Label>();
  if (auto format = FontManager::getInstance().getTextFormatByName(formatName)) label->setTextFormat(*format);
  label->setWordWrap(wordWrap);
  label->setTouchable(false);
  return label;
}

}  // namespace

VideoListItemRenderer::VideoListItemRenderer()
    : LoadImgDefaultListItemRenderer(nullptr, kPictureWidth, kPictureHeight),
      rowWidth_(Data::getInstance().screenData.viewPort().width) {
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
  addEventListener(display::Event::TRIGGERED, this, &VideoListItemRenderer::onTriggered);
}

VideoListItemRenderer::~VideoListItemRenderer() = default;

// Null when the row has no data or data of another type; callers check for it.
std::shared_ptr<NewsListSimpleVO> VideoListItemRenderer::article() const { return data().as<NewsListSimpleVO>(); }

// The picture address comes from the current record; a row without an article or a picture yields
// an empty string.
std::string VideoListItemRenderer::loadUrl() const {
  auto vo = article();
  return vo ? vo->thumbpic.value_or("") : std::string();
}

void VideoListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  _img = std::make_shared<display::Image>(_texture);
  _img->setTouchable(false);
  addChild(_img);
  titleLabel_ = makeLabel(FontManager::BLACK_TEXTFORMAT, true);
  addChild(titleLabel_);
  dateLabel_ = makeLabel(FontManager::GRAY_TEXTFORMAT2, false);
  addChild(dateLabel_);
  readCountLabel_ = makeLabel(FontManager::GRAY_TEXTFORMAT2, false);
  addChild(readCountLabel_);
  newMark_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("mainIcon", "newIcon"));
  newMark_->setTouchable(false);
  // Hidden until commitData() finds a record whose is_new is not 0.
  newMark_->setVisible(false);
  addChild(newMark_);
}

void VideoListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  // The labels exist only after initialize(); data committed before that has nothing to fill yet.
  if (!titleLabel_) return;
  auto vo = article();
  // A row waiting unused, or reused for another article, shows exactly its own record.
  showTitle(vo ? vo->title.value_or("") : std::string());
  // dateline is in seconds and the formatter takes milliseconds: 1700000000 becomes 1700000000000.
  // Multiplying as double keeps the product clear of integer overflow.
  dateLabel_->setText(vo ? MyDateFormat::getDateStringByDate3(double(vo->dateline) * 1000) : std::string());
  readCountLabel_->setText(
      vo ? StringUtil::substitute(AssetsManager::getInstance().getLanguage(kReadCountTextId), {Value(vo->viewnum)})
         : std::string());
  newMark_->setVisible(vo && vo->is_new != 0);
  addImg();
}

void VideoListItemRenderer::showTitle(const std::string& title) {
  // The lines above the date are the title's room; a longer title ends there with "...",
  // measured as the label wraps it.
  const double width = titleWidth();
  // Each candidate is put into the label itself and measured at the title's width, so wrapping and
  // font count exactly as they will on screen. It fits while its wrapped height is at most
  // kTitleRoomHeight.
  const std::string shown = MyLabel::cutToFit(title, [&](const std::string& candidate) {
    titleLabel_->setText(candidate);
    return titleLabel_->textRenderer()->measure(width).height <= kTitleRoomHeight;
  });
  // The measuring leaves the last candidate tried in the label, which need not be the one chosen,
  // so the result is set again.
  titleLabel_->setText(shown);
}

void VideoListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeChildren();
}

void VideoListItemRenderer::placeChildren() {
  // initialize() creates the picture together with the labels and the mark, so this one check
  // covers them all.
  if (!_img) return;
  _img->setWidth(kPictureWidth);
  _img->setHeight(kPictureHeight);
  _img->setX(kPictureLeft);
  // Centres the picture vertically by splitting the height left over equally above and below it.
  _img->setY((kRowHeight - kPictureHeight) / 2);
  titleLabel_->setX(kTextLeft);
  titleLabel_->setY(kTitleTop);
  titleLabel_->setWidth(titleWidth());
  dateLabel_->setX(kTextLeft);
  dateLabel_->setY(kInfoTop);
  // A count too long for its 110 pixels ends where the new mark ends instead of
  // running off the row.
  readCountLabel_->validate();
  // The width is read after validate(), which brings it up to date with the new text. A count 130
  // wide starts 20 further left than usual; one of 110 or less keeps the usual start, so short
  // counts line up from row to row.
  readCountLabel_->setX(
      std::min(rowWidth_ - kReadCountFromRight, rowWidth_ - kNewMarkFromRight - readCountLabel_->width()));
  readCountLabel_->setY(kInfoTop);
  // Uses the mark's own width, so its right edge stays kNewMarkFromRight from the row's edge
  // whatever the texture's size.
  newMark_->setX(rowWidth_ - kNewMarkFromRight - newMark_->width());
  newMark_->setY(0);
}

void VideoListItemRenderer::onTriggered(display::Event&) {
  auto vo = article();
  if (!vo) return;
  auto& locator = NewsModelLocator::getInstance();
  // Only aid is changed here; the title already in the object was put there by the page showing
  // the list, and the detail reads both.
  locator.newsItemObj.set("aid", Value(vo->aid));
  UIManager::getInstance().showScreen(ScreenName::NEWS_VIDEO_DETAIL_SCREEN, locator.newsItemObj);
}

}  // namespace app
