#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/mvc/BaseMediator.h"

namespace app {

class KWikiDocVO;
class StepLayout;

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
  double runningHeight() const;
  bool isLayingOut() const;

  std::string className() const override { return "KwikiDocScreenMediator"; }

 private:
  std::unique_ptr<StepLayout> layout_;
};

}  // namespace app
