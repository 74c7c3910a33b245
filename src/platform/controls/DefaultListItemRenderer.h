#pragma once

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/TextFormat.h"
#include "platform/controls/LayoutAlign.h"
#include "platform/controls/ListItemRenderer.h"
#include "platform/controls/Padded.h"
#include "platform/controls/TextFieldTextRenderer.h"

namespace platform::controls {

// The kit's ready-made row: a skin per state behind an optional icon, a label
// and an optional accessory, laid out in a line inside paddings. The label
// comes from the item (labelFunction, else the item's labelField, else the
// item itself when it is text); icon and accessory from the item's fields or
// functions, else from the row's own state icons.
//
// States are a button's: up, down (pressed), disabled, each also selected.
// A value set for Selected applies to every selected state that has none of
// its own; a state without a value of its own shows the up value (a selected
// state first falls back to its unselected state). The row's natural size is
// what its content needs, and at least the current skin's own size.
class DefaultListItemRenderer : public ListItemRenderer, public Padded {
 public:
  enum class State { Up, Down, Disabled, Selected, SelectedUp, SelectedDown, SelectedDisabled };
  enum class IconPosition { Left, Right, Top };
  using LabelFunction = std::function<std::string(const runtime::Value& item)>;
  using DisplayFunction = std::function<std::shared_ptr<display::DisplayObject>(const runtime::Value& item)>;

  static constexpr double kUnboundedGap = std::numeric_limits<double>::infinity();

  DefaultListItemRenderer();

  // What the row shows of its item.
  const std::string& labelField() const { return labelField_; }
  void setLabelField(std::string field);
  void setLabelFunction(LabelFunction fn);
  std::string itemToLabel(const runtime::Value& item) const;
  const std::string& label() const { return label_; }
  // The item's own icon: a display object under iconField (or from
  // iconFunction), or a texture under iconSourceField shown as a picture.
  void setIconField(std::string field);
  void setIconSourceField(std::string field);
  void setIconFunction(DisplayFunction fn);
  bool itemHasIcon() const { return itemHasIcon_; }
  void setItemHasIcon(bool on);
  void setAccessoryField(std::string field);
  void setAccessoryFunction(DisplayFunction fn);
  bool itemHasAccessory() const { return itemHasAccessory_; }
  void setItemHasAccessory(bool on);

  // Looks per state.
  void setSkin(State state, std::shared_ptr<display::DisplayObject> skin);
  void setDefaultSkin(std::shared_ptr<display::DisplayObject> skin) { setSkin(State::Up, std::move(skin)); }
  void setDownSkin(std::shared_ptr<display::DisplayObject> skin) { setSkin(State::Down, std::move(skin)); }
  void setDefaultSelectedSkin(std::shared_ptr<display::DisplayObject> skin) {
    setSkin(State::Selected, std::move(skin));
  }
  // Icons of the row itself, shown when the item brings none.
  void setIcon(State state, std::shared_ptr<display::DisplayObject> icon);
  void setDefaultIcon(std::shared_ptr<display::DisplayObject> icon) { setIcon(State::Up, std::move(icon)); }
  void setDefaultSelectedIcon(std::shared_ptr<display::DisplayObject> icon) {
    setIcon(State::Selected, std::move(icon));
  }
  void setTextFormat(State state, display::TextFormat format);
  bool embedFonts() const { return embedFonts_; }
  void setEmbedFonts(bool on);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  bool isHTML() const { return isHTML_; }
  void setIsHTML(bool on);

  // Layout; the paddings come from Padded.
  // Between icon and label.
  double gap() const { return gap_; }
  void setGap(double v);
  // Between label and accessory; NaN takes the gap, kUnboundedGap pushes the
  // accessory to the far edge.
  double accessoryGap() const { return accessoryGap_; }
  void setAccessoryGap(double v);
  IconPosition iconPosition() const { return iconPosition_; }
  void setIconPosition(IconPosition p);
  HorizontalAlign horizontalAlign() const { return horizontalAlign_; }
  void setHorizontalAlign(HorizontalAlign a);

  // What shows now.
  State currentState() const;
  display::DisplayObject* currentSkin() const { return currentSkin_.get(); }
  display::DisplayObject* currentIcon() const { return currentIcon_.get(); }
  display::DisplayObject* currentAccessory() const { return currentAccessory_.get(); }
  // The label's text renderer; null before the row first arrives on a stage.
  const std::shared_ptr<TextFieldTextRenderer>& labelRenderer() const { return labelRenderer_; }

  std::string visibleText() const override { return label_; }
  std::string className() const override { return "DefaultListItemRenderer"; }

 protected:
  void initialize() override;
  void draw() override;
  // Takes label, icon and accessory from data().
  void commitData() override;

 private:
  void paddingChanged() override { invalidate(INVALIDATION_FLAG_LAYOUT); }

  template <class T>
  using PerState = std::array<T, 7>;
  template <class T>
  static const T& lookUp(const PerState<T>& values, State state, bool selected);
  struct NaturalSize {
    double width = 0;
    double height = 0;
  };

  std::shared_ptr<display::DisplayObject> itemDisplay(const std::string& field, const DisplayFunction& fn) const;
  void swapChild(std::shared_ptr<display::DisplayObject>& slot, std::shared_ptr<display::DisplayObject> next,
                 int index);
  void refreshLooks();
  void layoutContent();

  std::string labelField_ = "label";
  LabelFunction labelFunction_;
  std::string iconField_ = "icon";
  std::string iconSourceField_ = "iconSource";
  DisplayFunction iconFunction_;
  bool itemHasIcon_ = true;
  std::string accessoryField_ = "accessory";
  DisplayFunction accessoryFunction_;
  bool itemHasAccessory_ = true;

  PerState<std::shared_ptr<display::DisplayObject>> skins_{};
  PerState<NaturalSize> skinSizes_{};
  PerState<std::shared_ptr<display::DisplayObject>> icons_{};
  PerState<std::optional<display::TextFormat>> formats_{};
  bool embedFonts_ = false;
  bool wordWrap_ = false;
  bool isHTML_ = false;

  double gap_ = 0;
  double accessoryGap_ = std::numeric_limits<double>::quiet_NaN();
  IconPosition iconPosition_ = IconPosition::Left;
  HorizontalAlign horizontalAlign_ = HorizontalAlign::Left;

  std::string label_;
  std::shared_ptr<display::DisplayObject> itemIcon_;
  std::shared_ptr<display::DisplayObject> itemAccessory_;
  std::shared_ptr<display::DisplayObject> currentSkin_;
  std::shared_ptr<display::DisplayObject> currentIcon_;
  std::shared_ptr<display::DisplayObject> currentAccessory_;
  std::shared_ptr<TextFieldTextRenderer> labelRenderer_;
};

}  // namespace platform::controls
