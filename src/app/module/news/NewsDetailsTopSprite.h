#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseControl.h"

namespace platform::display {
class Quad;
class TextField;
}  // namespace platform::display

namespace app {

// The head of the article detail, 180 high and as wide as the viewport: the
// title over two short lines, the publication time on the left and the read
// count on the right, and a thin grey rule along the bottom.
class NewsDetailsTopSprite : public BaseControl {
 public:
  static constexpr double aHeight = 180;

  NewsDetailsTopSprite();
  ~NewsDetailsTopSprite() override;

  // The three texts of an article, as they are shown.
  void setTexts(const std::string& title, const std::string& time, const std::string& seeNum);

  const std::shared_ptr<platform::display::TextField>& titleText() const { return titleText_; }
  const std::shared_ptr<platform::display::TextField>& timeText() const { return timeText_; }
  const std::shared_ptr<platform::display::TextField>& seeNumText() const { return seeNumText_; }

  std::string className() const override { return "NewsDetailsTopSprite"; }

 protected:
  void initialize() override;

 private:
  std::shared_ptr<platform::display::TextField> titleText_;
  std::shared_ptr<platform::display::TextField> timeText_;
  std::shared_ptr<platform::display::TextField> seeNumText_;
  std::shared_ptr<platform::display::Quad> line_;
};

}  // namespace app
