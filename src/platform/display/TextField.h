#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/TextFormat.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/StyledText.h"
#include "platform/display/TextEngine.h"
#include "platform/display/TextTexture.h"

namespace platform::display {

// A text on the GPU display: plain or HTML (the safe subset) in a box. Setting
// width or height sets the box, not the scale. The text is laid out by the one
// text engine and drawn into a texture once, at the device scale; the texture
// is kept until the text, format, box or scale changes.
class TextField : public DisplayObject {
 public:
  // Which sides of the box follow the text.
  enum class AutoSize { None, Horizontal, Vertical, Both };
  enum class VerticalAlign { Top, Center, Bottom };

  TextField(double width, double height, std::string text = {}, TextFormat format = {});

  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool isHTML() const { return isHTML_; }
  void setIsHTML(bool on);
  const TextFormat& format() const { return format_; }
  void setFormat(TextFormat format);

  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  AutoSize autoSize() const { return autoSize_; }
  void setAutoSize(AutoSize a);
  // When set, replaces the alignment of every paragraph.
  const std::optional<TextAlign>& hAlign() const { return hAlign_; }
  void setHAlign(std::optional<TextAlign> a);
  // Where the text block stands in a taller box.
  VerticalAlign vAlign() const { return vAlign_; }
  void setVAlign(VerticalAlign a);

  void setWidth(double w) override;
  void setHeight(double h) override;
  // The box in the field's own space, after automatic sizing.
  double boxWidth() const;
  double boxHeight() const;

  // Where the text's lines lie in the field's own space.
  Rect textBounds() const;
  // The laid-out text, for measuring; null while no text engine is installed.
  const TextLayout* textLayout() const;

  void render(Painter& painter, const RenderState& state) override;
  std::string visibleText() const override;
  std::string className() const override { return "TextField"; }

 protected:
  Rect localBounds() const override { return {0, 0, boxWidth(), boxHeight()}; }

 private:
  void changed();
  double blockOffsetY() const;

  std::string text_;
  TextFormat format_;
  bool isHTML_ = false;
  bool wordWrap_ = false;
  AutoSize autoSize_ = AutoSize::None;
  std::optional<TextAlign> hAlign_;
  VerticalAlign vAlign_ = VerticalAlign::Top;
  double width_;
  double height_;
  mutable std::shared_ptr<const TextLayout> layout_;
  TextTexture picture_;
};

}  // namespace platform::display
