/*
 * Keeps a text field and a picture registry in step, so that a picture's registered index is that
 * of its placeholder character. append and replace change the text first, then hand their pictures
 * to insertBatch, which calls insertSprite for one after the other. User edits arrive through
 * onTextChange, which works out the index changes from caret and length. Drawing is left to the
 * sprite renderer. exportXML and sendContent use positions that leave the placeholders out, and
 * importXML feeds such positions back through append.
 */
#include "app/expand/richtext/RichTextField.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "platform/base/Utf16.h"
#include "platform/display/HtmlText.h"
#include "platform/display/classic/BitmapData.h"
#include "platform/display/classic/BitmapImage.h"
#include "platform/runtime/Diagnostics.h"

namespace app {
namespace display = platform::display;
using platform::runtime::Utf16;

namespace {

constexpr double kDefaultViewSize = 100;

std::u16string withoutPlaceholders(std::u16string_view units) {
  std::u16string out;
  out.reserve(units.size());
  for (char16_t c : units)
    if (c != RichTextField::kPlaceholder) out += c;
  return out;
}

std::string withoutPlaceholders(std::string_view utf8) {
  return Utf16::fromUtf16(withoutPlaceholders(Utf16::toUtf16(utf8)));
}

std::string sourceText(const SpriteDescription::Source& source) {
  if (const auto* name = std::get_if<std::string>(&source)) return *name;
  if (const auto* kind = std::get_if<SpriteClass>(&source)) return kind->name;
  const auto& object = std::get<std::shared_ptr<display::DisplayObject>>(source);
  return object ? object->className() : "null";
}

// The picture drawn once into a bitmap, which then stands in for it.
std::shared_ptr<display::DisplayObject> cachedCopy(display::DisplayObject& picture) {
  const int w = int(std::ceil(picture.width())), h = int(std::ceil(picture.height()));
  // A bitmap needs at least one pixel each way, so a picture without area is returned as it is.
  if (w <= 0 || h <= 0) return picture.sharedFromThis();
  auto pixels = std::make_shared<display::BitmapData>(w, h, true, 0x00FFFFFF);
  display::Matrix m;
  m.a = picture.scaleX();
  m.d = picture.scaleY();
  pixels->draw(picture, m);
  return std::make_shared<display::BitmapImage>(pixels, true);
}

// The emoticon code of a picture kind named "face" + n, or "" for any other kind.
std::string codeOf(const std::string& className) {
  std::string digits = className;
  for (auto at = digits.find("face"); at != std::string::npos; at = digits.find("face")) digits.erase(at, 4);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return {};
  const int n = std::stoi(digits);
  return std::string("/:") + (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

RichTextField::RichTextField()
    : textRenderer_(std::make_shared<TextRenderer>()), spriteRenderer_(std::make_unique<SpriteRenderer>(*this)) {
  addChild(textRenderer_);
  addChild(spriteRenderer_->container());
  setSize(kDefaultViewSize, kDefaultViewSize);
  setType(DYNAMIC);
  formatCalculator_.setAutoSize(display::ClassicTextField::AutoSize::Left);
  formatCalculator_.setText(kPlaceholderUtf8);
  // The user cannot type a placeholder: only pictures make them.
  textRenderer_->setRestrict(std::string("^") + std::string(kPlaceholderUtf8));
  textRenderer_->addEventListener(display::Event::SCROLL, this, &RichTextField::onTextScroll);
  textRenderer_->addEventListener(display::Event::CHANGE, this, &RichTextField::onTextChange);
}

RichTextField::~RichTextField() { spriteRenderer_->clear(); }

void RichTextField::setType(std::string_view type) { textRenderer_->setType(type); }

void RichTextField::setSize(double width, double height) {
  if (width == viewWidth_ && height == viewHeight_) return;
  viewWidth_ = width;
  viewHeight_ = height;
  textRenderer_->setWidth(width);
  textRenderer_->setHeight(height);
  setClipRect(display::Rect{0, 0, width, height});
  spriteRenderer_->render();
}

bool RichTextField::isSpriteAt(int index) const {
  if (index < 0 || index >= textRenderer_->length()) return false;
  return textRenderer_->content().text()[std::size_t(index)] == kPlaceholder;
}

void RichTextField::clear() {
  spriteRenderer_->clear();
  textRenderer_->clear();
}

void RichTextField::setDefaultTextFormat(const display::TextFormat& format) {
  textRenderer_->setDefaultTextFormat(format);
  if (format.color) placeholderColor_ = *format.color;
}

std::string RichTextField::content() const { return textRenderer_->text(); }
int RichTextField::contentLength() const { return textRenderer_->length(); }
std::string RichTextField::text() const { return withoutPlaceholders(textRenderer_->text()); }
// Relies on each placeholder having exactly one registered picture; text() by contrast drops the
// characters themselves.
int RichTextField::textLength() const { return contentLength() - numSprites(); }

// The font size supplies the height and the letter spacing the missing width. A 24 x 20 picture
// with margins 1 and 0 gets size 20; if the character measures 20 wide, the spacing is 24 - 20 + 2
// = 6. A picture much narrower than the character gets a negative spacing.
display::TextFormat RichTextField::calcPlaceholderFormat(double width, double height) {
  display::TextFormat f;
  f.color = placeholderColor_;
  f.size = height + 2 * placeholderMarginV_;
  // Measured in the font the placeholder will have, so its box fits the picture.
  display::TextFormat measuring = textRenderer_->defaultTextFormat();
  measuring.apply(f);
  // A spacing from the default format would count into the measured width and then be missing from
  // the box.
  measuring.letterSpacing = 0;
  formatCalculator_.setDefaultTextFormat(measuring);
  formatCalculator_.setText(kPlaceholderUtf8);
  const auto line = formatCalculator_.getLineMetrics(0);
  const double measured = line ? line->width : 0;
  f.letterSpacing = width - measured + 2 * placeholderMarginH_;
  f.underline = false;
  f.italic = false;
  f.bold = false;
  return f;
}

// A name is looked up among the defined kinds, a kind runs its own factory, and an object is taken
// as it is. A null result throws, which happens before insertSprite has touched the text or the
// registry.
RichTextField::Made RichTextField::make(const SpriteDescription::Source& source) {
  std::shared_ptr<display::DisplayObject> made;
  std::string className;
  if (const auto* name = std::get_if<std::string>(&source)) {
    if (auto kind = SpriteClass::find(*name)) {
      made = kind->make();
      className = kind->name;
    }
  } else if (const auto* kind = std::get_if<SpriteClass>(&source)) {
    if (kind->make) made = kind->make();
    className = kind->name;
  } else {
    made = std::get<std::shared_ptr<display::DisplayObject>>(source);
  }
  if (!made) throw std::invalid_argument("Specific sprite:" + sourceText(source) + " is not a valid display object!");
  if (className.empty()) className = made->className();
  return {std::move(made), std::move(className)};
}

void RichTextField::insertSprite(const SpriteDescription::Source& newSprite, int index, bool autoRender, bool cache) {
  Made made = make(newSprite);
  if (lineHeight > 0 && made.sprite->height() > lineHeight) {
    const double factor = lineHeight / made.sprite->height();
    made.sprite->setScaleY(made.sprite->scaleY() * factor);
    made.sprite->setScaleX(made.sprite->scaleX() * factor);
  }
  // Done after the scaling, so the bitmap has the final size. The class name from make is kept
  // apart, so a cached picture still exports as its own kind.
  if (cache) made.sprite = cachedCopy(*made.sprite);
  const int length = textRenderer_->length();
  if (index < 0 || index > length) index = length;
  const display::TextFormat format = calcPlaceholderFormat(made.sprite->width(), made.sprite->height());
  textRenderer_->replaceText(index, index, kPlaceholderUtf8);
  textRenderer_->setTextFormat(format, index, index + 1);
  // Pictures at or behind the index move before the new one is registered; in the other order the
  // new picture would be moved off its own placeholder.
  spriteRenderer_->adjustSpritesIndex(index, 1);
  spriteRenderer_->insertSprite(std::move(made.sprite), index, std::move(made.className));
  if (autoRender) spriteRenderer_->render();
}

// Indexes in the descriptions count from start and ignore the other pictures of the batch, so each
// insertion adds the number already made. With start 10, pictures at 0 and 3 go to 10 + 0 + 0 = 10
// and 10 + 3 + 1 = 14. An index equal to the room is still a place of its own.
void RichTextField::insertBatch(std::vector<SpriteDescription> sprites, int start, int end) {
  const int room = end - start;
  const auto missing = [room](const SpriteDescription& d) { return !d.index || *d.index < 0 || *d.index > room; };
  // Ascending order makes the running count valid, and the stable sort keeps pictures with equal
  // indexes in the order given.
  std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteDescription& a, const SpriteDescription& b) {
    return a.index.value_or(std::numeric_limits<int>::max()) < b.index.value_or(std::numeric_limits<int>::max());
  });
  // Pictures without a place of their own follow all the others, at the end of the text.
  std::stable_partition(sprites.begin(), sprites.end(), [&](const SpriteDescription& d) { return !missing(d); });
  int inserted = 0;
  for (const auto& d : sprites) {
    const int at = missing(d) ? room : *d.index;
    try {
      insertSprite(d.src, start + at + inserted, false, d.cache);
      // Counted only on success: a source that fails leaves no placeholder, so the next picture
      // must not skip a place for it.
      ++inserted;
    } catch (const std::invalid_argument& e) {
      platform::runtime::writeDiagnostic(std::string("[RichTextField] ") + e.what());
    }
  }
}

void RichTextField::append(std::string_view newText, const std::vector<SpriteDescription>& newSprites,
                           bool autoWordWrap, const display::TextFormat* format) {
  const int scroll = textRenderer_->scrollV();
  const int oldLength = textRenderer_->length();
  int start = oldLength;
  if (!newText.empty() || autoWordWrap) {
    std::string added(newText);
    std::replace(added.begin(), added.end(), '\r', '\n');
    if (!html && autoWordWrap) added += '\n';
    textRenderer_->recoverDefaultFormat();
    if (html) {
      // The new text is one paragraph of its own, read as the safe HTML subset.
      const display::StyledText paragraph = display::HtmlText::parse(added, textRenderer_->defaultTextFormat());
      if (!paragraph.empty()) {
        if (oldLength > 0) ++start;  // the paragraph break in front of it
        // Sets the whole content anew, old text included. Registered indexes are not adjusted
        // here, so this relies on the old part coming back with the same length.
        textRenderer_->setHtmlText(textRenderer_->htmlText() + display::HtmlText::toHtml(paragraph));
      }
    } else {
      textRenderer_->appendText(added);
      textRenderer_->setTextFormat(format ? *format : textRenderer_->defaultTextFormat(), oldLength,
                                   textRenderer_->length());
    }
  }
  insertBatch(newSprites, start, std::max(start, textRenderer_->length()));
  if (autoScroll) {
    if (textRenderer_->scrollV() != textRenderer_->maxScrollV()) textRenderer_->setScrollV(textRenderer_->maxScrollV());
  } else if (textRenderer_->scrollV() != scroll) {
    textRenderer_->setScrollV(scroll);
  }
  if (!newSprites.empty()) spriteRenderer_->render();
}

void RichTextField::replace(int startIndex, int endIndex, std::string_view newText,
                            const std::vector<SpriteDescription>& newSprites) {
  const int length = textRenderer_->length();
  endIndex = std::min(endIndex, length);
  startIndex = std::clamp(startIndex, 0, endIndex);
  // A placeholder in the new text would have no picture behind it, so they are dropped before the
  // lengths are computed.
  const std::u16string units = withoutPlaceholders(Utf16::toUtf16(newText));
  // Replacing [2, 5) by "ab" gives 2 - 3 = -1. The shift below is then called with 5 - 1 - 1 = 3
  // and -1, and its threshold 3 + 1 = 4 moves the pictures from index 5 on.
  const int change = int(units.size()) - (endIndex - startIndex);
  textRenderer_->recoverDefaultFormat();
  textRenderer_->replaceText(startIndex, endIndex, Utf16::fromUtf16(units));
  // Removal must come before the shift: a later picture may move into the replaced range and would
  // then be removed too.
  for (int i = startIndex; i < endIndex; ++i) spriteRenderer_->removeSprite(i);
  // Pictures at or behind the old end move with the text; those in front stay.
  const bool moved = spriteRenderer_->adjustSpritesIndex(endIndex - 1 + change, change);
  insertBatch(newSprites, startIndex, startIndex + int(units.size()));
  if (moved || !newSprites.empty()) spriteRenderer_->render();
}

void RichTextField::onTextChange(display::Event&) {
  if (textRenderer_->type() != INPUT) return;
  // The caret stands behind typed text and at the place of deleted text. Typing two characters
  // that end at caret 5 moves the pictures from index 3 on by 2. Deleting two with the caret then
  // at 4 drops the pictures at 4 and 5 and moves those from 6 on back by 2.
  const int c = textRenderer_->caretIndex();
  const int d = textRenderer_->trackedLength() - textRenderer_->oldLength();
  if (d > 0) {
    spriteRenderer_->adjustSpritesIndex(c - 1, d);
  } else {
    for (int i = c; i <= c - d - 1; ++i) spriteRenderer_->removeSprite(i);
    spriteRenderer_->adjustSpritesIndex(c - 1 + d, d);
  }
  spriteRenderer_->render();
}

void RichTextField::onTextScroll(display::Event&) { spriteRenderer_->render(); }

std::string RichTextField::exportXML() const {
  pugi::xml_document doc;
  auto rtf = doc.append_child("rtf");
  if (html) {
    display::StyledText styled = textRenderer_->content();
    // Runs from the back, so that cutting a character leaves the indexes still to be visited
    // unchanged.
    for (int i = styled.length() - 1; i >= 0; --i)
      if (styled.text()[std::size_t(i)] == kPlaceholder) styled.replace(i, i + 1, u"", *styled.formatAt(i));
    rtf.append_child("htmlText").text().set(display::HtmlText::toHtml(styled).c_str());
  } else {
    rtf.append_child("text").text().set(text().c_str());
  }
  pugi::xml_document sprites;
  const std::string spritesXml = spriteRenderer_->exportXML();
  if (sprites.load_string(spritesXml.c_str())) rtf.append_copy(sprites.first_child());
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

void RichTextField::importXML(std::string_view data) {
  pugi::xml_document doc;
  if (!doc.load_buffer(data.data(), data.size())) {
    platform::runtime::writeDiagnostic("[RichTextField] importXML: not an exchange document");
    return;
  }
  const auto rtf = doc.child("rtf");
  // The parts present are joined, htmlText first, and append reads them by this field's html flag,
  // not by the element they came from.
  std::string joined;
  if (auto h = rtf.child("htmlText")) joined += h.text().get();
  if (auto t = rtf.child("text")) joined += t.text().get();
  std::vector<SpriteDescription> sprites;
  for (auto s : rtf.child("sprites").children("sprite")) {
    SpriteDescription d;
    d.src = std::string(s.attribute("src").value());
    if (auto index = s.attribute("index")) d.index = index.as_int();
    sprites.push_back(std::move(d));
  }
  // A src that names no defined kind is reported and skipped in insertBatch; the text is added all
  // the same.
  append(joined, sprites);
}

std::string RichTextField::sendContent() const {
  if (numSprites() == 0) return text();
  std::u16string out = Utf16::toUtf16(text());
  // Each position loses the placeholders before it and gains the codes already put in. For "a",
  // face7, "b", face12 the pictures stand at 1 and 3 and the bare text is "ab": the first code
  // goes to 1, the second to 3 - 1 + 4 = 6, giving "a/:07b/:12".
  int insertedLength = 0;
  int before = 0;
  for (const auto& e : spriteRenderer_->spriteIndices()) {
    const int exchangeIndex = spriteRenderer_->getSpriteIndex(e.sprite.get()) - before++;
    const std::u16string code = Utf16::toUtf16(codeOf(e.className));
    const std::size_t at = std::min(out.size(), std::size_t(std::max(0, exchangeIndex + insertedLength)));
    out.insert(at, code);
    insertedLength += int(code.size());
  }
  return Utf16::fromUtf16(out);
}

void RichTextField::addPlugin(std::shared_ptr<IRTFPlugin> plugin) {
  if (!plugin) return;
  plugin->setup(*this);
  plugins_.push_back(std::move(plugin));
}

}  // namespace app
