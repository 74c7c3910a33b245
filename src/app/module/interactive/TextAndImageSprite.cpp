#include "app/module/interactive/TextAndImageSprite.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "app/core/Data.h"
#include "app/expand/ChatEipItem.h"
#include "app/themes/MyAssetManager.h"
#include "app/themes/ResoucesManager.h"
#include "app/utils/MyStringUtils.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"

namespace app {
namespace display = platform::display;
namespace controls = platform::controls;

namespace {

double viewportWidth() { return Data::getInstance().screenData.viewPort().width; }

std::string childName(int remaining) { return "Child" + std::to_string(remaining); }

// A layout pass lays out at most about this many bytes of text before it leaves
// the rest to the next frame (an ordinary pass of two screens stays well below it).
constexpr std::size_t kBytesPerStep = 8000;
// An emoticon code or an entity is never this long: a cut closer to its opening stays out of it.
constexpr std::size_t kLongestCode = 16;

// Where a long run is cut, within (from, from + limit]: after a sentence end or
// a space in its second half when there is one, else at a character boundary,
// and never inside an emoticon code ("[...]") or an entity ("&...;").
std::size_t cutPoint(const std::string& s, std::size_t from, std::size_t limit) {
  // Every search stays inside the piece's own bytes: a run without any stop must not be
  // searched back to its start for each of its pieces.
  const std::size_t end = from + limit;
  const std::size_t least = from + limit / 2;
  const std::string_view secondHalf(s.data() + least, end - least);
  std::size_t best = std::string::npos;
  for (std::string_view stop : {"。", "！", "？", "；", ". ", "! ", "? ", " "}) {
    if (const std::size_t at = secondHalf.rfind(stop); at != std::string_view::npos) {
      best = least + at + stop.size();
      break;
    }
  }
  if (best == std::string::npos) {
    best = end;
    while (best > from + 1 && (static_cast<unsigned char>(s[best]) & 0xC0) == 0x80) --best;
  }
  for (auto [open, close] : {std::pair{'[', ']'}, std::pair{'&', ';'}}) {
    const std::size_t lo = std::max(from + 1, best > kLongestCode ? best - kLongestCode : std::size_t(0));
    if (lo >= best) continue;
    const std::size_t near = std::string_view(s.data() + lo, best - lo).rfind(open);
    if (near == std::string_view::npos) continue;
    const std::size_t at = lo + near;
    if (std::string_view(s.data() + at, best - at).find(close) == std::string_view::npos) best = at;
  }
  return best;
}

// Cuts a text line longer than the piece limit into several; tags and picture lines stay whole.
void cutLongRuns(std::deque<std::string>& lines) {
  std::deque<std::string> out;
  for (auto& line : lines) {
    if (line.size() <= TextAndImageSprite::kMaxPieceBytes || line.find("img") != std::string::npos) {
      out.push_back(std::move(line));
      continue;
    }
    // The tag that opens the line stays with its first piece (an odd tag longer
    // than half a piece may be cut, which only garbles that tag's own text).
    std::size_t from = 0;
    if (!line.empty() && line[0] == '<')
      if (const std::size_t gt = line.find('>'); gt != std::string::npos && gt < TextAndImageSprite::kMaxPieceBytes / 2)
        from = gt + 1;
    std::size_t start = 0;
    while (line.size() - start > TextAndImageSprite::kMaxPieceBytes) {
      const std::size_t base = std::max(start, from);
      const std::size_t limit = TextAndImageSprite::kMaxPieceBytes - (base - start);
      const std::size_t cut = cutPoint(line, base, limit);
      out.push_back(line.substr(start, cut - start));
      start = cut;
    }
    out.push_back(line.substr(start));
  }
  lines.swap(out);
}

}  // namespace

std::optional<std::string> TextAndImageSprite::sourceOf(std::string_view line) {
  const auto isNameChar = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':';
  };
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  for (std::size_t at = line.find("src"); at != std::string_view::npos; at = line.find("src", at + 1)) {
    // "src" as an attribute of its own, not the end of "data-src" or a word of the text.
    if (at > 0 && isNameChar(line[at - 1])) continue;
    std::size_t i = at + 3;
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i >= line.size() || line[i] != '=') continue;
    ++i;
    while (i < line.size() && isBlank(line[i])) ++i;
    std::string value;
    if (i < line.size() && line[i] == '\'') {
      const std::size_t close = line.find('\'', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      value = std::string(line.substr(i + 1, close - i - 1));
    } else {
      std::size_t end = i;
      while (end < line.size() && !isBlank(line[end]) && line[end] != '>') ++end;
      value = std::string(line.substr(i, end - i));
      if (!value.empty() && value.back() == '/' && (end >= line.size() || line[end] == '>')) value.pop_back();
    }
    // Markup writes "&" in an address as "&amp;".
    for (std::size_t amp = value.find("&amp;"); amp != std::string::npos; amp = value.find("&amp;", amp + 1))
      value.erase(amp + 1, 4);
    return MyStringUtils::getInstance().trim(value);
  }
  return std::nullopt;
}

TextAndImageSprite::TextAndImageSprite(std::string content, std::string fontName)
    : content_(std::move(content)), fontName_(std::move(fontName)) {}

TextAndImageSprite::~TextAndImageSprite() = default;

void TextAndImageSprite::initialize() {
  listenToScroller();
  initArray();
  initContent();
}

void TextAndImageSprite::setContent(std::string content) {
  content_ = std::move(content);
  removeChildren();
  spriteArr_.clear();
  laidOutHeight_ = 0;
  isHasLoad_ = false;
  inFlight_ = false;
  stepPending_ = false;
  fetches_.end();
  initArray();
}

void TextAndImageSprite::initArray() {
  // Every tag starts a line of its own and a self-closing tag ends its line.
  const auto& strings = MyStringUtils::getInstance();
  std::string markup = strings.replaceAll(strings.replaceAll(content_, "/>", "/>\n"), "<", "\n<");
  std::replace(markup.begin(), markup.end(), '"', '\'');
  const auto lines = strings.split(markup, "\n");
  queue_.assign(lines.begin(), lines.end());
  cutLongRuns(queue_);
  built_ = true;
  spriteArr_.clear();
  shownBegin_ = shownEnd_ = 0;
}

void TextAndImageSprite::clear() {
  queue_.clear();
  spriteArr_.clear();
  shownBegin_ = shownEnd_ = 0;
  removeChildren();
  inFlight_ = false;
  stepPending_ = false;
  fetches_.end();
}

void TextAndImageSprite::listenToScroller() {
  std::shared_ptr<controls::Scroller> scroller = scroller_.lock();
  if (!scroller) {
    const display::DisplayObject* third = parent() && parent()->parent() ? parent()->parent()->parent() : nullptr;
    if (auto* asScroller = dynamic_cast<const controls::Scroller*>(third))
      scroller = std::static_pointer_cast<controls::Scroller>(const_cast<controls::Scroller*>(asScroller)->sharedFromThis());
  }
  auto old = listened_.lock();
  if (old == scroller) return;
  if (old) old->removeEventListener(display::Event::SCROLL, this, &TextAndImageSprite::onScroll);
  listened_ = scroller;
  if (scroller) scroller->addEventListener(display::Event::SCROLL, this, &TextAndImageSprite::onScroll);
}

void TextAndImageSprite::onScroll(display::Event&) { updateWindow(); }

bool TextAndImageSprite::inBand(const display::DisplayObject& piece, const Host& h) const {
  const int bottom = int(h.t + piece.y() + piece.height());
  return bottom >= h.s - kBandHeights * h.H && bottom <= h.s + kBandHeights * h.H;
}

void TextAndImageSprite::updateWindow() {
  const auto h = host();
  if (!h) return;
  // The pieces are stacked, so their bottoms grow with their index and the band is one run of them.
  const double lower = h->s - kBandHeights * h->H;
  const double upper = h->s + kBandHeights * h->H;
  const auto bottom = [&](const std::shared_ptr<display::DisplayObject>& p) {
    return int(h->t + p->y() + p->height());
  };
  const auto first = std::partition_point(spriteArr_.begin(), spriteArr_.end(),
                                          [&](const auto& p) { return bottom(p) < lower; });
  const auto last = std::partition_point(first, spriteArr_.end(), [&](const auto& p) { return bottom(p) <= upper; });
  const std::size_t begin = std::size_t(first - spriteArr_.begin());
  const std::size_t end = std::size_t(last - spriteArr_.begin());
  for (std::size_t i = shownBegin_; i < shownEnd_ && i < spriteArr_.size(); ++i) {
    if (i >= begin && i < end) continue;
    const auto& piece = spriteArr_[i];
    piece->setVisible(false);
    if (piece->parent() == this) removeChild(piece.get());
  }
  for (std::size_t i = begin; i < end; ++i) {
    const auto& piece = spriteArr_[i];
    piece->setVisible(true);
    if (piece->parent() != this) addChild(piece);
  }
  shownBegin_ = begin;
  shownEnd_ = end;
}

void TextAndImageSprite::scheduleStep() {
  if (stepPending_) return;
  auto* juggler = display::Juggler::current();
  if (!juggler) return;
  stepPending_ = true;
  juggler->delayCall(platform::base::guard(fetches_,
                                           [this] {
                                             stepPending_ = false;
                                             initContent();
                                           }),
                     0);
}

std::optional<TextAndImageSprite::Host> TextAndImageSprite::host() const {
  std::shared_ptr<controls::Scroller> scroller = scroller_.lock();
  if (!scroller) {
    const display::DisplayObject* third = parent() && parent()->parent() ? parent()->parent()->parent() : nullptr;
    auto* asScroller = dynamic_cast<const controls::Scroller*>(third);
    if (!asScroller) return std::nullopt;
    scroller = std::static_pointer_cast<controls::Scroller>(const_cast<controls::Scroller*>(asScroller)->sharedFromThis());
  }
  // The top in the content: the offsets of everything between this body and the content layer.
  double t = 0;
  const display::DisplayObject* at = this;
  while (at && at->parent() && at->parent() != scroller.get()) {
    t += at->y();
    at = at->parent();
  }
  if (!at || at->parent() != scroller.get()) return std::nullopt;
  return Host{std::floor(scroller->verticalScrollPosition()), scroller->height(), t};
}

bool TextAndImageSprite::pastLimit(const std::optional<Host>& h) const {
  return h && laidOutHeight_ > h->s + kBandHeights * h->H;
}

void TextAndImageSprite::refresh() {
  if (pastLimit(host())) return;
  if (refreshHandler) refreshHandler();
}

void TextAndImageSprite::windowTest(const std::shared_ptr<display::DisplayObject>& piece) {
  const auto h = host();
  if (!h) return;
  spriteArr_.push_back(piece);
  const bool shown = inBand(*piece, *h);
  piece->setVisible(shown);
  if (!shown) {
    removeChild(piece.get());
    return;
  }
  const std::size_t index = spriteArr_.size() - 1;
  if (shownBegin_ == shownEnd_) shownBegin_ = index;
  shownEnd_ = index + 1;
}

void TextAndImageSprite::initContent() {
  listenToScroller();
  // With a display, a pass does a bounded amount and the next frame goes on.
  const bool stepped = display::Juggler::current() != nullptr;
  std::size_t laidBytes = 0;
  while (true) {
    if (pastLimit(host())) return;
    if (inFlight_) return;
    if (stepped && laidBytes >= kBytesPerStep && built_ && !queue_.empty() && !isHasLoad_) {
      scheduleStep();
      return;
    }
    if (!built_ || queue_.empty() || isHasLoad_) {
      refresh();
      return;
    }
    const std::string line = queue_.front();
    queue_.pop_front();
    const int remaining = int(queue_.size());

    const bool mentionsImg = line.find("img") != std::string::npos;
    const std::optional<std::string> source =
        mentionsImg && line.find("src") != std::string::npos ? sourceOf(line) : std::nullopt;
    if (source) {
      const std::string& address = *source;
      MyAssetManager* loader = ResoucesManager::getInstance().assets();
      if (auto cached = loader ? loader->getLoadedTexture(ResoucesManager::getBriefName(address)) : nullptr) {
        if (!placePicture(cached, remaining)) return;
        continue;
      }
      // Never fetched (the loader ignores such an address), so nothing would resume the pass.
      if (address.find('.') == std::string::npos) continue;
      fetch(address, remaining);
      return;
    }
    const std::string text = mentionsImg ? std::string() : MyStringUtils::getInstance().trim(line);
    if (getChildByName(childName(remaining))) {
      isHasLoad_ = true;
      return;
    }
    if (text.empty()) {
      refresh();
      continue;
    }
    laidBytes += text.size();
    ChatEipItem item(text, fontName_);
    auto label = item.getDisplayLabel();
    label->setPosition(0, laidOutHeight_);
    addChild(label);
    label->validate();
    label->setX((viewportWidth() - label->width()) / 2);
    const int h = int(label->height());
    laidOutHeight_ += h == 0 ? kEmptyLabelHeight : h;
    windowTest(label);
    refresh();
  }
}

void TextAndImageSprite::fetch(const std::string& address, int remaining) {
  inFlight_ = true;
  // The loader answers once, but a cached answer also calls its continuation:
  // whichever comes first settles the request.
  auto settled = std::make_shared<bool>(false);
  auto first = [settled] { return !std::exchange(*settled, true); };
  ResoucesManager::getInstance().setData(
      platform::base::guard(fetches_,
                            [this, first, remaining](const std::shared_ptr<display::Texture>& texture) {
                              if (!first()) return;
                              inFlight_ = false;
                              if (placePicture(texture, remaining)) initContent();
                            }),
      address, true,
      platform::base::guard(fetches_, [this, first] {
        if (!first()) return;
        inFlight_ = false;  // a picture that fails leaves no trace
        initContent();
      }));
}

bool TextAndImageSprite::placePicture(const std::shared_ptr<display::Texture>& texture, int remaining) {
  inFlight_ = false;
  if (getChildByName(childName(remaining))) {
    isHasLoad_ = true;
    return false;
  }
  auto picture = std::make_shared<display::Image>(texture);
  picture->setName(childName(remaining));
  const double room = viewportWidth() - kSideRoom;
  if (picture->width() > room) {
    const double factor = room / picture->width();
    picture->setScale(factor);
  }
  picture->setPosition((viewportWidth() - picture->width()) / 2, laidOutHeight_ + kPictureGap);
  addChild(picture);
  laidOutHeight_ += int(picture->height() + kPictureGap);
  windowTest(picture);
  refresh();
  return true;
}

}  // namespace app
