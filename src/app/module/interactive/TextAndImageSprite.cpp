#include "app/module/interactive/TextAndImageSprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/core/Data.h"
#include "app/expand/ChatEipItem.h"
#include "app/themes/MyAssetManager.h"
#include "app/themes/ResoucesManager.h"
#include "app/utils/MyStringUtils.h"
#include "platform/display/Image.h"

namespace app {
namespace display = platform::display;
namespace controls = platform::controls;

namespace {

double viewportWidth() { return Data::getInstance().screenData.viewPort().width; }

std::string childName(int remaining) { return "Child" + std::to_string(remaining); }

}  // namespace

TextAndImageSprite::TextAndImageSprite(std::string content, std::string fontName)
    : content_(std::move(content)), fontName_(std::move(fontName)) {}

TextAndImageSprite::~TextAndImageSprite() = default;

void TextAndImageSprite::initialize() {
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
  built_ = true;
  spriteArr_.clear();
}

void TextAndImageSprite::clear() {
  queue_.clear();
  spriteArr_.clear();
  removeChildren();
  inFlight_ = false;
  fetches_.end();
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
  const int bottom = int(h->t + piece->y() + piece->height());
  const bool inBand = bottom >= h->s - kBandHeights * h->H && bottom <= h->s + kBandHeights * h->H;
  piece->setVisible(inBand);
  if (!inBand) removeChild(piece.get());
}

void TextAndImageSprite::initContent() {
  while (true) {
    if (pastLimit(host())) return;
    if (inFlight_) return;
    if (!built_ || queue_.empty() || isHasLoad_) {
      refresh();
      return;
    }
    const std::string line = queue_.front();
    queue_.pop_front();
    const int remaining = int(queue_.size());

    const bool mentionsImg = line.find("img") != std::string::npos;
    const std::size_t q1 = line.find('\'');
    const std::size_t q2 = q1 == std::string::npos ? q1 : line.find('\'', q1 + 1);
    if (mentionsImg && line.find("src") != std::string::npos && q2 != std::string::npos) {
      std::string address = line.substr(q1 + 1, q2 - q1 - 1);
      if (const auto gt = address.find('>'); gt != std::string::npos) address.erase(gt, 1);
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
