#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/Padded.h"
#include "platform/controls/TextFieldTextRenderer.h"

namespace platform::controls {

// The bar at the top of a screen: a background, a row of items at the left
// and at the right (buttons, pictures, any display object) and a title centred
// on the bar, kept clear of the items. 77 high unless set or taller content.
class Header : public Control, public Padded {
 public:
  using DisplayObjectPtr = std::shared_ptr<display::DisplayObject>;
  static constexpr double kDefaultHeight = 77;

  Header();

  const std::string& title() const { return title_; }
  void setTitle(std::string title);
  const display::TextFormat& titleTextFormat() const { return titleFormat_; }
  void setTitleTextFormat(display::TextFormat format);
  bool titleEmbedFonts() const { return titleEmbedFonts_; }
  void setTitleEmbedFonts(bool on);
  TextFieldTextRenderer* titleTextRenderer() const { return titleRenderer_.get(); }

  // Items replace the previous ones, which leave the header (they are not disposed).
  const std::vector<DisplayObjectPtr>& leftItems() const { return leftItems_; }
  void setLeftItems(std::vector<DisplayObjectPtr> items);
  const std::vector<DisplayObjectPtr>& rightItems() const { return rightItems_; }
  void setRightItems(std::vector<DisplayObjectPtr> items);

  // Stretched over the whole header, below everything else.
  const DisplayObjectPtr& backgroundSkin() const { return backgroundSkin_; }
  void setBackgroundSkin(DisplayObjectPtr skin);

  // Between neighbouring items, and between the items and the title.
  double gap() const { return gap_; }
  void setGap(double v);
  double titleGap() const { return titleGap_; }
  void setTitleGap(double v);

  std::string visibleText() const override { return title_; }
  std::string className() const override { return "Header"; }

 protected:
  void draw() override;

 private:
  void paddingChanged() override { invalidate(INVALIDATION_FLAG_STYLES); }

  void replaceItems(std::vector<DisplayObjectPtr>& mine, std::vector<DisplayObjectPtr> next);
  // Lays items out from x to the right; returns the x past the last one.
  double placeItems(const std::vector<DisplayObjectPtr>& items, double x, double innerTop, double innerHeight) const;
  double itemsWidth(const std::vector<DisplayObjectPtr>& items) const;

  std::string title_;
  display::TextFormat titleFormat_;
  bool titleEmbedFonts_ = false;
  std::shared_ptr<TextFieldTextRenderer> titleRenderer_;
  std::vector<DisplayObjectPtr> leftItems_;
  std::vector<DisplayObjectPtr> rightItems_;
  DisplayObjectPtr backgroundSkin_;
  double backgroundWidth_ = 0;
  double backgroundHeight_ = 0;
  double gap_ = 0;
  double titleGap_ = 0;
};

}  // namespace platform::controls
