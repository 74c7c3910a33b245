/*
 * Works out how much room a text needs by laying out the field's own content and format in the
 * text engine, first without a limit and then wrapped if that proves too wide.
 */
#include "platform/controls/TextFieldTextRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/HtmlText.h"
#include "platform/display/TextEngine.h"

namespace platform::controls {

TextFieldTextRenderer::TextFieldTextRenderer() : display::TextField(0, 0) {}

TextFieldTextRenderer::Size TextFieldTextRenderer::measure(double maxWidth) const {
  display::TextEngine* engine = display::TextEngine::instance();
  if (!engine) return {};
  const display::StyledText styled =
      isHTML() ? display::HtmlText::parse(text(), format()) : display::HtmlText::plain(text(), format());
  display::LayoutOptions o;
  o.emptyFormat = format();
  o.align = hAlign();
  o.autoWidth = true;
  const auto natural = engine->layout(styled, o);
  const double gutters = 2 * display::LayoutOptions::kGutter;
  // The natural width already includes the gutters; the text height does not.
  Size size{natural->width(), natural->textHeight() + gutters};
  if (size.width <= maxWidth || std::isinf(maxWidth)) return size;
  if (!wordWrap()) return {maxWidth, size.height};
  o.autoWidth = false;
  o.wordWrap = true;
  // Never narrower than the two gutters, so a tiny or negative maxWidth still gives a usable
  // layout width.
  o.width = std::max(maxWidth, gutters);
  const auto wrapped = engine->layout(styled, o);
  return {maxWidth, wrapped->textHeight() + gutters};
}

}  // namespace platform::controls
