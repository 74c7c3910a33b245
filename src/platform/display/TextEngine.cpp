#include "platform/display/TextEngine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "platform/display/HtmlText.h"

namespace platform::display {
namespace {
TextEngine*& installed() {
  static TextEngine* engine = nullptr;
  return engine;
}
// The largest picture side a text is drawn into, as GPU textures were limited;
// a larger text is drawn at a lower scale instead.
constexpr double kMaxTextureSide = TextEngine::kMaxTextureSide;
constexpr char16_t kEllipsis[] = u"\u2026";

bool wraps(const LayoutOptions& o) { return o.wordWrap && o.multiline && !o.autoWidth; }

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// The smallest font in the text decides how many characters can share a line.
double smallestSize(const StyledText& text, const LayoutOptions& o) {
  if (text.spans().empty()) return std::max(1.0, *o.emptyFormat.over(TextFormat::defaults()).size);
  double size = *text.spans().front().format.size;
  for (const TextSpan& s : text.spans()) size = std::min(size, *s.format.size);
  return std::max(1.0, size);
}

// A piece of the source kept as it is, optionally followed by "…" in the format of its last character.
struct Piece {
  int begin = 0;
  int end = 0;
  bool ellipsis = false;
};

// The part of an unwrapped text its box can show, or nothing when all of it fits.
std::optional<StyledText> shownPart(const StyledText& text, const LayoutOptions& options) {
  const double size = smallestSize(text, options);
  const double boxWidth = options.autoWidth ? kMaxTextureSide : std::clamp(options.width, 0.0, kMaxTextureSide);
  const int maxUnits = int(std::ceil(boxWidth / (size * TextEngine::kNarrowestAdvance))) + TextEngine::kSpareUnits;
  const int maxLines = int(std::ceil(kMaxTextureSide / size)) + 1;

  const std::u16string& units = text.text();
  const int n = int(units.size());
  std::vector<Piece> pieces;
  bool cut = false;
  int lines = 0;
  for (int start = 0; start < n || (start == n && lines == 0); ++lines) {
    if (lines == maxLines) {
      // The last line kept ends the text: its "\n" would start one line more.
      Piece& last = pieces.back();
      if (last.end > last.begin && units[std::size_t(last.end - 1)] == StyledText::kParagraphSeparator) --last.end;
      cut = true;
      break;
    }
    int end = start;
    while (end < n && units[end] != StyledText::kParagraphSeparator) ++end;
    const int next = end < n ? end + 1 : n;  // past the "\n"
    if (end - start > maxUnits) {
      int keep = start + maxUnits;
      if (isHighSurrogate(units[keep - 1])) --keep;  // never half a pair
      pieces.push_back({start, keep, true});
      if (next > end) pieces.push_back({end, next, false});
      cut = true;
    } else {
      pieces.push_back({start, next, false});
    }
    if (next == n) break;
    start = next;
  }
  if (!cut) return std::nullopt;

  // One walk over the spans: the pieces come in text order.
  StyledText out;
  const auto& spans = text.spans();
  std::size_t s = 0;
  for (const Piece& p : pieces) {
    for (int at = p.begin; at < p.end;) {
      while (s < spans.size() && spans[s].end <= at) ++s;
      if (s == spans.size()) break;
      const int upTo = std::min(p.end, spans[s].end);
      out.append(std::u16string_view(units).substr(std::size_t(at), std::size_t(upTo - at)), spans[s].format);
      at = upTo;
    }
    if (p.ellipsis && p.end > p.begin) {
      const TextFormat* last = text.formatAt(p.end - 1);
      out.append(kEllipsis, last ? *last : options.emptyFormat.over(TextFormat::defaults()));
    }
  }
  return out;
}

void mix(std::size_t& h, std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }

template <typename T>
void mix(std::size_t& h, const std::optional<T>& v) {
  mix(h, v ? std::hash<T>{}(*v) + 1 : 0);
}

// A hash of what the equality of kept layouts compares; a collision only costs that comparison.
std::size_t hashOf(const StyledText& text, const LayoutOptions& o) {
  std::size_t h = std::hash<std::u16string>{}(text.text());
  for (const TextSpan& s : text.spans()) {
    mix(h, std::size_t(s.end));
    mix(h, s.format.font);
    mix(h, s.format.size);
    mix(h, s.format.color);
    mix(h, std::size_t(s.format.bold.value_or(false)) | std::size_t(s.format.italic.value_or(false)) << 1 |
               std::size_t(s.format.underline.value_or(false)) << 2);
  }
  mix(h, std::hash<double>{}(o.width));
  mix(h, std::size_t(o.wordWrap) | std::size_t(o.multiline) << 1 | std::size_t(o.autoWidth) << 2);
  mix(h, o.emptyFormat.font);
  mix(h, o.emptyFormat.size);
  mix(h, o.align ? std::size_t(*o.align) + 1 : 0);
  return h;
}

}  // namespace

std::shared_ptr<Texture> TextLayout::toTexture(const Rect& area, double scale) const {
  if (area.width <= 0 || area.height <= 0 || !(scale > 0)) return nullptr;
  scale = std::min({scale, kMaxTextureSide / area.width, kMaxTextureSide / area.height});
  Bitmap bitmap(int(std::ceil(area.width * scale)), int(std::ceil(area.height * scale)));
  render(bitmap, scale, {area.x, area.y});
  return Texture::fromBitmap(std::move(bitmap), scale);
}

std::shared_ptr<const TextLayout> TextEngine::layout(const StyledText& text, const LayoutOptions& options) {
  const std::size_t hash = hashOf(text, options);
  const auto [from, to] = keptIndex_.equal_range(hash);
  for (auto at = from; at != to; ++at) {
    const KeptList::iterator it = at->second;
    if (it->text == text && it->options == options) {
      kept_.splice(kept_.begin(), kept_, it);
      return it->layout;
    }
  }
  ++layoutsMade_;
  std::shared_ptr<const TextLayout> made;
  if (wraps(options)) {
    made = layoutText(text, options);
  } else if (const auto shown = shownPart(text, options)) {
    made = layoutText(*shown, options);
  } else {
    made = layoutText(text, options);
  }
  keep({text, options, hash, made});
  return made;
}

void TextEngine::keep(Kept kept) {
  if (keptLimit_ == 0 || !kept.layout) return;
  keptUnits_ += kept.text.text().size();
  kept_.push_front(std::move(kept));
  keptIndex_.emplace(kept_.front().hash, kept_.begin());
  while (!kept_.empty() && (kept_.size() > keptLimit_ || (keptUnits_ > kKeptUnits && kept_.size() > 1)))
    forget(std::prev(kept_.end()));
}

void TextEngine::forget(KeptList::iterator it) {
  const auto [from, to] = keptIndex_.equal_range(it->hash);
  for (auto at = from; at != to; ++at)
    if (at->second == it) {
      keptIndex_.erase(at);
      break;
    }
  keptUnits_ -= it->text.text().size();
  kept_.erase(it);
}

void TextEngine::fontsChanged() {
  kept_.clear();
  keptIndex_.clear();
  keptUnits_ = 0;
}

void TextEngine::setKeptLayouts(std::size_t layouts) {
  keptLimit_ = layouts;
  while (kept_.size() > keptLimit_) forget(std::prev(kept_.end()));
}

void TextEngine::setDefaultFamily(std::string family) {
  if (family == defaultFamily_) return;
  defaultFamily_ = std::move(family);
  // Formats that name no family are laid out in another font now.
  fontsChanged();
}

std::shared_ptr<const TextLayout> TextEngine::layoutPlain(std::string_view utf8, const TextFormat& format,
                                                          const LayoutOptions& options) {
  return layout(HtmlText::plain(utf8, format), options);
}

TextEngine* TextEngine::instance() { return installed(); }
void TextEngine::setInstance(TextEngine* engine) { installed() = engine; }

}  // namespace platform::display
