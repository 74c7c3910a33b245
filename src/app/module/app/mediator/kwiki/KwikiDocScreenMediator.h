#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/mvc/BaseMediator.h"
#include "platform/base/Lifetime.h"

namespace platform::controls {
class ScrollContainer;
}  // namespace platform::controls
namespace platform::display {
class Texture;
}  // namespace platform::display

namespace app {

class KWikiDocVO;

// On each arrival of the entry screen with an entry: asks for the entry's body and titles
// the header with the entry's title. The body is laid out line by line into the screen's
// container: a text line becomes an HTML label (through the safe subset), one every
// 0.2 s; a picture line waits for its picture and goes on at once. A picture that cannot
// be fetched is left out and the layout goes on after it. Leaving the screen ends the
// layout.
class KwikiDocScreenMediator : public BaseMediator {
 public:
  static constexpr double kLineGap = 10;
  static constexpr double kStepSeconds = 0.2;

  ~KwikiDocScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // The body cut into the lines it is laid out by: every "/>" ends a line, every "<"
  // starts one, double quotes become single ones; empty lines stay.
  static std::vector<std::string> linesOf(std::string_view content);
  // The address of a picture line's picture: an absolute http(s) address as it stands, a
  // server path after the club server's address; nothing for a line that is no picture
  // or whose source is no such address.
  static std::optional<std::string> pictureAddressOf(std::string_view line);
  // Whether a line is a picture line (it mentions both "img" and "src").
  static bool isPictureLine(std::string_view line);

  void setDoc(const Value& value);

  // The height laid out so far.
  double runningHeight() const { return height_; }
  bool isLayingOut() const { return !lines_.empty() || waiting_; }

  std::string className() const override { return "KwikiDocScreenMediator"; }

 private:
  void next();
  void placeText(const std::string& line);
  void placePicture(const std::shared_ptr<platform::display::Texture>& texture);
  std::shared_ptr<platform::controls::ScrollContainer> scroll() const;

  std::deque<std::string> lines_;
  double height_ = 0;
  bool waiting_ = false;
  // The pending step and picture of the entry being laid out; a new entry or the
  // screen's leaving ends them.
  platform::base::Lifetime steps_;
};

}  // namespace app
