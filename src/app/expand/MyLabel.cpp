#include "app/expand/MyLabel.h"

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
  // The longest head of the text that fits; widths grow with the length, so a halving search finds it.
  const std::vector<std::size_t> ends = codePointEnds(fullText_);
  int lo = 0, hi = static_cast<int>(ends.size()) - 1;  // heads of lo..hi code points; the whole text is too wide
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (measure(fullText_.substr(0, ends[mid - 1])) <= target)
      lo = mid;
    else
      hi = mid - 1;
  }
  const std::string head = lo > 0 ? fullText_.substr(0, ends[lo - 1]) : std::string();
  Label::setWidth(kUnset);
  Label::setText(head + kEllipsis);
}

}  // namespace app
