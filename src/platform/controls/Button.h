#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/Control.h"
#include "platform/controls/Padded.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/display/Touch.h"

namespace platform::controls {

class ToggleGroup;

// A button with a label, an icon and a skin per state; with isToggle it is
// also the toggle button (tab buttons, radio and check boxes build on it), so
// one exact class carries both and the theme's button style names act on both.
//
// Pictures per state: a state without a picture of its own shows the up
// picture (the default one when there is no up picture either); a selected
// state takes its own picture, else the default selected one, else the up one.
// Label properties merge the same way, over the default label properties.
//
// "triggered" is sent when a touch that began on the button ends inside it,
// unless another control claimed the touch meanwhile (a list that started to
// scroll); a toggle then flips isSelected and sends "change".
class Button : public Control, public Padded {
 public:
  enum class State { Up, Down, Hover, Disabled };
  // Where pictures and label properties are kept; Default and DefaultSelected
  // are the fallbacks of the unselected and the selected states.
  enum class Slot {
    Default,
    Up,
    Down,
    Hover,
    Disabled,
    DefaultSelected,
    SelectedUp,
    SelectedDown,
    SelectedHover,
    SelectedDisabled,
    kCount
  };
  enum class IconPosition { Left, Right, Top, Bottom };
  enum class HorizontalAlign { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  // What the label's text renderer shows in a state; unset fields fall back.
  struct LabelProperties {
    std::optional<display::TextFormat> textFormat;
    std::optional<bool> embedFonts;
  };

  using DisplayObjectPtr = std::shared_ptr<display::DisplayObject>;
  static constexpr double kUnboundedGap = std::numeric_limits<double>::infinity();

  Button();
  ~Button() override;

  const std::string& label() const { return label_; }
  void setLabel(std::string label);

  // Skins, stretched over the whole button.
  void setSkin(Slot slot, DisplayObjectPtr skin);
  const DisplayObjectPtr& skin(Slot slot) const { return skins_[index(slot)]; }
  void setDefaultSkin(DisplayObjectPtr s) { setSkin(Slot::Default, std::move(s)); }
  void setUpSkin(DisplayObjectPtr s) { setSkin(Slot::Up, std::move(s)); }
  void setDownSkin(DisplayObjectPtr s) { setSkin(Slot::Down, std::move(s)); }
  void setHoverSkin(DisplayObjectPtr s) { setSkin(Slot::Hover, std::move(s)); }
  void setDisabledSkin(DisplayObjectPtr s) { setSkin(Slot::Disabled, std::move(s)); }
  void setDefaultSelectedSkin(DisplayObjectPtr s) { setSkin(Slot::DefaultSelected, std::move(s)); }
  void setSelectedUpSkin(DisplayObjectPtr s) { setSkin(Slot::SelectedUp, std::move(s)); }
  void setSelectedDownSkin(DisplayObjectPtr s) { setSkin(Slot::SelectedDown, std::move(s)); }
  void setSelectedHoverSkin(DisplayObjectPtr s) { setSkin(Slot::SelectedHover, std::move(s)); }
  void setSelectedDisabledSkin(DisplayObjectPtr s) { setSkin(Slot::SelectedDisabled, std::move(s)); }

  // Icons, placed beside the label by iconPosition.
  void setIcon(Slot slot, DisplayObjectPtr icon);
  const DisplayObjectPtr& icon(Slot slot) const { return icons_[index(slot)]; }
  const DisplayObjectPtr& defaultIcon() const { return icon(Slot::Default); }
  void setDefaultIcon(DisplayObjectPtr i) { setIcon(Slot::Default, std::move(i)); }
  void setUpIcon(DisplayObjectPtr i) { setIcon(Slot::Up, std::move(i)); }
  void setDownIcon(DisplayObjectPtr i) { setIcon(Slot::Down, std::move(i)); }
  void setHoverIcon(DisplayObjectPtr i) { setIcon(Slot::Hover, std::move(i)); }
  void setDisabledIcon(DisplayObjectPtr i) { setIcon(Slot::Disabled, std::move(i)); }
  void setDefaultSelectedIcon(DisplayObjectPtr i) { setIcon(Slot::DefaultSelected, std::move(i)); }
  void setSelectedUpIcon(DisplayObjectPtr i) { setIcon(Slot::SelectedUp, std::move(i)); }
  void setSelectedDownIcon(DisplayObjectPtr i) { setIcon(Slot::SelectedDown, std::move(i)); }
  void setSelectedHoverIcon(DisplayObjectPtr i) { setIcon(Slot::SelectedHover, std::move(i)); }
  void setSelectedDisabledIcon(DisplayObjectPtr i) { setIcon(Slot::SelectedDisabled, std::move(i)); }

  void setLabelProperties(Slot slot, LabelProperties properties);
  const LabelProperties& labelProperties(Slot slot) const { return labelProperties_[index(slot)]; }
  void setDefaultLabelProperties(LabelProperties p) { setLabelProperties(Slot::Default, std::move(p)); }

  // Layout; the paddings come from Padded.
  // Between icon and label; kUnboundedGap pushes them to opposite edges.
  double gap() const { return gap_; }
  void setGap(double v);
  IconPosition iconPosition() const { return iconPosition_; }
  void setIconPosition(IconPosition p);
  double iconOffsetX() const { return iconOffsetX_; }
  double iconOffsetY() const { return iconOffsetY_; }
  void setIconOffsetX(double v);
  void setIconOffsetY(double v);
  HorizontalAlign horizontalAlign() const { return horizontalAlign_; }
  void setHorizontalAlign(HorizontalAlign a);
  VerticalAlign verticalAlign() const { return verticalAlign_; }
  void setVerticalAlign(VerticalAlign a);
  // The width of the label's text box; unset (NaN): as wide as the text, up to the room there is.
  double labelWidth() const { return labelWidth_; }
  void setLabelWidth(double w);
  // Whether a label too long for its box wraps onto further lines.
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);

  // Toggle behaviour.
  bool isToggle() const { return isToggle_; }
  void setIsToggle(bool on) { isToggle_ = on; }
  bool isSelected() const { return isSelected_; }
  // Sends "change" when the selection changes, also when set by code.
  void setIsSelected(bool on);
  // The group this toggle belongs to (set by the group); null when none.
  ToggleGroup* toggleGroup() const { return toggleGroup_; }

  State currentState() const;
  // The picture, icon and label properties the button shows now.
  display::DisplayObject* currentSkin() const { return shownSkin_.get(); }
  display::DisplayObject* currentIcon() const { return shownIcon_.get(); }
  TextFieldTextRenderer* labelTextRenderer() const { return labelRenderer_.get(); }

  void setIsEnabled(bool v) override;
  // The whole touch area takes touches, also where no skin or icon is drawn.
  display::DisplayObject* hitTest(display::Point local) override;
  std::string visibleText() const override { return label_; }
  std::string className() const override { return "Button"; }

 protected:
  void draw() override;

  // What a trigger does to the selection of a toggle: flips it, except that a
  // selected member of a group that requires a selection stays selected.
  virtual void toggleOnTrigger();
  // Places the label and icon in the button's actual size.
  virtual void layoutContent();

  // Resolution of the per-state slots for the current state.
  DisplayObjectPtr resolvePicture(const std::array<DisplayObjectPtr, size_t(Slot::kCount)>& slots) const;
  LabelProperties resolveLabelProperties() const;

 private:
  void paddingChanged() override { invalidate(INVALIDATION_FLAG_STYLES); }

  friend class ToggleGroup;
  static constexpr size_t index(Slot s) { return size_t(s); }
  struct Size {
    double width = 0;
    double height = 0;
  };

  void onTouch(display::Event& e);
  void setTouchState(State s);
  bool isTouchInside(const display::Touch& t) const;
  bool claimedByAnother(int touchId) const;
  void rememberNaturalSize(const DisplayObjectPtr& object);
  Size naturalSize(const display::DisplayObject* object) const;
  void showSkinAndIcon();
  Size measureLabel(double room) const;
  bool iconBesideLabel() const { return iconPosition_ == IconPosition::Left || iconPosition_ == IconPosition::Right; }

  std::string label_;
  std::array<DisplayObjectPtr, size_t(Slot::kCount)> skins_;
  std::array<DisplayObjectPtr, size_t(Slot::kCount)> icons_;
  std::array<LabelProperties, size_t(Slot::kCount)> labelProperties_;
  // Skins and icons are stretched or moved; their size when first given is what the button measures with.
  std::map<const display::DisplayObject*, Size> naturalSizes_;
  DisplayObjectPtr shownSkin_;
  DisplayObjectPtr shownIcon_;
  std::shared_ptr<TextFieldTextRenderer> labelRenderer_;

  double gap_ = 0;
  IconPosition iconPosition_ = IconPosition::Left;
  double iconOffsetX_ = 0, iconOffsetY_ = 0;
  HorizontalAlign horizontalAlign_ = HorizontalAlign::Center;
  VerticalAlign verticalAlign_ = VerticalAlign::Middle;
  double labelWidth_ = kUnset;
  bool wordWrap_ = false;

  bool isToggle_ = false;
  bool isSelected_ = false;
  ToggleGroup* toggleGroup_ = nullptr;
  State touchState_ = State::Up;
  int touchPointId_ = -1;
};

}  // namespace platform::controls
