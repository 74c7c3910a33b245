#include "platform/display/TextEngine.h"

#include <algorithm>
#include <cmath>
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

}  // namespace

std::shared_ptr<Texture> TextLayout::toTexture(const Rect& area, double scale) const {
  if (area.width <= 0 || area.height <= 0 || !(scale > 0)) return nullptr;
  scale = std::min({scale, kMaxTextureSide / area.width, kMaxTextureSide / area.height});
  Bitmap bitmap(int(std::ceil(area.width * scale)), int(std::ceil(area.height * scale)));
  render(bitmap, scale, {area.x, area.y});
  return Texture::fromBitmap(std::move(bitmap), scale);
}

std::shared_ptr<const TextLayout> TextEngine::layout(const StyledText& text, const LayoutOptions& options) {
  if (wraps(options)) return layoutText(text, options);
  if (const auto shown = shownPart(text, options)) return layoutText(*shown, options);
  return layoutText(text, options);
}

std::shared_ptr<const TextLayout> TextEngine::layoutPlain(std::string_view utf8, const TextFormat& format,
                                                          const LayoutOptions& options) {
  return layout(HtmlText::plain(utf8, format), options);
}

TextEngine* TextEngine::instance() { return installed(); }
void TextEngine::setInstance(TextEngine* engine) { installed() = engine; }

}  // namespace platform::display
