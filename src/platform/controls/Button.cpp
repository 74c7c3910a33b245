/*
 * Drives a push and toggle button: touch events become a visual state, and the state picks the
 * pictures and text style that are drawn. Setters store their value and call invalidate(); nothing
 * is arranged until draw(). draw() puts the chosen skin and icon in the child list, styles the
 * label, measures, sets the button's size, stretches the skin and then calls layoutContent(),
 * which relies on that size. onTouch() follows one touch at a time through touchPointId_, where -1
 * means none, and on a good release sends TRIGGERED before a toggle changes its selection.
 */
#include "platform/controls/Button.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/controls/KitDefaults.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/display/Stage.h"

namespace platform::controls {
namespace {
using Slot = Button::Slot;
using State = Button::State;

// The slots a state reads, most specific first.
std::vector<Slot> pictureChain(State state, bool selected) {
  Slot own = Slot::Up;
  Slot ownSelected = Slot::SelectedUp;
  switch (state) {
    case State::Up: break;
    case State::Down: own = Slot::Down, ownSelected = Slot::SelectedDown; break;
    case State::Hover: own = Slot::Hover, ownSelected = Slot::SelectedHover; break;
    case State::Disabled: own = Slot::Disabled, ownSelected = Slot::SelectedDisabled; break;
  }
  // A selected button never falls back to the plain slot of its state. With just Up and Down
  // pictures set, pressing it while selected gives SelectedDown, DefaultSelected, then Up, so the
  // Up picture shows and not the Down one.
  if (selected) return {ownSelected, Slot::DefaultSelected, Slot::Up, Slot::Default};
  return {own, Slot::Up, Slot::Default};
}

void validateIfControl(display::DisplayObject* o) {
  if (auto* c = dynamic_cast<Control*>(o)) c->validate();
}
}  // namespace

Button::Button() {
  // Made at once, so that a button can be measured before it reaches a stage.
  labelRenderer_ = KitDefaults::makeTextRenderer();
  labelRenderer_->setTouchable(false);
  // Hidden until draw() finds a label that is not empty.
  labelRenderer_->setVisible(false);
  addChild(labelRenderer_);
  addEventListener(display::TouchEvent::TOUCH, this, &Button::onTouch);
}

Button::~Button() = default;

void Button::setLabel(std::string label) {
  if (label == label_) return;
  label_ = std::move(label);
  invalidate(INVALIDATION_FLAG_DATA);
}

// Keeps the first size seen, because draw() later stretches a shown skin to the button. If a 40
// wide skin stretched to 200 were measured again, the button could never shrink below 200. A
// picture already known from another slot keeps its first entry.
void Button::rememberNaturalSize(const DisplayObjectPtr& object) {
  if (object && !naturalSizes_.count(object.get())) naturalSizes_[object.get()] = {object->width(), object->height()};
}

Button::Size Button::naturalSize(const display::DisplayObject* object) const {
  if (!object) return {};
  auto it = naturalSizes_.find(object);
  return it != naturalSizes_.end() ? it->second : Size{object->width(), object->height()};
}

void Button::setSkin(Slot slot, DisplayObjectPtr skin) {
  auto& s = skins_[index(slot)];
  if (s == skin) return;
  rememberNaturalSize(skin);
  const DisplayObjectPtr old = std::exchange(s, std::move(skin));
  // A picture no slot holds any more is forgotten, so that a new one at its address is measured afresh.
  if (old && std::find(skins_.begin(), skins_.end(), old) == skins_.end()) naturalSizes_.erase(old.get());
  invalidate(INVALIDATION_FLAG_SKIN);
}

void Button::setIcon(Slot slot, DisplayObjectPtr icon) {
  auto& i = icons_[index(slot)];
  if (i == icon) return;
  i = std::move(icon);
  invalidate(INVALIDATION_FLAG_STYLES);
}

void Button::setLabelProperties(Slot slot, LabelProperties properties) {
  labelProperties_[index(slot)] = std::move(properties);
  invalidate(INVALIDATION_FLAG_STYLES);
}

// Assigning an equal value does nothing. Infinity equals itself, so setting kUnboundedGap twice
// invalidates once.
#define SORVANI_BUTTON_SETTER(name, type, field, flag) \
  void Button::name(type v) {                          \
    if (field == v) return;                            \
    field = v;                                         \
    invalidate(flag);                                  \
  }
SORVANI_BUTTON_SETTER(setGap, double, gap_, INVALIDATION_FLAG_STYLES)
SORVANI_BUTTON_SETTER(setIconPosition, IconPosition, iconPosition_, INVALIDATION_FLAG_STYLES)
SORVANI_BUTTON_SETTER(setIconOffsetX, double, iconOffsetX_, INVALIDATION_FLAG_STYLES)
SORVANI_BUTTON_SETTER(setIconOffsetY, double, iconOffsetY_, INVALIDATION_FLAG_STYLES)
SORVANI_BUTTON_SETTER(setHorizontalAlign, HorizontalAlign, horizontalAlign_, INVALIDATION_FLAG_STYLES)
SORVANI_BUTTON_SETTER(setVerticalAlign, VerticalAlign, verticalAlign_, INVALIDATION_FLAG_STYLES)
SORVANI_BUTTON_SETTER(setWordWrap, bool, wordWrap_, INVALIDATION_FLAG_STYLES)
#undef SORVANI_BUTTON_SETTER

void Button::setLabelWidth(double w) {
  // NaN stands for an unset width and never equals itself, so two unset values need their own test
  // to count as no change.
  if (w == labelWidth_ || (std::isnan(w) && std::isnan(labelWidth_))) return;
  labelWidth_ = w;
  invalidate(INVALIDATION_FLAG_STYLES);
}

// The new value is stored before CHANGE goes out, so listeners read the new selection, and a
// listener that sets the same value again returns at once instead of looping.
void Button::setIsSelected(bool on) {
  if (on == isSelected_) return;
  isSelected_ = on;
  invalidate(INVALIDATION_FLAG_SELECTED);
  dispatchEventWith(display::Event::CHANGE);
}

void Button::setIsEnabled(bool v) {
  // Forgets the followed touch, so that lifting the finger triggers nothing even if the button has
  // been enabled again by then.
  if (!v) touchPointId_ = -1;
  touchState_ = State::Up;
  Control::setIsEnabled(v);
}

display::DisplayObject* Button::hitTest(display::Point local) {
  if (!visible() || !touchable()) return nullptr;
  // Answers with the button itself and never a child, so label, icon and skin take no part in hit
  // testing.
  return touchAreaContains(local) ? this : nullptr;
}

State Button::currentState() const { return isEnabled() ? touchState_ : State::Disabled; }

void Button::setTouchState(State s) {
  if (s == touchState_) return;
  touchState_ = s;
  invalidate(INVALIDATION_FLAG_STATE);
}

bool Button::claimedByAnother(int touchId) const {
  const display::Stage* s = stage();
  const display::DisplayObject* claimant = s ? s->touchClaimant(touchId) : nullptr;
  return claimant && claimant != this;
}

// Asks the whole stage and not just the button's own bounds: a point covered by some other object
// counts as outside, and so does every point while the button is off the stage.
bool Button::isTouchInside(const display::Touch& t) const {
  display::Stage* s = stage();
  if (!s) return false;
  display::DisplayObject* hit = s->hitTestStage(t.globalX, t.globalY);
  return hit && contains(hit);
}

void Button::onTouch(display::Event& event) {
  auto* e = dynamic_cast<display::TouchEvent*>(&event);
  if (!e || !isEnabled()) return;
  // While a touch is followed, every path in this block returns, so a second finger can neither
  // start a press nor end the current one.
  if (touchPointId_ >= 0) {
    const display::Touch* t = nullptr;
    for (const auto& candidate : e->touches())
      if (candidate.id == touchPointId_) t = &candidate;
    if (!t || t->phase == display::TouchPhase::Stationary) return;
    if (claimedByAnother(t->id)) {
      // Another control (a scrolling list) took the touch: the press is over without a trigger.
      touchPointId_ = -1;
      setTouchState(State::Up);
      return;
    }
    const bool inside = isTouchInside(*t);
    if (t->phase == display::TouchPhase::Moved) {
      // Sliding off shows the up state but keeps following the touch, so sliding back presses the
      // button again.
      setTouchState(inside ? State::Down : State::Up);
      return;
    }
    if (t->phase != display::TouchPhase::Ended) return;
    // Cleared before the event is sent, so listeners find the press already finished.
    touchPointId_ = -1;
    setTouchState(State::Up);
    if (!inside) return;
    // Listeners may drop the button; keep it for the toggle step.
    auto keep = sharedFromThis();
    dispatchEventWith(display::Event::TRIGGERED);
    // Enabled is tested again because a TRIGGERED listener may have disabled the button; the
    // selection then stays as it was.
    if (isToggle_ && isEnabled()) toggleOnTrigger();
    return;
  }
  if (const display::Touch* began = e->getTouch(this, display::TouchPhase::Began)) {
    if (claimedByAnother(began->id)) return;
    touchPointId_ = began->id;
    setTouchState(State::Down);
    return;
  }
  if (const display::Touch* hover = e->getTouch(this, display::TouchPhase::Hover))
    setTouchState(isTouchInside(*hover) ? State::Hover : State::Up);
}

void Button::toggleOnTrigger() {
  // Blocks only deselecting by a trigger; setIsSelected(false) called from code does not pass
  // through here.
  if (isSelected_ && toggleGroup_ && toggleGroup_->isSelectionRequired()) return;
  setIsSelected(!isSelected_);
}

Button::DisplayObjectPtr Button::resolvePicture(
    const std::array<DisplayObjectPtr, size_t(Slot::kCount)>& slots) const {
  for (Slot s : pictureChain(currentState(), isSelected_))
    if (slots[index(s)]) return slots[index(s)];
  return nullptr;
}

// Later layers override earlier ones field by field: Default, then DefaultSelected when selected,
// then the state's own slot. Only the front of the picture chain is used, so properties in the Up
// slot do not reach the other states.
Button::LabelProperties Button::resolveLabelProperties() const {
  LabelProperties r = labelProperties_[index(Slot::Default)];
  auto over = [&r](const LabelProperties& p) {
    if (p.textFormat) r.textFormat = p.textFormat;
    if (p.embedFonts) r.embedFonts = p.embedFonts;
  };
  if (isSelected_) over(labelProperties_[index(Slot::DefaultSelected)]);
  over(labelProperties_[index(pictureChain(currentState(), isSelected_).front())]);
  return r;
}

void Button::showSkinAndIcon() {
  auto swap = [this](DisplayObjectPtr& shown, DisplayObjectPtr next, int at) {
    if (shown == next) return;
    // The parent is checked because the picture may have been moved to another container since,
    // and must not be taken out of there.
    if (shown && shown->parent() == this) removeChild(shown.get());
    shown = std::move(next);
    if (!shown) return;
    shown->setTouchable(false);
    addChildAt(shown, at);
  };
  swap(shownSkin_, resolvePicture(skins_), 0);
  // Runs after the skin's swap because the index depends on it: the skin lies at 0 and the icon
  // directly above it, both beneath the label.
  swap(shownIcon_, resolvePicture(icons_), shownSkin_ ? 1 : 0);
}

Button::Size Button::measureLabel(double room) const {
  if (label_.empty()) return {};
  // A set label width is used as it is, whatever the room or the length of the text; only the
  // height is measured.
  if (!std::isnan(labelWidth_)) {
    const auto wrapped = labelRenderer_->measure(labelWidth_);
    return {labelWidth_, wrapped.height};
  }
  const auto s = labelRenderer_->measure(std::max(0.0, room));
  return {s.width, s.height};
}

void Button::draw() {
  showSkinAndIcon();
  const LabelProperties props = resolveLabelProperties();
  if (props.textFormat) labelRenderer_->setTextFormat(*props.textFormat);
  labelRenderer_->setEmbedFonts(props.embedFonts.value_or(false));
  labelRenderer_->setWordWrap(wordWrap_);
  labelRenderer_->setText(label_);
  labelRenderer_->setVisible(!label_.empty());
  // An icon that is itself a control must settle its size before its width and height are read
  // below.
  validateIfControl(shownIcon_.get());

  // Measure what has no explicit size.
  const Size skin = naturalSize(shownSkin_.get());
  const Size icon = shownIcon_ ? Size{shownIcon_->width(), shownIcon_->height()} : Size{};
  const bool both = shownIcon_ && !label_.empty();
  // An unbounded gap counts as 0 here, otherwise the measured size would be infinite. The gap also
  // drops out when icon or label is missing.
  const double gap = both && std::isfinite(gap_) ? gap_ : 0;
  const double padsH = padding().horizontal(), padsV = padding().vertical();
  const double widthLimit = valueOrMeasured(explicitWidth(), maxWidth());
  // Only an icon beside the label takes width from it. With a limit of 200, paddings of 20, an
  // icon of 30 and a gap of 10 the label gets 140; with the icon above or below it gets 180.
  const double labelRoom = widthLimit - padsH - (iconBesideLabel() ? icon.width + gap : 0);
  const Size text = measureLabel(labelRoom);
  Size content;
  if (iconBesideLabel())
    content = {icon.width + gap + text.width, std::max(icon.height, text.height)};
  else
    content = {std::max(icon.width, text.width), icon.height + gap + text.height};
  setSizeInternal(valueOrMeasured(explicitWidth(), std::max(skin.width, content.width + padsH)),
                  valueOrMeasured(explicitHeight(), std::max(skin.height, content.height + padsV)), false);

  if (shownSkin_) {
    shownSkin_->setPosition(0, 0);
    shownSkin_->setWidth(actualWidth());
    shownSkin_->setHeight(actualHeight());
  }
  layoutContent();
}

void Button::layoutContent() {
  const Size icon = shownIcon_ ? Size{shownIcon_->width(), shownIcon_->height()} : Size{};
  const bool hasLabel = !label_.empty();
  const bool both = shownIcon_ && hasLabel;
  const bool unbounded = both && !std::isfinite(gap_);
  const double gap = both && !unbounded ? gap_ : 0;
  const double left = paddingLeft(), top = paddingTop();
  const double innerW = std::max(0.0, actualWidth() - paddingLeft() - paddingRight());
  const double innerH = std::max(0.0, actualHeight() - paddingTop() - paddingBottom());

  Size text;
  if (hasLabel) {
    const double room = innerW - (iconBesideLabel() ? icon.width + gap : 0);
    // Measured again because the room now comes from the actual size, which may differ from the
    // limit draw() measured with.
    text = measureLabel(room);
    labelRenderer_->setWidth(text.width);
    labelRenderer_->setHeight(text.height);
  }

  auto alignX = [&](double w) {
    switch (horizontalAlign_) {
      case HorizontalAlign::Left: return left;
      case HorizontalAlign::Right: return left + innerW - w;
      case HorizontalAlign::Center: break;
    }
    // Content wider than the inner area gives a negative remainder and sticks out equally on both
    // sides: 120 in 100 starts 10 before the left padding edge.
    return left + (innerW - w) / 2;
  };
  auto alignY = [&](double h) {
    switch (verticalAlign_) {
      case VerticalAlign::Top: return top;
      case VerticalAlign::Bottom: return top + innerH - h;
      case VerticalAlign::Middle: break;
    }
    return top + (innerH - h) / 2;
  };

  double iconX = 0, iconY = 0, textX = 0, textY = 0;
  if (iconBesideLabel()) {
    const double blockW = icon.width + gap + text.width;
    // Icon, gap and label are aligned as one block. With left 10, innerW 100, icon 20, gap 5 and
    // text 35, the block is 60 wide and centred at 30: an icon on the left goes to 30 and the text
    // to 55, an icon on the right puts the text at 30 and itself at 70.
    const double blockX = unbounded ? left : alignX(blockW);
    const bool iconFirst = iconPosition_ == IconPosition::Left;
    if (unbounded) {
      // The icon stands against its own edge, the label against the other.
      iconX = iconFirst ? left : left + innerW - icon.width;
      textX = iconFirst ? left + innerW - text.width : left;
    } else {
      iconX = iconFirst ? blockX : blockX + text.width + gap;
      textX = iconFirst ? blockX + icon.width + gap : blockX;
    }
    iconY = alignY(icon.height);
    textY = alignY(text.height);
  } else {
    const double blockH = icon.height + gap + text.height;
    const double blockY = unbounded ? top : alignY(blockH);
    const bool iconFirst = iconPosition_ == IconPosition::Top;
    // With an unbounded gap the vertical alignment has no effect in this branch, since both parts
    // are pinned to the edges; the horizontal one still applies.
    if (unbounded) {
      iconY = iconFirst ? top : top + innerH - icon.height;
      textY = iconFirst ? top + innerH - text.height : top;
    } else {
      iconY = iconFirst ? blockY : blockY + text.height + gap;
      textY = iconFirst ? blockY + icon.height + gap : blockY;
    }
    iconX = alignX(icon.width);
    textX = alignX(text.width);
  }
  // The offsets shift the icon alone: they neither move the label nor count in the measured size.
  if (shownIcon_) shownIcon_->setPosition(iconX + iconOffsetX_, iconY + iconOffsetY_);
  if (hasLabel) labelRenderer_->setPosition(textX, textY);
}

}  // namespace platform::controls
