/*
 * Lays out a bar of left items, right items and a title over a stretched background. The setters
 * only store values, adjust children and invalidate; draw() does all the placing. It works in a
 * fixed order: controls among the items are validated, everything is measured, the header takes
 * its size, and then the background, both item rows and the title are positioned from that size.
 * The title comes last because it gets the room the rows leave.
 */
#include "platform/controls/Header.h"

#include <algorithm>

#include "platform/controls/KitDefaults.h"

namespace platform::controls {
namespace {
// Brings a control's size up to date before it is read; other display objects are taken at the
// size they have.
void validateIfControl(display::DisplayObject& o) {
  if (auto* c = dynamic_cast<Control*>(&o)) c->validate();
}
}  // namespace

Header::Header() {
  // The factory is asked once, here, so a text renderer factory installed later does not affect a
  // header already built.
  titleRenderer_ = KitDefaults::makeTextRenderer();
  titleRenderer_->setTouchable(false);
  addChild(titleRenderer_);
}

void Header::setTitle(std::string title) {
  if (title == title_) return;
  title_ = std::move(title);
  titleRenderer_->setText(title_);
  invalidate(INVALIDATION_FLAG_DATA);
}

void Header::setTitleTextFormat(display::TextFormat format) {
  titleFormat_ = std::move(format);
  titleRenderer_->setTextFormat(titleFormat_);
  invalidate(INVALIDATION_FLAG_STYLES);
}

void Header::setTitleEmbedFonts(bool on) {
  titleEmbedFonts_ = on;
  titleRenderer_->setEmbedFonts(on);
  invalidate(INVALIDATION_FLAG_STYLES);
}

void Header::replaceItems(std::vector<DisplayObjectPtr>& mine, std::vector<DisplayObjectPtr> next) {
  // An item may have moved to another container since it was set; the parent check leaves it
  // there. Old items go before new ones are added, so an item in both lists ends up as a child
  // again.
  for (auto& item : mine)
    if (item && item->parent() == this) removeChild(item.get());
  // Nulls are dropped here because measuring and placing dereference every item unchecked.
  std::erase(next, nullptr);
  mine = std::move(next);
  for (auto& item : mine) addChild(item);
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Header::setLeftItems(std::vector<DisplayObjectPtr> items) { replaceItems(leftItems_, std::move(items)); }
void Header::setRightItems(std::vector<DisplayObjectPtr> items) { replaceItems(rightItems_, std::move(items)); }

void Header::setBackgroundSkin(DisplayObjectPtr skin) {
  if (skin == backgroundSkin_) return;
  if (backgroundSkin_ && backgroundSkin_->parent() == this) removeChild(backgroundSkin_.get());
  backgroundSkin_ = std::move(skin);
  if (backgroundSkin_) {
    // The size it was given is the header's natural size where nothing else is larger.
    backgroundWidth_ = backgroundSkin_->width();
    backgroundHeight_ = backgroundSkin_->height();
    backgroundSkin_->setTouchable(false);
    // Index 0 puts the skin beneath the title and items, whenever it is set.
    addChildAt(backgroundSkin_, 0);
  }
  invalidate(INVALIDATION_FLAG_SKIN);
}

// Setting the value already held returns early and causes no redraw.
#define SORVANI_HEADER_SETTER(name, field)      \
  void Header::name(double v) {                 \
    if (field == v) return;                     \
    field = v;                                  \
    invalidate(INVALIDATION_FLAG_STYLES);       \
  }
SORVANI_HEADER_SETTER(setGap, gap_)
SORVANI_HEADER_SETTER(setTitleGap, titleGap_)
#undef SORVANI_HEADER_SETTER

double Header::itemsWidth(const std::vector<DisplayObjectPtr>& items) const {
  // Gaps fall only between items: three items 40 wide with a gap of 10 take 140. The empty case is
  // split off because size() - 1 is unsigned and would wrap to a huge number.
  double w = 0;
  for (const auto& item : items) w += item->width();
  return items.empty() ? 0 : w + gap_ * double(items.size() - 1);
}

double Header::placeItems(const std::vector<DisplayObjectPtr>& items, double x, double innerTop,
                          double innerHeight) const {
  for (const auto& item : items) {
    // Centres each item in the inner height; one taller than that sticks out equally above and
    // below.
    item->setPosition(x, innerTop + (innerHeight - item->height()) / 2);
    x += item->width() + gap_;
  }
  // Takes back the gap added after the last item; an empty row returns x as it came.
  return items.empty() ? x : x - gap_;
}

void Header::draw() {
  for (auto* items : {&leftItems_, &rightItems_})
    for (auto& item : *items) validateIfControl(*item);

  double itemsHeight = 0;
  for (auto* items : {&leftItems_, &rightItems_})
    for (auto& item : *items) itemsHeight = std::max(itemsHeight, item->height());
  const double leftW = itemsWidth(leftItems_), rightW = itemsWidth(rightItems_);
  const auto title = titleRenderer_->measure();
  const bool hasTitle = !title_.empty();
  const double titleW = hasTitle ? title.width : 0;
  // With a title, each side that has items adds one title gap; without one, a single item gap
  // separates the two rows when both have items.
  const double gaps = (hasTitle && !leftItems_.empty() ? titleGap_ : 0) + (hasTitle && !rightItems_.empty() ? titleGap_ : 0) +
                      (!hasTitle && !leftItems_.empty() && !rightItems_.empty() ? gap_ : 0);
  // With no paddings, left items 100 wide, right items 60, a title of 200 and title gaps of 10,
  // the content needs 380.
  const double contentW = paddingLeft() + leftW + gaps + titleW + rightW + paddingRight();
  const double contentH = paddingTop() + std::max(itemsHeight, hasTitle ? title.height : 0.0) + paddingBottom();
  setSizeInternal(valueOrMeasured(explicitWidth(), std::max(backgroundWidth_, contentW)),
                  valueOrMeasured(explicitHeight(), std::max({kDefaultHeight, backgroundHeight_, contentH})), false);

  const double w = actualWidth(), h = actualHeight();
  if (backgroundSkin_) {
    backgroundSkin_->setPosition(0, 0);
    backgroundSkin_->setWidth(w);
    backgroundSkin_->setHeight(h);
  }
  const double innerTop = paddingTop(), innerH = std::max(0.0, h - paddingTop() - paddingBottom());
  const double leftEnd = placeItems(leftItems_, paddingLeft(), innerTop, innerH);
  // Worked back from the right edge, so the row's last item ends at the right padding.
  const double rightStart = w - paddingRight() - rightW;
  placeItems(rightItems_, rightStart, innerTop, innerH);

  // The title is centred on the whole bar, moved aside or narrowed only where it would cover an item.
  const double from = leftEnd + (leftItems_.empty() ? 0 : titleGap_);
  const double to = rightStart - (rightItems_.empty() ? 0 : titleGap_);
  const double room = std::max(0.0, to - from);
  const double tw = std::min(title.width, room);
  // In a bar 400 wide with left items ending at 150, a title gap of 10, no right items or padding
  // and a title of 200, centring gives 100, which is moved to 160. The inner max keeps the upper
  // bound from falling below the lower one when there is no room, as std::clamp requires.
  const double tx = std::clamp((w - tw) / 2, from, std::max(from, to - tw));
  titleRenderer_->setVisible(hasTitle);
  titleRenderer_->setWidth(tw);
  titleRenderer_->setHeight(title.height);
  titleRenderer_->setPosition(tx, innerTop + (innerH - title.height) / 2);
}

}  // namespace platform::controls
