#include "app/expand/MyLabel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {
namespace {

// Byte offsets where each UTF-8 code point of `text` ends, so a cut never splits a character.
std::vector<std::size_t> codePointEnds(const std::string& text) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto next = i + 1;
    if (next == text.size() || (static_cast<unsigned char>(text[next]) & 0xC0) != 0x80) ends.push_back(next);
  }
  return ends;
}

}  // namespace

void MyLabel::setText(std::string text) {
  fullText_ = std::move(text);
  Label::setText(fullText_);
  naturalWidth_ = fullText_.empty() ? 0 : static_cast<int>(measure(fullText_));
  if (hasTarget_) fit();
}

void MyLabel::setTextFormat(platform::display::TextFormat format) {
  Label::setTextFormat(std::move(format));
  // A new format changes how wide the text is.
  if (!fullText_.empty()) naturalWidth_ = static_cast<int>(measure(fullText_));
  if (hasTarget_) fit();
}

void MyLabel::setWidth(double w) {
  if (std::isnan(w)) {
    // No target any more: the whole text at its own width.
    hasTarget_ = false;
    targetWidth_ = 0;
    Label::setText(fullText_);
    Label::setWidth(kUnset);
    return;
  }
  targetWidth_ = static_cast<int>(w);
  hasTarget_ = true;
  fit();
}

double MyLabel::measure(const std::string& text) {
  Label::setText(text);
  return Label::naturalWidth();
}

void MyLabel::fit() {
  const double target = targetWidth_;
  if (naturalWidth_ <= targetWidth_ || fullText_.find(kEllipsis) != std::string::npos) {
    Label::setText(fullText_);
    if (naturalWidth_ <= targetWidth_) {
      Label::setWidth(target);
    } else {
      Label::setWidth(kUnset);
    }
    return;
  }
  // Measured as drawn, "..." included, so the cut text never reaches past the target.
  const std::string cut =
      cutToFit(fullText_, [&](const std::string& candidate) { return measure(candidate) <= target; });
  Label::setWidth(kUnset);
  Label::setText(cut);
}

std::string MyLabel::cutToFit(const std::string& text, const std::function<bool(const std::string&)>& fits) {
  // A title's worth of characters is tried first, so a text of ordinary length is laid out once.
  constexpr std::size_t kFirstTry = 64;
  const std::vector<std::size_t> ends = codePointEnds(text);
  if (ends.empty()) return text;
  // Doubles a head until it no longer fits: the whole text is laid out only when no shorter head fails.
  std::size_t tooLong = std::min(kFirstTry, ends.size());
  for (;;) {
    if (!fits(text.substr(0, ends[tooLong - 1]))) break;
    if (tooLong == ends.size()) return text;
    tooLong = std::min(tooLong * 2, ends.size());
  }
  // Heads of lo..hi code points; a head of `tooLong` does not fit even without the dots.
  std::size_t lo = 0, hi = tooLong - 1;
  while (lo < hi) {
    const std::size_t mid = (lo + hi + 1) / 2;
    if (fits(text.substr(0, ends[mid - 1]) + kEllipsis))
      lo = mid;
    else
      hi = mid - 1;
  }
  return (lo > 0 ? text.substr(0, ends[lo - 1]) : std::string()) + kEllipsis;
}

}  // namespace app
