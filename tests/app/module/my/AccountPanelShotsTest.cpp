/*
 * Draws the four account panels with the Qt rasterizer, writes each frame as a PNG and checks that
 * buttons and text inputs lie within the panel's box. The test takes one panel at a time: show it,
 * draw it, check it, and run its default button function before the next is shown. The codec and
 * the rasterizer have to be in place before the app starts, and the earlier rasterizer is put back
 * at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/module/my/AccountPanelFixture.h"
#include "app/module/my/FindPwdPanel.h"
#include "app/module/my/KRegisterScreen.h"
#include "app/module/my/LoginPanel.h"
#include "app/module/my/RegisterScreen.h"
#include "platform/display/Rasterizer.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtRasterizer.h"
#include "support/QtTextEngineInUse.h"

namespace app::testing {
namespace {

namespace display = platform::display;
namespace fs = std::filesystem;

// The account panels drawn as a member sees them, with the packaged pictures, the
// theme and the real font; each frame goes to build/shots for a look.
class AccountPanelShotsTest : public AccountPanelFixture {
 protected:
  // The app is run first so that there is a runtime to take the codec. Codec and rasterizer are
  // then set before the base SetUp goes to the news home, so its pictures are already handled by
  // them.
  void SetUp() override {
    run();
    rt->runtime().images = &codec_;
    previous_ = display::Rasterizer::instance();
    display::Rasterizer::setInstance(&rasterizer_);
    AccountPanelFixture::SetUp();
  }
  // The app goes down while this rasterizer is still installed. The former one must be put back
  // afterwards, because rasterizer_ dies with the fixture and the global pointer would be left
  // dangling.
  void TearDown() override {
    AccountPanelFixture::TearDown();
    display::Rasterizer::setInstance(previous_);
  }
  // Waits a second of test time for transitions to finish, then draws the whole stage; an earlier
  // picture of the same name is overwritten.
  void shoot(const std::string& name) {
    settle(1000);
    const auto frame = platform::qt::renderToBitmap(*StageManager::getInstance().displayFramework());
    const auto png = codec_.encodePng(frame);
    ASSERT_TRUE(png);
    const fs::path dir = fs::path(SORVANI_BINARY_DIR) / "shots";
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(png->data()),
                                                      std::streamsize(png->size()));
  }
  // Every control of the panel lies inside it, none cut off at the sides or drawn over the
  // overlay (what a scroller holds may reach below the panel: it scrolls into view).
  static void expectInside(BasePanel& panel) {
    // Box and controls are both measured in stage coordinates, so a deeply nested control can be
    // compared directly.
    const auto box = panel.getBounds(panel.stage());
    std::function<void(display::DisplayObject&, bool)> walk = [&](display::DisplayObject& object, bool scrolled) {
      // Ends the walk at a hidden object, so the children of a hidden container are not checked
      // either.
      if (!object.visible()) return;
      if (dynamic_cast<platform::controls::Button*>(&object) || dynamic_cast<platform::controls::TextInput*>(&object)) {
        const auto b = object.getBounds(panel.stage());
        EXPECT_GT(b.width, 0) << object.name();
        // Half a pixel of tolerance absorbs rounding in the layout.
        EXPECT_GE(b.x, box.x - 0.5) << object.name();
        EXPECT_LE(b.x + b.width, box.x + box.width + 0.5) << object.name();
        EXPECT_GE(b.y, box.y - 0.5) << object.name();
        if (!scrolled) {
          EXPECT_LE(b.y + b.height, box.y + box.height + 0.5) << object.name();
        }
      }
      // Switched on after the object's own check and passed by value, so it holds for everything
      // inside a scroller but not for the scroller's siblings.
      scrolled = scrolled || dynamic_cast<platform::controls::ScrollContainer*>(&object);
      if (auto* container = dynamic_cast<display::DisplayObjectContainer*>(&object))
        for (int i = 0; i < container->numChildren(); ++i) walk(*container->getChildAt(i), scrolled);
    };
    walk(panel, false);
  }

 private:
  // Built with the fixture, before SetUp runs, so the panels are measured with the real font from
  // the start.
  testsupport::QtTextEngineInUse qtText_;
  platform::qt::QtImageCodec codec_;
  platform::qt::QtRasterizer rasterizer_;
  display::Rasterizer* previous_ = nullptr;
};

TEST_F(AccountPanelShotsTest, EachPanelFitsItsControlsInsideItsBox) {
  ASSERT_TRUE(LoginPanel::show());
  LoginPanel::instance()->userNameInput()->setText("老司机");
  LoginPanel::instance()->passwordInput()->setText("s3cret");
  shoot("login_panel.png");
  expectInside(*LoginPanel::instance());
  LoginPanel::instance()->defaultBtnFunction();

  // The label is passed so that the picture shows the button as it reads when the form is opened
  // from the login panel.
  ASSERT_TRUE(RegisterScreen::show("", "", 0, "", "", RegisterScreen::Flags{"提交注册"}));
  shoot("register_panel.png");
  expectInside(*RegisterScreen::instance());
  RegisterScreen::instance()->defaultBtnFunction();

  ASSERT_TRUE(KRegisterScreen::show("", "", 0, "", "", KRegisterScreen::Flags{"提交注册"}));
  shoot("new_car_register_panel.png");
  expectInside(*KRegisterScreen::instance());
  KRegisterScreen::instance()->defaultBtnFunction();

  ASSERT_TRUE(FindPwdPanel::show());
  shoot("find_password_panel.png");
  expectInside(*FindPwdPanel::instance());
}

}  // namespace
}  // namespace app::testing
