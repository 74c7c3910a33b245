#pragma once

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform::controls {

namespace display = platform::display;

// The base of every control of the kit: a sprite that initialises itself once,
// on its first arrival on a stage, and draws itself when validated. Changing a
// property invalidates a flag; the validation queue validates every invalid
// control before the next frame (parents first), or at once with validate().
//
// Size: a control has an explicit size (set from outside, NaN while unset) and
// an actual size, which is the explicit one or what draw() measured; width and
// height report the actual size, and setting them sets the explicit one (they
// never scale the control). The touch area extends to minTouchWidth x
// minTouchHeight around the centre when the control is smaller.
//
// Styling: a theme (Theme.h) styles each control once, when it is first added
// to a container under the stage it watches, before initialize() runs.
class Control : public display::Sprite {
 public:
  static constexpr const char* INVALIDATION_FLAG_ALL = "all";
  static constexpr const char* INVALIDATION_FLAG_DATA = "data";
  static constexpr const char* INVALIDATION_FLAG_SIZE = "size";
  static constexpr const char* INVALIDATION_FLAG_SELECTED = "selected";
  static constexpr const char* INVALIDATION_FLAG_STATE = "state";
  static constexpr const char* INVALIDATION_FLAG_STYLES = "styles";
  static constexpr const char* INVALIDATION_FLAG_LAYOUT = "layout";
  static constexpr const char* INVALIDATION_FLAG_SCROLL = "scroll";
  static constexpr const char* INVALIDATION_FLAG_SKIN = "skin";
  static constexpr const char* INVALIDATION_FLAG_TEXT_RENDERER = "textRenderer";

  static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

  Control();
  ~Control() override;

  bool isInitialized() const { return initialized_; }
  // Whether the theme has styled this control (it styles each control once).
  bool isStyled() const { return styled_; }
  void markStyled() { styled_ = true; }

  // Validation.
  void invalidate(const std::string& flag = INVALIDATION_FLAG_ALL);
  bool isInvalid(const std::string& flag = {}) const;  // empty: any flag
  // Draws now if anything is invalid (and the control has been initialised).
  void validate();
  bool isValidating() const { return validating_; }
  // Validation order: a parent is validated before its children.
  int depth() const { return depth_; }

  // Size.
  double explicitWidth() const { return explicitWidth_; }
  double explicitHeight() const { return explicitHeight_; }
  double actualWidth() const { return actualWidth_; }
  double actualHeight() const { return actualHeight_; }
  double width() const override;
  double height() const override;
  void setWidth(double w) override;
  void setHeight(double h) override;
  void setSize(double w, double h);
  double minWidth() const { return minWidth_; }
  double minHeight() const { return minHeight_; }
  double maxWidth() const { return maxWidth_; }
  double maxHeight() const { return maxHeight_; }
  void setMinWidth(double v);
  void setMinHeight(double v);
  void setMaxWidth(double v);
  void setMaxHeight(double v);
  double minTouchWidth() const { return minTouchWidth_; }
  double minTouchHeight() const { return minTouchHeight_; }
  void setMinTouchWidth(double v) { minTouchWidth_ = v; }
  void setMinTouchHeight(double v) { minTouchHeight_ = v; }

  bool isEnabled() const { return isEnabled_; }
  virtual void setIsEnabled(bool v);

  // Style names: the theme picks initializers by them. They may be set before
  // the control is added; a change after styling has no effect on the theme.
  const std::string& styleName() const { return styleName_; }
  void setStyleName(std::string name) { styleName_ = std::move(name); }
  const std::vector<std::string>& styleNameList() const { return styleNameList_; }
  void addStyleName(const std::string& name);
  void removeStyleName(const std::string& name);
  bool hasStyleName(const std::string& name) const;  // in styleName or the list

  display::Rect getBounds(const display::DisplayObject* targetSpace) const override;
  display::DisplayObject* hitTest(display::Point local) override;
  void dispose() override;

  std::string className() const override { return "Control"; }

 protected:
  // Once, on the first arrival on a stage, after the theme has styled the control.
  virtual void initialize() {}
  // Lays out and draws what the invalid flags say; isInvalid() answers inside.
  virtual void draw() {}

  // Sets the actual size (clamped to min and max), invalidates "size" and sends
  // "resize" when it changed. Returns whether it changed.
  bool setSizeInternal(double w, double h, bool canInvalidate = true);
  // Whether a local point lies in the touch area: the control's rectangle,
  // grown around its centre to the minimum touch size.
  bool touchAreaContains(display::Point local) const;
  // Explicit values win over measured ones: a helper for draw().
  double valueOrMeasured(double explicitValue, double measured) const {
    return std::isnan(explicitValue) ? measured : explicitValue;
  }

 private:
  friend class ValidationQueue;
  void onAddedToStage(display::Event& e);
  void onRemovedFromStage(display::Event& e);
  int computeDepth() const;

  bool initialized_ = false;
  bool styled_ = false;
  bool validating_ = false;
  bool queued_ = false;
  int depth_ = 0;
  std::set<std::string> invalid_;
  double explicitWidth_ = kUnset;
  double explicitHeight_ = kUnset;
  double actualWidth_ = 0;
  double actualHeight_ = 0;
  double minWidth_ = 0;
  double minHeight_ = 0;
  double maxWidth_ = std::numeric_limits<double>::infinity();
  double maxHeight_ = std::numeric_limits<double>::infinity();
  double minTouchWidth_ = 0;
  double minTouchHeight_ = 0;
  bool isEnabled_ = true;
  std::string styleName_;
  std::vector<std::string> styleNameList_;
};

}  // namespace platform::controls
