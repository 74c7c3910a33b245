#pragma once

#include <memory>
#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls
namespace platform::display {
class Image;
}  // namespace platform::display

namespace app {

// A row of the encyclopedia's featured list and of its result list: the list icon and
// the entry's title (HTML, through the safe subset), a full viewport wide and 82 high. A row without an entry keeps what it showed.
class WikiListItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kHeight = 82;
  static constexpr double kIconX = 23;
  static constexpr double kIconY = 31;
  static constexpr double kTitleX = 60;
  static constexpr double kTitleY = 20;
  static constexpr double kTitleWidthInset = 80;

  WikiListItemRenderer();
  ~WikiListItemRenderer() override;

  const std::shared_ptr<platform::controls::Label>& titleLabel() const { return title_; }

  std::string className() const override { return "WikiListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  double width_;
  std::shared_ptr<platform::display::Image> icon_;
  std::shared_ptr<platform::controls::Label> title_;
};

}  // namespace app
