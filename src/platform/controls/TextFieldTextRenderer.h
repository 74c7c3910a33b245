#pragma once

#include <limits>
#include <string>

#include "platform/display/TextField.h"

namespace platform::controls {

namespace display = platform::display;

// The kit's text renderer: a classic text field laid out by the text engine
// and drawn into a texture. Controls that show text (labels, button labels,
// row labels) make theirs through KitDefaults::textRendererFactory and size it
// themselves; measure() tells them how big the text wants to be.
class TextFieldTextRenderer : public display::TextField {
 public:
  TextFieldTextRenderer();

  const display::TextFormat& textFormat() const { return format(); }
  void setTextFormat(display::TextFormat format) { setFormat(std::move(format)); }
  // Whether the text uses the packaged (embedded) font. The engine renders
  // every registered family alike, so this only records the theme's choice
  // for the controls and the dump that read it.
  bool embedFonts() const { return embedFonts_; }
  void setEmbedFonts(bool on) { embedFonts_ = on; }

  struct Size {
    double width = 0;
    double height = 0;
  };
  // The box the text needs: its natural width (gutters included) when it may
  // grow freely, or wrapped at maxWidth when word wrap is on. Empty text still
  // has the height of one line of its format. Zero without a text engine.
  Size measure(double maxWidth = std::numeric_limits<double>::infinity()) const;

  std::string className() const override { return "TextFieldTextRenderer"; }

 private:
  bool embedFonts_ = false;
};

}  // namespace platform::controls
