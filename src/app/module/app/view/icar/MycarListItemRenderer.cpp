/*
 * Draws a garage row with a picture, two HTML labels and a mark for the usual car. initialize
 * creates the children with placeholder content, commitData fills them from the car and starts on
 * the picture through the inherited loader, and draw sets positions and sizes. The text builders
 * are static and depend only on their arguments and the date formatter.
 */
#include "app/module/app/view/icar/MycarListItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/CarSimpleVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/utils/MyDateFormat.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

constexpr double kTextRightInset = 120;  // room for the mark

// An unknown format name leaves the label with its default format. The label is not touchable, so
// that taps on the text reach the row.
std::shared_ptr<controls::Label> makeLabel(std::string_view formatName) {
  auto label = std::make_shared<controls::Label>();
  if (auto format = FontManager::getInstance().getTextFormatByName(formatName)) label->setTextFormat(*format);
  label->setIsHTML(true);
  label->setWordWrap(true);
  label->setTouchable(false);
  return label;
}

}  // namespace

MycarListItemRenderer::MycarListItemRenderer()
    : LoadImgDefaultListItemRenderer(nullptr, kPictureWidth, kPictureHeight),
      rowWidth_(Data::getInstance().screenData.viewPort().width) {
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

MycarListItemRenderer::~MycarListItemRenderer() = default;

std::shared_ptr<CarSimpleVO> MycarListItemRenderer::car() const { return data().as<CarSimpleVO>(); }

std::string MycarListItemRenderer::loadUrl() const {
  auto vo = car();
  // An empty address stands both for an item that is not a car and for a car without a picture.
  return vo ? vo->showpic.value_or("") : std::string();
}

// The index counts from 0 and the text from 1, so the row at index 0 reads "我的第1部". Absent brand
// or model adds nothing.
std::string MycarListItemRenderer::titleText(const CarSimpleVO& car, int index) {
  return "我的第<font color='#ff6600' > <b>" + std::to_string(index + 1) + "</b></font>部Kavlo车 <font color='#666666' >\n" +
         car.brandname.value_or("") + car.carmodel.value_or("") + "</font>";
}

std::string MycarListItemRenderer::detailsText(const CarSimpleVO& car) {
  // The date is scaled by 1000 for the formatter. The cast comes first, so the product is a
  // double: 1400000000 becomes 1.4e12, which a 32-bit integer could not hold.
  return "车牌号: <font color='#0066af' >" + car.caridnum.value_or("") + "</font>\n购车时间:<font color='#0066af' >" +
         MyDateFormat::getDateStringByDate3(double(car.buydate) * 1000) + "</font>";
}

const char* MycarListItemRenderer::markName(const CarSimpleVO& car) {
  // Just the value 1 gives the "on" mark; other values count as off.
  return car.ison == 1 ? "mainCarIcon-on" : "mainCarIcon-off";
}

void MycarListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  _img = std::make_shared<display::Image>(_texture);
  _img->setTouchable(false);
  addChild(_img);
  title_ = makeLabel(FontManager::BLACK_LIST_TITLE_TEXTFORMAT);
  addChild(title_);
  details_ = makeLabel(FontManager::GRAY_TEXTFORMAT2);
  addChild(details_);
  // Starts as "off" until commitData knows the car.
  mark_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("mainIcon", "mainCarIcon-off"));
  mark_->setTouchable(false);
  addChild(mark_);
}

void MycarListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  if (!title_) return;
  // A row whose item is not a car keeps what it showed.
  auto vo = car();
  if (!vo) return;
  title_->setText(titleText(*vo, index()));
  details_->setText(detailsText(*vo));
  mark_->setTexture(AssetsManager::getInstance().getTexture("mainIcon", markName(*vo)));
  // Named after its picture, so that a run's dump tells the usual car.
  mark_->setName(markName(*vo));
  // Takes the size of the new texture, which draw needs to place the mark.
  mark_->readjustSize();
  addImg();
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void MycarListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  if (!title_) return;
  _img->setPosition(kPictureX, kPictureY);
  // The size is set again on each draw, so that a loaded picture of other dimensions still fills
  // the same 149 by 162 area.
  _img->setWidth(kPictureWidth);
  _img->setHeight(kPictureHeight);
  const double textWidth = rowWidth_ - kTextX - kTextRightInset;
  title_->setWidth(textWidth);
  title_->setPosition(kTextX, kTitleY);
  details_->setWidth(textWidth);
  details_->setPosition(kTextX, kDetailsY);
  // Right-aligned and centred in height. With a row 640 wide and a mark of 40 by 40, x is 640 - 80
  // - 40 = 520, just where the texts end, and y is (200 - 40) / 2 = 80.
  mark_->setPosition(rowWidth_ - kMarkRight - mark_->width(), (kRowHeight - mark_->height()) / 2);
}

}  // namespace app
