#pragma once

#include <string>

#include "platform/controls/Label.h"

namespace app {

// A one-line label that cuts its text with "..." to fit the width set on it;
// list rows use it for titles. The full text is kept, so a later width or a
// later text is fitted again from it, and the natural width is measured anew
// for every text (a reused row shows texts of any length).
class MyLabel : public platform::controls::Label {
 public:
  static constexpr const char* kEllipsis = "...";

  MyLabel() = default;

  // Plain text; fitted at once to the target width when one is set.
  void setText(std::string text);
  // The text as given, before any cutting.
  const std::string& fullText() const { return fullText_; }
  void setTextFormat(platform::display::TextFormat format);

  // Makes `w` the target width: a wider text is cut and takes the width of
  // its cut text (the "..." may reach past `w`); a text that fits gets `w` as
  // its width. A text that holds "..." itself is never cut.
  void setWidth(double w) override;

  int targetWidth() const { return targetWidth_; }
  // The one-line width of the full text, as last measured; 0 for an empty text.
  int naturalWidth() const { return naturalWidth_; }

  std::string className() const override { return "MyLabel"; }

 private:
  void fit();
  double measure(const std::string& text);

  std::string fullText_;
  int targetWidth_ = 0;
  bool hasTarget_ = false;
  int naturalWidth_ = 0;
};

}  // namespace app
