/*
 * Works through a queue of blocks from top to bottom, one step at a time. start() empties the
 * target and calls next(), which either places a text and resumes after a pause, or asks for a
 * picture and resumes from the loader's answer. Both ways back are guarded by steps_, so stop(),
 * which start() calls first, cuts them off. height_ is the running bottom edge, which grow()
 * advances and reports.
 */
#include "app/expand/StepLayout.h"

#include <utility>

#include "app/core/Data.h"
#include "app/themes/ResoucesManager.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

StepLayout::Target StepLayout::into(const std::shared_ptr<controls::ScrollContainer>& container) {
  // The target is kept after the layout has finished; a strong reference here would keep the
  // container alive with it. Once the container is gone, add and clear do nothing.
  std::weak_ptr<controls::ScrollContainer> weak = container;
  return {[weak](const std::shared_ptr<display::DisplayObject>& o) {
            if (auto c = weak.lock()) c->addContent(o);
          },
          [weak] {
            if (auto c = weak.lock()) c->removeAllContent(true);
          }};
}

StepLayout::Target StepLayout::into(const std::shared_ptr<display::DisplayObjectContainer>& container) {
  std::weak_ptr<display::DisplayObjectContainer> weak = container;
  return {[weak](const std::shared_ptr<display::DisplayObject>& o) {
            if (auto c = weak.lock()) c->addChild(o);
          },
          [weak] {
            if (auto c = weak.lock()) c->removeChildren(0, -1, true);
          }};
}

StepLayout::StepLayout(Options options) : options_(std::move(options)) {}

StepLayout::~StepLayout() = default;

void StepLayout::start(Target target, std::deque<Block> blocks) {
  // Comes before the new target is stored, so that no pending step of the earlier layout can place
  // a block into it.
  stop();
  target_ = std::move(target);
  if (target_.clear) target_.clear();
  height_ = 0;
  blocks_ = std::move(blocks);
  next();
}

void StepLayout::stop() {
  steps_.end();
  blocks_.clear();
  waiting_ = false;
}

void StepLayout::next() {
  while (!blocks_.empty()) {
    // Moved out before the pop, which destroys the queue's element.
    Block block = std::move(blocks_.front());
    blocks_.pop_front();
    if (!block.picture) {
      placeText(block.text);
      auto* juggler = display::Juggler::current();
      if (!juggler) continue;  // without a display clock the whole text is laid out at once
      // The pause also follows the last text block; next() then finds the queue empty and ends.
      juggler->delayCall(platform::base::guard(steps_, [this] { next(); }), options_.pauseSeconds);
      return;
    }
    // The loader never answers an address without "."; such a picture is left out.
    if (block.picture->find('.') == std::string::npos) continue;
    // Set before the request: if the loader answers within the call, the answer clears the flag,
    // and setting it afterwards would leave it on.
    waiting_ = true;
    // The loader answers with the picture, or calls the continuation (a cached picture,
    // or a failed load): whichever comes first goes on.
    auto settled = std::make_shared<bool>(false);
    ResoucesManager::getInstance().setData(
        platform::base::guard(steps_,
                              [this, settled](const std::shared_ptr<display::Texture>& texture) {
                                // Both continuations share the flag, and exchange returns its old
                                // value: the first finds false and goes on, the second finds true
                                // and leaves, so the queue advances once for this picture.
                                if (std::exchange(*settled, true)) return;
                                waiting_ = false;
                                placePicture(texture);
                                next();
                              }),
        *block.picture, true, platform::base::guard(steps_, [this, settled] {
          if (std::exchange(*settled, true)) return;
          waiting_ = false;
          next();
        }));
    return;
  }
}

void StepLayout::placeText(const std::string& text) {
  if (!target_.add) return;
  auto label = options_.makeLabel ? options_.makeLabel(text) : std::make_shared<controls::Label>();
  if (!options_.makeLabel) label->setText(text);
  label->setWidth(Data::getInstance().screenData.viewPort().width);
  label->setPosition(0, height_ + options_.gap);
  target_.add(label);
  // The height is known only once the text has wrapped at the width set above.
  label->validate();
  grow(label->height());
}

void StepLayout::placePicture(const std::shared_ptr<display::Texture>& texture) {
  if (!target_.add || !texture) return;
  auto picture = std::make_shared<display::Image>(texture);
  picture->setTouchable(false);
  const double x = options_.centrePictures ? (Data::getInstance().screenData.viewPort().width - picture->width()) / 2 : 0;
  picture->setPosition(x, height_ + options_.gap);
  target_.add(picture);
  grow(picture->height());
}

void StepLayout::grow(double by) {
  // With a gap of 10, a block 40 high placed from height 0 sits at y 10 and brings the height to
  // 50; the next one starts at 60.
  height_ += by + options_.gap;
  if (options_.placed) options_.placed(height_);
}

}  // namespace app
