/*
 * Turns a data item into a row with a skin, an icon, a label and an accessory. draw() works in a
 * fixed order: commitData() reads the item when "data" is invalid, refreshLooks() chooses the
 * children and text style for the current state, and layoutContent() measures and places them. The
 * last two run on every draw, since each depends on the pressed, selected and enabled state.
 */
#include "platform/controls/DefaultListItemRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/KitDefaults.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace platform::controls {
namespace {

// The share of the spare width that goes to the left of the label.
double factorOf(HorizontalAlign a) {
  return a == HorizontalAlign::Center ? 0.5 : a == HorizontalAlign::Right ? 1.0 : 0.0;
}

// Brings a child's measured size up to date before it is read; null and plain display objects pass
// through untouched.
void validateIfControl(display::DisplayObject* o) {
  if (auto* c = dynamic_cast<Control*>(o)) c->validate();
}

}  // namespace

DefaultListItemRenderer::DefaultListItemRenderer() = default;

// Falls back from the exact selected state to Selected, then to the unselected state, then to Up.
// A selected, pressed row with values only for Selected and Up thus gets the one for Selected. The
// result may still be empty, which callers must handle.
template <class T>
const T& DefaultListItemRenderer::lookUp(const PerState<T>& values, State state, bool selected) {
  // `state` is Up, Down or Disabled; selected states sit three slots after Selected.
  const int base = int(state);
  if (selected) {
    if (const T& own = values[int(State::SelectedUp) + base]) return own;
    if (const T& any = values[int(State::Selected)]) return any;
  }
  if (const T& own = values[base]) return own;
  return values[int(State::Up)];
}

DefaultListItemRenderer::State DefaultListItemRenderer::currentState() const {
  const State base = !isEnabled() ? State::Disabled : isPressed() ? State::Down : State::Up;
  if (!isSelected()) return base;
  // Relies on Up, Down and Disabled being 0, 1 and 2, and on their selected counterparts following
  // SelectedUp in the same order.
  return State(int(State::SelectedUp) + int(base));
}

// ---- what the item shows ----

void DefaultListItemRenderer::setLabelField(std::string field) {
  labelField_ = std::move(field);
  invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::setLabelFunction(LabelFunction fn) {
  labelFunction_ = std::move(fn);
  invalidate(INVALIDATION_FLAG_DATA);
}

// The function wins over everything else, even for string items. Objects give their label field,
// or an empty label when it is nullish; numbers and booleans give their text, and other values an
// empty label.
std::string DefaultListItemRenderer::itemToLabel(const runtime::Value& item) const {
  if (labelFunction_) return labelFunction_(item);
  if (item.isString()) return item.asString();
  if (item.isObject()) {
    const runtime::Value v = item.get(labelField_);
    return v.isNullish() ? std::string() : v.toString();
  }
  if (item.isNumber() || item.isBoolean()) return item.toString();
  return {};
}

void DefaultListItemRenderer::setIconField(std::string field) {
  iconField_ = std::move(field);
  invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::setIconSourceField(std::string field) {
  iconSourceField_ = std::move(field);
  invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::setIconFunction(DisplayFunction fn) {
  iconFunction_ = std::move(fn);
  invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::setItemHasIcon(bool on) {
  itemHasIcon_ = on;
  invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::setAccessoryField(std::string field) {
  accessoryField_ = std::move(field);
  invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::setAccessoryFunction(DisplayFunction fn) {
  accessoryFunction_ = std::move(fn);
  invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::setItemHasAccessory(bool on) {
  itemHasAccessory_ = on;
  invalidate(INVALIDATION_FLAG_DATA);
}

std::shared_ptr<display::DisplayObject> DefaultListItemRenderer::itemDisplay(const std::string& field,
                                                                             const DisplayFunction& fn) const {
  if (fn) return fn(data());
  return data().get(field).as<display::DisplayObject>();
}

void DefaultListItemRenderer::commitData() {
  label_ = itemToLabel(data());
  // Cleared first, so a row given a new item without an icon does not keep the icon of the
  // previous one.
  itemIcon_ = nullptr;
  if (itemHasIcon_) {
    itemIcon_ = itemDisplay(iconField_, iconFunction_);
    if (!itemIcon_)
      if (auto texture = data().get(iconSourceField_).as<display::Texture>())
        itemIcon_ = std::make_shared<display::Image>(texture);
  }
  itemAccessory_ = itemHasAccessory_ ? itemDisplay(accessoryField_, accessoryFunction_) : nullptr;
}

// ---- looks ----

void DefaultListItemRenderer::setSkin(State state, std::shared_ptr<display::DisplayObject> skin) {
  // The skin's own size is the least size of the row in that state.
  skinSizes_[int(state)] = skin ? NaturalSize{skin->width(), skin->height()} : NaturalSize{};
  // The size had to be read before this move empties the pointer. It is stored because
  // layoutContent() stretches the skin to the row, after which the skin no longer tells its
  // natural size.
  skins_[int(state)] = std::move(skin);
  invalidate(INVALIDATION_FLAG_SKIN);
}

void DefaultListItemRenderer::setIcon(State state, std::shared_ptr<display::DisplayObject> icon) {
  icons_[int(state)] = std::move(icon);
  invalidate(INVALIDATION_FLAG_SKIN);
}

void DefaultListItemRenderer::setTextFormat(State state, display::TextFormat format) {
  formats_[int(state)] = std::move(format);
  invalidate(INVALIDATION_FLAG_STYLES);
}

void DefaultListItemRenderer::setEmbedFonts(bool on) {
  embedFonts_ = on;
  invalidate(INVALIDATION_FLAG_STYLES);
}

void DefaultListItemRenderer::setWordWrap(bool on) {
  wordWrap_ = on;
  invalidate(INVALIDATION_FLAG_STYLES);
}

void DefaultListItemRenderer::setIsHTML(bool on) {
  isHTML_ = on;
  invalidate(INVALIDATION_FLAG_STYLES);
}

#define SORVANI_LAYOUT_SETTER(name, type, field) \
  void DefaultListItemRenderer::name(type v) {   \
    field = v;                                   \
    invalidate(INVALIDATION_FLAG_LAYOUT);        \
  }
SORVANI_LAYOUT_SETTER(setGap, double, gap_)
SORVANI_LAYOUT_SETTER(setAccessoryGap, double, accessoryGap_)
SORVANI_LAYOUT_SETTER(setIconPosition, IconPosition, iconPosition_)
SORVANI_LAYOUT_SETTER(setHorizontalAlign, HorizontalAlign, horizontalAlign_)
#undef SORVANI_LAYOUT_SETTER

void DefaultListItemRenderer::initialize() {
  // The renderer exists only from here on, hence the null checks in refreshLooks() and
  // layoutContent().
  labelRenderer_ = KitDefaults::makeTextRenderer();
  labelRenderer_->setTouchable(false);
  addChild(labelRenderer_);
}

void DefaultListItemRenderer::swapChild(std::shared_ptr<display::DisplayObject>& slot,
                                        std::shared_ptr<display::DisplayObject> next, int index) {
  if (slot == next) return;
  if (slot && slot->parent() == this) removeChild(slot.get());
  slot = std::move(next);
  // The index is capped after the removal above, which may have shortened the child list.
  if (slot) addChildAt(slot, std::min(index, numChildren()));
}

void DefaultListItemRenderer::refreshLooks() {
  const State base = !isEnabled() ? State::Disabled : isPressed() ? State::Down : State::Up;
  const bool selected = isSelected();
  // States that share one display object give the same pointer here, and swapChild() then leaves
  // the child in place.
  swapChild(currentSkin_, lookUp(skins_, base, selected), 0);
  const int afterSkin = currentSkin_ ? 1 : 0;
  // An icon from the item takes precedence over the state icons. It goes directly above the skin,
  // or to the bottom when there is none.
  swapChild(currentIcon_, itemIcon_ ? itemIcon_ : lookUp(icons_, base, selected), afterSkin);
  swapChild(currentAccessory_, itemAccessory_, numChildren());
  if (!labelRenderer_) return;
  const auto& format = lookUp(formats_, base, selected);
  // Format, flags and text are all set before layoutContent() measures the label, as the
  // measurement depends on them.
  labelRenderer_->setTextFormat(format.value_or(display::TextFormat{}));
  labelRenderer_->setEmbedFonts(embedFonts_);
  labelRenderer_->setIsHTML(isHTML_);
  labelRenderer_->setWordWrap(wordWrap_);
  labelRenderer_->setText(label_);
  labelRenderer_->setVisible(!label_.empty());
}

void DefaultListItemRenderer::draw() {
  if (isInvalid(INVALIDATION_FLAG_DATA)) commitData();
  refreshLooks();
  layoutContent();
}

void DefaultListItemRenderer::layoutContent() {
  const State base = !isEnabled() ? State::Disabled : isPressed() ? State::Down : State::Up;
  display::DisplayObject* icon = currentIcon_.get();
  display::DisplayObject* accessory = currentAccessory_.get();
  validateIfControl(icon);
  validateIfControl(accessory);
  const bool hasLabel = labelRenderer_ && !label_.empty();
  const bool iconBeside = icon && iconPosition_ != IconPosition::Top;
  const double iw = icon ? icon->width() : 0, ih = icon ? icon->height() : 0;
  const double aw = accessory ? accessory->width() : 0, ah = accessory ? accessory->height() : 0;
  // NaN means that the accessory uses the ordinary gap.
  const double accessoryGap = std::isnan(accessoryGap_) ? gap_ : accessoryGap_;
  // An unbounded gap pushes the accessory away; measuring, it counts as the gap.
  const double measuredAccessoryGap = std::isinf(accessoryGap) ? gap_ : accessoryGap;
  // The gap counts only between an icon and a label: a 24 wide icon with a gap of 8 takes 32
  // beside a label and 24 alone.
  const double iconRoom = iconBeside ? iw + (hasLabel ? gap_ : 0) : 0;
  const double accessoryRoom = accessory ? aw + measuredAccessoryGap : 0;

  double labelMax = std::numeric_limits<double>::infinity();
  if (!std::isnan(explicitWidth()))
    labelMax = std::max(0.0, explicitWidth() - paddingLeft() - paddingRight() - iconRoom - accessoryRoom);
  const auto natural = hasLabel ? labelRenderer_->measure(labelMax) : TextFieldTextRenderer::Size{};

  // A Top icon stacks on the label, so the wider of the two counts here and their heights add up
  // below.
  const double contentWidth = iconBeside ? iconRoom + natural.width : std::max(iw, natural.width);
  const double contentHeight = iconBeside ? std::max({ih, natural.height, ah})
                                          : std::max(ih + (icon && hasLabel ? gap_ : 0) + natural.height, ah);
  // Repeats the fallback order of lookUp(), but as an index, because skinSizes_ is kept by state.
  // The two must stay in step, or the row takes its least size from a skin it does not show.
  int slot = int(base);
  if (isSelected()) {
    if (skins_[int(State::SelectedUp) + slot])
      slot += int(State::SelectedUp);
    else if (skins_[int(State::Selected)])
      slot = int(State::Selected);
  }
  if (!skins_[slot]) slot = int(State::Up);
  const NaturalSize skinSize = skinSizes_[slot];
  setSizeInternal(
      valueOrMeasured(explicitWidth(),
                      std::max(paddingLeft() + contentWidth + accessoryRoom + paddingRight(), skinSize.width)),
      valueOrMeasured(explicitHeight(), std::max(paddingTop() + contentHeight + paddingBottom(), skinSize.height)),
      false);
  // Read back rather than reused, since the limits may have changed the size asked for above.
  const double w = actualWidth(), h = actualHeight();

  if (currentSkin_) {
    currentSkin_->setPosition(0, 0);
    currentSkin_->setWidth(w);
    currentSkin_->setHeight(h);
  }
  const double middle = paddingTop() + (h - paddingTop() - paddingBottom()) / 2;
  // These two edges close in as the accessory and the icon take their room; the label gets what
  // lies between them.
  double left = paddingLeft(), right = w - paddingRight();
  if (accessory) right -= aw + measuredAccessoryGap;
  if (icon) {
    if (iconPosition_ == IconPosition::Left) {
      icon->setPosition(left, middle - ih / 2);
      left += iconRoom;
    } else if (iconPosition_ == IconPosition::Right) {
      icon->setPosition(right - iw, middle - ih / 2);
      right -= iconRoom;
    } else {
      icon->setPosition(left + (right - left - iw) / 2, paddingTop());
    }
  }
  // Without a label this stays at the left edge of the free room, so the accessory follows a left
  // icon directly after its gap.
  double labelRight = left;
  if (hasLabel) {
    const double room = std::max(0.0, right - left);
    // The first measure holds unless the row came out narrower than the text wants.
    const auto fitted = natural.width <= room ? natural : labelRenderer_->measure(room);
    const double boxWidth = std::min(fitted.width, room);
    labelRenderer_->setWidth(boxWidth);
    labelRenderer_->setHeight(fitted.height);
    // In a room of 200, a label 80 wide moves right by 0, 60 or 120 for left, centre or right
    // alignment.
    const double x = left + (room - boxWidth) * factorOf(horizontalAlign_);
    // Centred on the row unless a Top icon is present; then it starts one gap below that icon.
    const double y = iconBeside || !icon ? middle - fitted.height / 2 : paddingTop() + ih + gap_;
    labelRenderer_->setPosition(x, y);
    labelRenderer_->setVisible(true);
    labelRight = x + boxWidth;
  }
  if (accessory) {
    // An infinite gap sets the accessory against the right padding: at 250 for a row of 300, a
    // padding of 10 and a width of 40. A finite gap is counted from the end of the label, not from
    // the row's edge.
    const double x = std::isinf(accessoryGap) ? w - paddingRight() - aw : labelRight + accessoryGap;
    accessory->setPosition(x, middle - ah / 2);
  }
}

}  // namespace platform::controls
