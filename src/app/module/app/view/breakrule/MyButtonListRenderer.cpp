/*
 * Turns a list of cities into buttons that wrap into rows, and reports the picked city.
 * makeButtons() fills buttons_ from cities_, draw() places them and derives the height, and
 * onButton() finds the city of a tapped button by counting through both lists.
 */
#include "app/module/app/view/breakrule/MyButtonListRenderer.h"

#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

MyButtonListRenderer::MyButtonListRenderer(Value cities, double areaWidth)
    : cities_(std::move(cities)), areaWidth_(areaWidth) {}

MyButtonListRenderer::~MyButtonListRenderer() = default;

void MyButtonListRenderer::initialize() {
  Control::initialize();
  makeButtons();
}

// Before initialization only the list is stored, and initialize() makes the buttons from it.
// Afterwards they are made at once, so the old ones must be gone first.
void MyButtonListRenderer::setARR(const Value& cities) {
  for (const auto& button : buttons_) button->removeFromParent(true);
  buttons_.clear();
  cities_ = cities;
  if (isInitialized()) makeButtons();
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void MyButtonListRenderer::setAreaWidth(double width) {
  areaWidth_ = width;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void MyButtonListRenderer::makeButtons() {
  if (!cities_.isArray()) return;
  for (std::size_t i = 0; i < cities_.length(); ++i) {
    const Value city = cities_.at(i);
    // Entries that are no objects get no button. onButton() skips by the same test, and the two
    // must stay alike or taps would report the wrong city.
    if (!city.isObject()) continue;
    auto button = std::make_shared<controls::Button>();
    const Value name = city.get("name");
    button->setLabel(name.isNullish() ? std::string() : name.toString());
    // A city that carries `active` names the button's style by it; a name the theme does not know gives the plain look.
    const Value active = city.get("active");
    button->setStyleName(active.isNullish() ? std::string(MyTheme::ALPHA_BUTTON) : active.toString());
    button->addEventListener(display::Event::TRIGGERED, this, &MyButtonListRenderer::onButton);
    addChild(button);
    buttons_.push_back(button);
  }
}

void MyButtonListRenderer::draw() {
  Control::draw();
  double x = 0, y = 0;
  for (const auto& button : buttons_) {
    button->validate();
    // With a width of 300 and buttons 120 wide, the second starts at 160 and ends at 280, so it
    // fits. The third would end at 440 and moves to x 0, y 50, which makes the height 100.
    if (x + button->width() > areaWidth_) {
      x = 0;
      y += kRowPitch;
    }
    button->setPosition(x, y);
    x += button->width() + kGap;
  }
  iheight_ = int(y + kRowPitch);
  setSizeInternal(areaWidth_, iheight_, false);
}

void MyButtonListRenderer::onButton(display::Event& e) {
  if (!pick_) return;
  // i counts entries and n counts buttons: in a list of city, null, city, the second button has n
  // = 1 but belongs to i = 2.
  for (std::size_t i = 0, n = 0; i < cities_.length(); ++i) {
    if (!cities_.at(i).isObject()) continue;
    if (n < buttons_.size() && buttons_[n].get() == e.currentTarget()) {
      pick_(cities_.at(i));
      return;
    }
    ++n;
  }
}

}  // namespace app
