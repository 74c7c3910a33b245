/*
 * Checks the JSON description of a display tree against one written out by hand: which objects
 * appear, in what order, and with which bounds and texts. The scenes mix visible, hidden and fully
 * transparent objects, and put content both on the scaled stage and on the unscaled overlay.
 */
#include <gtest/gtest.h>

#include "platform/display/Display.h"
#include "platform/display/DisplayTreeDump.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Scheduler.h"

namespace platform::display {
namespace {
// A leaf that shows a text, as a text field does.
class Caption : public Quad {
 public:
  // Each caption is 40 by 10 whatever its text, so the expected bounds do not depend on fonts.
  explicit Caption(std::string text) : Quad(40, 10), text_(std::move(text)) {}
  std::string visibleText() const override { return text_; }
  std::string className() const override { return "Caption"; }

 private:
  std::string text_;
};

// Keys are listed in the dump's own order, as an ordered_json compares them in sequence.
nlohmann::ordered_json box(double x, double y, double w, double h) {
  return {{"x", x}, {"y", y}, {"width", w}, {"height", h}};
}

TEST(DisplayTreeDump, DescribesTheVisibleTreeInDevicePixels) {
  runtime::Scheduler scheduler;
  // A 320x568 stage shown at twice its size, 40 pixels down.
  Display display(scheduler, {0, 40, 640, 1136}, 320, 568);
  auto root = std::make_shared<Sprite>();
  root->setName("root");
  root->setPosition(10, 20);
  display.stage()->addChild(root);
  auto title = std::make_shared<Caption>("车主俱乐部");
  title->setName("title");
  title->setPosition(5, 5);
  root->addChild(title);
  auto hidden = std::make_shared<Caption>("hidden");
  hidden->setVisible(false);
  root->addChild(hidden);
  auto faded = std::make_shared<Caption>("faded");
  // An alpha of 0 leaves an object out just as the visible flag does.
  faded->setAlpha(0);
  root->addChild(faded);
  auto picture = std::make_shared<Quad>(100, 50);
  picture->setPosition(200, 0);
  picture->setScale(0.5);
  display.overlay()->addChild(picture);

  // The stage is drawn at twice its size and 40 down. The root at 10, 20 therefore stands at 20,
  // 40 + 40 = 80, and the title, 5 further each way, at 30, 90. The root's children span 45 by 15,
  // doubled to 90 by 30. The overlay is not scaled: the picture is 50 by 25 by its own scale of
  // 0.5, and the height of 1176 is the 40 above the stage plus 1136.
  const nlohmann::ordered_json expected = {
      {"stage",
       {{"class", "Stage"},
        {"name", ""},
        {"bounds", box(0, 40, 640, 1136)},
        {"children",
         {{{"class", "Sprite"},
           {"name", "root"},
           // A container's bounds hold its hidden children too, as the display list measures them.
           {"bounds", box(20, 80, 90, 30)},
           {"children",
            {{{"class", "Caption"}, {"name", "title"}, {"bounds", box(30, 90, 80, 20)}, {"text", "车主俱乐部"}}}}}}}}},
      {"overlay",
       {{"class", "Stage"},
        {"name", ""},
        {"bounds", box(0, 0, 640, 1176)},
        {"children", {{{"class", "Quad"}, {"name", ""}, {"bounds", box(200, 0, 50, 25)}}}}}}};
  // The indented dump is printed on failure to make the difference easier to find.
  EXPECT_EQ(DisplayTreeDump::dump(display), expected) << DisplayTreeDump::dump(display).dump(2);
}

// The caption inside is itself visible, so only its parent keeps it out. Asked for directly, a
// hidden object gives null and not an empty object, and callers that walk a dump have to check for
// that.
TEST(DisplayTreeDump, LeavesOutAHiddenSubtreeWhole) {
  runtime::Scheduler scheduler;
  Display display(scheduler, {0, 0, 100, 100}, 100, 100);
  auto layer = std::make_shared<Sprite>();
  layer->addChild(std::make_shared<Caption>("inside"));
  layer->setVisible(false);
  display.stage()->addChild(layer);
  const auto tree = DisplayTreeDump::dump(display);
  EXPECT_TRUE(tree["stage"]["children"].empty());
  EXPECT_TRUE(DisplayTreeDump::dumpObject(*layer, Matrix{}).is_null());
}

}  // namespace
}  // namespace platform::display
