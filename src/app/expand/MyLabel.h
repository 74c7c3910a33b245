#pragma once

#include <functional>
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

  // Makes `w` the target width: a wider text is cut so that its head and the
  // "..." together fit `w`, and takes the width of its cut text; a text that
  // fits gets `w` as its width. A text that holds "..." itself is never cut.
  void setWidth(double w) override;

  // `text` itself when `fits(text)`, else its longest head (cut between
  // characters) that fits with "..." appended, and the "...". `fits` must grow
  // stricter with the length; only heads of about twice the answer are tried,
  // so a huge text costs no more than a short one.
  static std::string cutToFit(const std::string& text, const std::function<bool(const std::string&)>& fits);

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
