/*
 * Sizes a box from its content outwards, then places the box, the content and one arrow inside the
 * control's rectangle. The setters swap children and mark flags; draw() picks the arrow of the
 * current edge, limits and measures the content, sets the control's own size and positions the
 * parts. A resize of the content brings a new draw, except while draw() is itself sizing that
 * content.
 */
#include "platform/controls/Callout.h"

#include <algorithm>
#include <cmath>

namespace platform::controls {
namespace {
// The enum value doubles as the index into arrowSkins_, so the values must stay within 0 to 3.
int edgeIndex(Callout::ArrowPosition p) { return static_cast<int>(p); }
bool isHorizontalEdge(Callout::ArrowPosition p) {
  return p == Callout::ArrowPosition::Top || p == Callout::ArrowPosition::Bottom;
}
}  // namespace

Callout::Callout() { invalidate(); }

Callout::~Callout() = default;

void Callout::replaceChild(std::shared_ptr<display::DisplayObject>& slot,
                           std::shared_ptr<display::DisplayObject> next) {
  if (slot == next) return;
  // A part that has meanwhile moved to another parent is left where it is.
  if (slot && slot->parent() == this) removeChild(slot.get());
  slot = std::move(next);
  invalidate(INVALIDATION_FLAG_SKIN);
}

void Callout::setContent(std::shared_ptr<display::DisplayObject> content) {
  if (content == content_) return;
  // The listener comes off before the slot changes, because afterwards the old content can no
  // longer be reached from here.
  if (content_) content_->removeEventListener(display::Event::RESIZE, this, &Callout::onContentResize);
  replaceChild(content_, std::move(content));
  if (content_) {
    content_->addEventListener(display::Event::RESIZE, this, &Callout::onContentResize);
    addChild(content_);
  }
  invalidate(INVALIDATION_FLAG_SIZE);
}

void Callout::setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin) {
  replaceChild(backgroundSkin_, std::move(skin));
  if (backgroundSkin_) addChildAt(backgroundSkin_, 0);
}

void Callout::setArrowSkin(ArrowPosition edge, std::shared_ptr<display::DisplayObject> skin) {
  // The skin is not added as a child here; draw() adds it once its edge is the current one.
  replaceChild(arrowSkins_[edgeIndex(edge)], std::move(skin));
}

const std::shared_ptr<display::DisplayObject>& Callout::arrowSkin(ArrowPosition edge) const {
  return arrowSkins_[edgeIndex(edge)];
}

void Callout::setArrowPosition(ArrowPosition p) {
  if (p == arrowPosition_) return;
  arrowPosition_ = p;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Callout::setArrowOffset(double v) {
  if (v == arrowOffset_) return;
  arrowOffset_ = v;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Callout::onContentResize(display::Event&) {
  if (!sizingContent_) invalidate(INVALIDATION_FLAG_SIZE);
}

void Callout::draw() {
  // Only the arrow of the current edge shows; it stands above the background and the content.
  std::shared_ptr<display::DisplayObject> arrow;
  for (int i = 0; i < 4; ++i) {
    const auto& skin = arrowSkins_[i];
    if (!skin) continue;
    if (i == edgeIndex(arrowPosition_)) {
      arrow = skin;
      addChild(skin);
    } else if (skin->parent() == this) {
      removeChild(skin.get());
    }
  }
  const bool horizontalEdge = isHorizontalEdge(arrowPosition_);
  const double arrowWidth = arrow ? arrow->width() : 0;
  const double arrowHeight = arrow ? arrow->height() : 0;
  const double extraWidth = horizontalEdge ? 0 : arrowWidth;
  const double extraHeight = horizontalEdge ? arrowHeight : 0;
  // The arrow takes room only across its edge. With paddings of 10 and a 20 x 12 arrow on Top, the
  // chrome is 20 x 32, so a 200 x 100 content gives a callout of 220 x 132.
  const double chromeWidth = paddingLeft() + paddingRight() + extraWidth;
  const double chromeHeight = paddingTop() + paddingBottom() + extraHeight;

  double contentWidth = 0, contentHeight = 0;
  if (content_) {
    sizingContent_ = true;
    if (auto* c = dynamic_cast<Control*>(content_.get())) {
      c->setMaxWidth(std::max(0.0, maxWidth() - chromeWidth));
      c->setMaxHeight(std::max(0.0, maxHeight() - chromeHeight));
      if (!std::isnan(explicitWidth())) c->setWidth(std::max(0.0, explicitWidth() - chromeWidth));
      if (!std::isnan(explicitHeight())) c->setHeight(std::max(0.0, explicitHeight() - chromeHeight));
      // Validated now, so that the width and height read below are those measured under the new
      // limits.
      c->validate();
    }
    contentWidth = content_->width();
    contentHeight = content_->height();
    sizingContent_ = false;
  }
  setSizeInternal(contentWidth + chromeWidth, contentHeight + chromeHeight, false);

  // Built from the actual size, which limits or an explicit size may have moved away from the
  // measured one. In the example above it is {0, 12, 220, 120}.
  const display::Rect box{arrowPosition_ == ArrowPosition::Left ? arrowWidth : 0,
                          arrowPosition_ == ArrowPosition::Top ? arrowHeight : 0, actualWidth() - extraWidth,
                          actualHeight() - extraHeight};
  if (backgroundSkin_) {
    backgroundSkin_->setPosition(box.x, box.y);
    backgroundSkin_->setWidth(box.width);
    backgroundSkin_->setHeight(box.height);
  }
  if (content_) content_->setPosition(box.x + paddingLeft(), box.y + paddingTop());
  if (!arrow) return;
  if (horizontalEdge) {
    const double at = std::isnan(arrowOffset_) ? box.width / 2 : arrowOffset_;
    // Centres the arrow on the wanted point but keeps it on the edge: in a box 220 wide, a 20 wide
    // arrow goes to 100 by default and to 0 for an offset of 5. The inner max keeps the clamp
    // range valid when the arrow is wider than the box.
    const double x = std::clamp(at - arrowWidth / 2, 0.0, std::max(0.0, box.width - arrowWidth));
    arrow->setPosition(box.x + x, arrowPosition_ == ArrowPosition::Top ? 0 : box.bottom());
  } else {
    const double at = std::isnan(arrowOffset_) ? box.height / 2 : arrowOffset_;
    const double y = std::clamp(at - arrowHeight / 2, 0.0, std::max(0.0, box.height - arrowHeight));
    arrow->setPosition(arrowPosition_ == ArrowPosition::Left ? 0 : box.right(), box.y + y);
  }
}

}  // namespace platform::controls
