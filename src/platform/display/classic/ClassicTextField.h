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

// The text field of the classic display list, with the full metrics of the
// text engine: the app lays text out with it off the screen (the emoticon
// text) and shows it in the overlay. Width and height set the box; indices
// count UTF-16 units; positions are in the field's space, the 2-pixel gutter
// included. Lines are separated by "\n". Scrolling is by whole lines
// vertically (scrollV from 1) and by pixels horizontally.
class ClassicTextField : public DisplayObject {
 public:
  // How the box follows the text: it keeps its left edge, centre or right edge.
  enum class AutoSize { None, Left, Center, Right };

  static constexpr double kDefaultSize = 100;

  ClassicTextField();

  std::string text() const;
  // The text as it stands, in the default format.
  void setText(std::string_view text);
  // The text and its formats as HTML of the safe subset.
  std::string htmlText() const;
  void setHtmlText(std::string_view html);
  void appendText(std::string_view text);
  // Replaces [begin, end) by text in the default format.
  void replaceText(int begin, int end, std::string_view text);
  int length() const { return content_.length(); }
  const StyledText& content() const { return content_; }

  // Every field set: the format set here over the engine's defaults. New text takes it.
  TextFormat defaultTextFormat() const;
  void setDefaultTextFormat(const TextFormat& format);
  // Sets the fields `format` sets on a range: the whole text with (-1, -1),
  // one character with (begin, -1), else [begin, end).
  void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
  // The fields the whole range agrees on (the same range rules).
  TextFormat getTextFormat(int begin = -1, int end = -1) const;

  // A single-line field never wraps (its line breaks still show).
  bool multiline() const { return multiline_; }
  void setMultiline(bool on);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  AutoSize autoSize() const { return autoSize_; }
  void setAutoSize(AutoSize a);
  bool selectable() const { return selectable_; }
  void setSelectable(bool on) { selectable_ = on; }
  bool background() const { return background_; }
  void setBackground(bool on);
  Color backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(Color rgb);
  bool border() const { return border_; }
  void setBorder(bool on);
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color rgb);

  // Width and height set the box (in the parent's space, so under a scale the
  // box is the asked size divided by it); boxWidth/boxHeight read it in the
  // field's own space, after automatic sizing.
  void setWidth(double w) override;
  void setHeight(double h) override;
  double boxWidth() const;
  double boxHeight() const;

  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  std::optional<LineMetrics> getLineMetrics(int line) const;
  std::optional<Rect> getCharBoundaries(int index) const;
  int getLineIndexOfChar(int index) const;
  // The character under a point of the field as shown (scrolling counted), or -1.
  int getCharIndexAtPoint(double x, double y) const;
  // The first character of a line, its length ("\n" included) and its text; -1 / "" for a bad line.
  int getLineOffset(int line) const;
  int getLineLength(int line) const;
  std::string getLineText(int line) const;

  int scrollV() const;
  void setScrollV(int line);
  int maxScrollV() const;
  // The last line (from 1) that shows whole in the box, at least scrollV.
  int bottomScrollV() const;
  double scrollH() const;
  void setScrollH(double x);
  double maxScrollH() const;

  // The laid-out text; null while no text engine is installed.
  const TextLayout* textLayout() const;

  void render(Painter& painter, const RenderState& state) override;
  std::string visibleText() const override;
  std::string className() const override { return "ClassicTextField"; }

 protected:
  Rect localBounds() const override { return {0, 0, boxWidth(), boxHeight()}; }

 private:
  bool sizesWidth() const { return autoSize_ != AutoSize::None && !wordWrap_; }
  void changed();
  double scrollOffsetY() const;

  StyledText content_;
  TextFormat defaultFormat_;
  bool multiline_ = false;
  bool wordWrap_ = false;
  AutoSize autoSize_ = AutoSize::None;
  bool selectable_ = true;
  bool background_ = false;
  Color backgroundColor_ = 0xFFFFFF;
  bool border_ = false;
  Color borderColor_ = 0x000000;
  double width_ = kDefaultSize;
  double height_ = kDefaultSize;
  int scrollV_ = 1;
  double scrollH_ = 0;
  mutable std::shared_ptr<const TextLayout> layout_;
  TextTexture picture_;
};

}  // namespace platform::display
