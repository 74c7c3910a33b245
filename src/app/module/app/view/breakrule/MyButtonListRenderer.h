#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/expand/IButtonListRenderer.h"
#include "platform/base/Value.h"
#include "platform/controls/Control.h"

namespace platform::controls {
class Button;
}  // namespace platform::controls

namespace app {

// One button per city of a list, left to right with 40 px between them in rows 50 px
// apart; a button that would reach past the width starts a new row (even the first of
// all, which leaves the top row empty). A city's `active`, when it has one, is the
// button's style name in place of "ALPHA_BUTTON". A tapped button hands its city on.
class MyButtonListRenderer : public platform::controls::Control, public IButtonListRenderer {
 public:
  using Pick = std::function<void(const platform::runtime::Value& city)>;

  static constexpr double kGap = 40;
  static constexpr double kRowPitch = 50;

  explicit MyButtonListRenderer(platform::runtime::Value cities = platform::runtime::Value::array(),
                                double areaWidth = 0);
  ~MyButtonListRenderer() override;

  // The buttons in city order.
  const std::vector<std::shared_ptr<platform::controls::Button>>& btnarr() const { return buttons_; }
  // Takes the buttons away and makes those of the new cities.
  void setARR(const platform::runtime::Value& cities);
  void setAreaWidth(double width);
  void setOnPick(Pick pick) { pick_ = std::move(pick); }
  // The laid-out height: the last row's offset plus a row.
  int iheight() const override { return iheight_; }

  std::string className() const override { return "MyButtonListRenderer"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void makeButtons();
  void onButton(platform::display::Event& e);

  platform::runtime::Value cities_;
  double areaWidth_;
  std::vector<std::shared_ptr<platform::controls::Button>> buttons_;
  Pick pick_;
  int iheight_ = 0;
};

}  // namespace app
