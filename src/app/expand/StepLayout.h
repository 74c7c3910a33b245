#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Lifetime.h"

namespace platform::controls {
class Label;
class ScrollContainer;
}  // namespace platform::controls
namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
class Texture;
}  // namespace platform::display

namespace app {

// A text from the club server laid out block by block into a container, as the
// encyclopedia's entries and the card's introduction are: a text block becomes a label
// and the next block follows after a pause on the display clock; a picture block waits
// for its picture and the next follows at once. A picture that cannot be had (a failed
// load, an address the loader never answers) is left out and the layout goes on.
// Starting again, or stop(), ends a layout in progress.
class StepLayout {
 public:
  struct Block {
    std::string text;                    // a text block's label text
    std::optional<std::string> picture;  // a picture block's address
  };
  struct Options {
    double gap = 0;             // above each block
    double pauseSeconds = 0.2;  // after each text block
    bool centrePictures = false;
    // Makes a text block's label, its text set; the layout sets its place and width.
    std::function<std::shared_ptr<platform::controls::Label>(const std::string& text)> makeLabel;
    // After each placed block, with the height laid out so far.
    std::function<void(double height)> placed;
  };

  // Where the blocks go: `add` places one, `clear` empties the place of an earlier layout.
  struct Target {
    std::function<void(const std::shared_ptr<platform::display::DisplayObject>&)> add;
    std::function<void()> clear;
  };
  // The content of a scroll container, or the children of a container (both held weakly).
  static Target into(const std::shared_ptr<platform::controls::ScrollContainer>& container);
  static Target into(const std::shared_ptr<platform::display::DisplayObjectContainer>& container);

  explicit StepLayout(Options options);
  ~StepLayout();
  StepLayout(const StepLayout&) = delete;
  StepLayout& operator=(const StepLayout&) = delete;

  // Empties the target and lays the blocks out in it, in order.
  void start(Target target, std::deque<Block> blocks);
  void stop();

  double height() const { return height_; }
  bool isLayingOut() const { return !blocks_.empty() || waiting_; }

 private:
  void next();
  void placeText(const std::string& text);
  void placePicture(const std::shared_ptr<platform::display::Texture>& texture);
  void grow(double by);

  Options options_;
  Target target_;
  std::deque<Block> blocks_;
  double height_ = 0;
  bool waiting_ = false;
  // The pending pause and picture of the layout in progress.
  platform::base::Lifetime steps_;
};

}  // namespace app
