/*
 * Keeps the registry of pictures and lays those in view over their placeholder characters. A
 * picture's text index is stored as a decimal number in its display name, so other code must not
 * rename a registered picture. The text field reports its edits through insertSprite, removeSprite
 * and adjustSpritesIndex, then asks for render, which puts the actual drawing off to a frame
 * callback. doRender rebuilds the layer from nothing each time.
 */
#include "app/expand/richtext/SpriteRenderer.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <pugixml.hpp>

#include "app/expand/richtext/RichTextField.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace display = platform::display;

namespace {

platform::runtime::Scheduler* scheduler() { return platform::runtime::Runtime::current().scheduler; }

}  // namespace

SpriteRenderer::SpriteRenderer(RichTextField& field)
    : field_(&field), container_(std::make_shared<display::Sprite>()) {}

SpriteRenderer::~SpriteRenderer() {
  // The pending callback holds this object's bare pointer, so it must not outlive it.
  if (frameListener_ != 0)
    if (auto* s = scheduler()) s->removeFrameListener(frameListener_);
}

void SpriteRenderer::render() {
  // A pending callback also covers later requests, so several edits before the frame cost one
  // drawing.
  if (entries_.empty() || frameListener_ != 0) return;
  auto* s = scheduler();
  if (!s) {
    doRender();
    return;
  }
  frameListener_ = s->addFrameListener([this](double) {
    scheduler()->removeFrameListener(frameListener_);
    // Back to 0 before drawing, so that the next render can ask for a new frame.
    frameListener_ = 0;
    doRender();
  });
}

void SpriteRenderer::doRender() {
  TextRenderer& text = *field_->textfield();
  container_->setY(-text.scrollHeight());
  container_->removeChildren();
  if (entries_.empty() || text.length() == 0) return;
  const int first = text.getLineOffset(text.scrollV() - 1);
  const int lastLine = text.bottomScrollV() - 1;
  const int last = text.getLineOffset(lastLine) + text.getLineLength(lastLine) - 1;
  if (first < 0 || last < first) return;
  // The registry is small, so walking it beats walking every character of the view.
  std::vector<Entry> visible;
  for (const auto& e : entries_) {
    const int i = indexOf(*e.sprite);
    if (i >= first && i <= last && field_->isSpriteAt(i)) visible.push_back(e);
  }
  std::sort(visible.begin(), visible.end(),
            [](const Entry& a, const Entry& b) { return indexOf(*a.sprite) < indexOf(*b.sprite); });
  for (const auto& e : visible) place(*e.sprite, indexOf(*e.sprite));
}

void SpriteRenderer::place(display::DisplayObject& sprite, int index) {
  TextRenderer& text = *field_->textfield();
  const auto box = text.getCharBoundaries(index);
  if (!box) return;
  const double w = sprite.width(), h = sprite.height();
  // Centred in the box and rounded by adding 0.5 and cutting: box x 10, box width 26 and picture
  // width 24 give 10 + 1 + 0.5 = 11.5, so 11 without horizontal scroll.
  sprite.setX(double(long(box->x + (box->width - w) / 2 + 0.5 - text.scrollH())));
  double offset = (box->height - h) / 2;
  if (const auto line = text.getLineMetrics(text.getLineIndexOfChar(index)))
    if (offset + h < line->ascent) offset = line->ascent - h;  // the picture stands on the baseline
  sprite.setY(double(long(box->y + offset + 0.5)));
  container_->addChild(sprite.sharedFromThis());
}

bool SpriteRenderer::adjustSpritesIndex(int changeIndex, int changeLength) {
  bool moved = false;
  for (auto& e : entries_) {
    const int i = indexOf(*e.sprite);
    // changeIndex is counted after the change, so taking off changeLength gives the old index
    // behind which pictures move. With 4 and 2, a picture at 3 goes to 5 and one at 2 stays.
    if (i > changeIndex - changeLength) {
      e.sprite->setName(std::to_string(i + changeLength));
      moved = moved || changeLength != 0;
    }
  }
  return moved;
}

void SpriteRenderer::insertSprite(std::shared_ptr<display::DisplayObject> sprite, int index, std::string className) {
  // An object can stand in the text only once; one already registered keeps its index.
  if (!sprite || getSpriteIndex(sprite.get()) >= 0) return;
  sprite->setName(std::to_string(index));
  if (className.empty()) className = sprite->className();
  entries_.push_back({std::move(sprite), std::move(className)});
}

void SpriteRenderer::removeSprite(int index) {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return indexOf(*e.sprite) == index; });
  if (it == entries_.end()) return;
  container_->removeChild(it->sprite.get());
  entries_.erase(it);
}

display::DisplayObject* SpriteRenderer::getSprite(int index) const {
  const Entry* e = getEntry(index);
  return e ? e->sprite.get() : nullptr;
}

const SpriteRenderer::Entry* SpriteRenderer::getEntry(int index) const {
  for (const auto& e : entries_)
    if (indexOf(*e.sprite) == index) return &e;
  return nullptr;
}

int SpriteRenderer::getSpriteIndex(const display::DisplayObject* sprite) const {
  for (const auto& e : entries_)
    if (e.sprite.get() == sprite) return indexOf(*e.sprite);
  return -1;
}

void SpriteRenderer::clear() {
  container_->removeChildren();
  entries_.clear();
}

std::vector<SpriteRenderer::Entry> SpriteRenderer::spriteIndices() const {
  std::vector<Entry> sorted = entries_;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Entry& a, const Entry& b) { return indexOf(*a.sprite) < indexOf(*b.sprite); });
  return sorted;
}

std::string SpriteRenderer::exportXML() const {
  pugi::xml_document doc;
  auto sprites = doc.append_child("sprites");
  int before = 0;
  for (const auto& e : spriteIndices()) {
    auto node = sprites.append_child("sprite");
    node.append_attribute("src") = e.className.c_str();
    // Leaves out the placeholders of earlier pictures: indexes 2 and 5 are written as 2 and 4.
    node.append_attribute("index") = indexOf(*e.sprite) - before++;
  }
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

int SpriteRenderer::indexOf(const display::DisplayObject& sprite) {
  int i = -1;
  const std::string& n = sprite.name();
  // A name that does not start with a number leaves i at -1, which matches no place in the text.
  std::from_chars(n.data(), n.data() + n.size(), i);
  return i;
}

}  // namespace app
