/*
 * Checks how a screen with a header, a strip of tabs and an inner navigator lays itself out,
 * styles its buttons and switches content, along with the plain tab screen, the tab bar and the
 * bottom bar flag. ThreeTabs turns a set of options into a header, tab data and perhaps a list,
 * all in place before the base initialize runs. The fixture puts that screen on the UI layer of
 * main and validates it, so a test reads finished positions, then moves the virtual clock past the
 * fades. The last test also draws through the theme and Qt and saves two PNG frames.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "UiFixture.h"
#include "app/core/AppServices.h"
#include "app/core/IMainUI.h"
#include "app/core/StageManager.h"
#include "app/core/UIManager.h"
#include "app/expand/Alert.h"
#include "app/expand/BasePanel.h"
#include "app/expand/BaseList.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/BaseTabBar.h"
#include "app/expand/TabScreen.h"
#include "app/expand/TabTopScreen.h"
#include "app/expand/TopHeader.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Quad.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtRasterizer.h"

namespace app::testing {
namespace {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

// A tab screen of three (or a given number of) probe tabs under a header.
class ThreeTabs : public TabTopScreen {
 public:
  struct Options {
    bool onTop = false;
    int tabs = 3;
    std::optional<std::string> ownStyle = std::nullopt;  // the middle tab's own style
    std::optional<std::string> headerOnlyStyle = std::nullopt;
    bool bottomBar = true;
    bool withList = false;
  };
  // The base class is constructed before options_, so bottomBar is read while o still holds its
  // values. After the move the body has to use options_ instead of o.
  explicit ThreeTabs(Options o) : TabTopScreen(o.bottomBar), options_(std::move(o)) {
    // Called just when a style is given, because setting even the default HEADER_BLUE here changes
    // the result: the tab buttons then end up with no style name.
    if (options_.headerOnlyStyle) setTopStyle(*options_.headerOnlyStyle);
    setTabBtnOnTop(options_.onTop);
  }
  void selectTab(int i) { _btnGroup->setSelectedIndex(i); }

 protected:
  void initialize() override {
    addTopHeader(std::string("资讯"));
    std::vector<TabScreenDataVO> tabs;
    // Four labels limit options_.tabs to 4. The ids count up from 'A' with the index, so the third
    // tab, 活动, has id C.
    const char* labels[] = {"官方", "视频", "活动", "更多"};
    for (int i = 0; i < options_.tabs; ++i)
      tabs.emplace_back(labels[i], std::string(1, char('A' + i)), ScreenClass::of<ProbeScreen>(), false,
                        i == 1 ? options_.ownStyle : std::nullopt);
    screenVector = std::move(tabs);
    if (options_.withList) {
      platform::runtime::ValueList rows;
      for (int i = 1; i <= 20; ++i) rows.push_back(Value::object({{"label", "第 " + std::to_string(i) + " 条资讯"}}));
      addList(std::make_shared<controls::ListCollection>(rows),
              [] { return std::make_shared<controls::DefaultListItemRenderer>(); });
    }
    TabTopScreen::initialize();
  }
  // As feature screens do, a list under a tab strip moves below it in the screen's own drawing.
  void draw() override {
    // The base pass runs first because the list is placed from the strip's y and height. Giving
    // the list the rest of the viewport keeps its lower edge at the bottom: top + (1136 - top) =
    // 1136. A screen with no strip or no list is left as the base drew it.
    TabTopScreen::draw();
    if (_list && _btnLayer) {
      const double top = _btnLayer->y() + _btnLayer->height();
      _list->setY(top);
      _list->setHeight(viewportHeight() - top);
    }
  }

 private:
  Options options_;
};

// A main UI stand-in that records the bottom bar.
class BarRecorder : public display::Sprite, public IMainUI {
 public:
  void showScreen(std::string_view, const Value&) override {}
  // Keeps the calls in order, so comparing the whole vector checks the values and also that
  // nothing else touched the bar.
  void setBottomBarVisible(bool flag) override { bars.push_back(flag); }
  BaseScreenNavigator* navigator() const override { return nullptr; }
  std::vector<bool> bars;
};

class TabScreens : public UiFixture {
 protected:
  ~TabScreens() override {
    AppServices::resetForTests();
  }
  // Validates before returning, so callers read final positions and styles. An earlier screen is
  // not removed: a second call in one test adds its screen over the first.
  std::shared_ptr<ThreeTabs> show(ThreeTabs::Options o = {}) {
    auto screen = BaseScreen::create<ThreeTabs>(std::move(o));
    main->uiLayer()->addChild(screen);
    validateAll();
    return screen;
  }
  static std::vector<std::string> styles(const TabTopScreen& s) {
    std::vector<std::string> out;
    for (const auto& b : s.buttons()) out.push_back(b->styleName());
    return out;
  }
  static std::vector<std::string> labels(const TabTopScreen& s) {
    std::vector<std::string> out;
    for (const auto& b : s.buttons()) out.push_back(b->label());
    return out;
  }
};

// Three tabs split 640 into widths of 213.33, while the x positions are cut to whole pixels: the
// third tab's 426.67 becomes 426, not 427.
TEST_F(TabScreens, TabsBelowTheHeaderShareTheViewportAndShowTheFirstTab) {
  auto screen = show();
  const auto& buttons = screen->buttons();
  ASSERT_EQ(buttons.size(), 3u);
  std::vector<double> xs;
  for (const auto& b : buttons) {
    EXPECT_NEAR(b->width(), 213.33, 0.01);
    xs.push_back(b->x());
  }
  EXPECT_EQ(xs, (std::vector<double>{0, 213, 426}));
  EXPECT_EQ(styles(*screen), (std::vector<std::string>{"TAB_BTN", "TAB_BTN", "TAB_BTN"}));
  EXPECT_EQ(labels(*screen), (std::vector<std::string>{"官方", "视频", "活动"}));
  EXPECT_EQ(screen->btnDict().at(buttons[2].get()), "C");

  const auto& header = *screen->topHeader();
  EXPECT_EQ(screen->getChildIndex(&header), 0);
  EXPECT_EQ(header.styleName(), "HEADER_BLUE");
  EXPECT_DOUBLE_EQ(header.width(), 640);
  EXPECT_DOUBLE_EQ(header.height(), 77);
  EXPECT_DOUBLE_EQ(screen->btnLayer()->y(), 77);
  const auto& nav = *screen->navigator();
  EXPECT_DOUBLE_EQ(nav.y(), screen->btnLayer()->y() + screen->btnLayer()->height());
  EXPECT_DOUBLE_EQ(nav.height(), 0);  // the default insets; tab screens size themselves from the viewport

  EXPECT_EQ(nav.activeScreenID(), "A");
  auto a = std::dynamic_pointer_cast<ProbeScreen>(nav.activeScreen());
  advance(120);  // the inner fade is 0.1 s
  EXPECT_EQ(a->count("initComplete"), 1);

  screen->selectTab(2);
  advance(120);
  EXPECT_EQ(nav.activeScreenID(), "C");
  // Every layout pass selects the first tab again.
  screen->invalidate();
  validateAll();
  advance(120);
  EXPECT_EQ(nav.activeScreenID(), "A");
  // The pointer taken on the first visit sees the second one too, so returning to a tab reuses its
  // screen object and completes it again.
  EXPECT_EQ(a->count("initComplete"), 2);
}

// In the header the buttons keep a fixed width of 100, so three of them take 300 and start at (640
// - 300) / 2 = 170. The strip then needs no row of its own, and the content begins right at the
// header's lower edge, 77.
TEST_F(TabScreens, TabsInTheHeaderAreHundredWideWithGroupStylesAtTheEnds) {
  auto three = show({.onTop = true});
  for (const auto& b : three->buttons()) EXPECT_DOUBLE_EQ(b->width(), 100);
  EXPECT_EQ(styles(*three), (std::vector<std::string>{"TOP_GROUP_LEFT_BTN", "", "TOP_GROUP_RIGHT_BTN"}));
  EXPECT_EQ(labels(*three), (std::vector<std::string>{"官方", "视频", "活动"}));
  EXPECT_DOUBLE_EQ(three->btnLayer()->x(), (640 - 300) / 2.0);
  EXPECT_DOUBLE_EQ(three->navigator()->y(), 77);

  auto two = show({.onTop = true, .tabs = 2});
  EXPECT_EQ(styles(*two), (std::vector<std::string>{"TOP_GROUP_LEFT_BTN", "TOP_GROUP_RIGHT_BTN"}));
}

TEST_F(TabScreens, StyleRulesForTabsBelowTheHeader) {
  // A tab with its own style takes its whole look from it: no label.
  auto own = show({.ownStyle = std::string("NEWS_VIDEO_BTN")});
  EXPECT_EQ(styles(*own), (std::vector<std::string>{"TAB_BTN", "NEWS_VIDEO_BTN", "TAB_BTN"}));
  EXPECT_EQ(labels(*own), (std::vector<std::string>{"官方", "", "活动"}));
  // Setting only the header style leaves the tab buttons without one.
  auto plain = show({.headerOnlyStyle = std::string("HEADER_BLUE")});
  EXPECT_EQ(styles(*plain), (std::vector<std::string>{"", "", ""}));
}

TEST_F(TabScreens, WithoutTabsOnlyHeaderAndContentAreLaidOutAndInitCompleteSetsTheBottomBar) {
  auto recorder = std::make_shared<BarRecorder>();
  // Set before the screen is created, so a bar change during creation or layout would show up as
  // an extra entry in bars.
  UIManager::getInstance().setMainUI(recorder);
  class Plain : public TabTopScreen {
   public:
    using TabTopScreen::TabTopScreen;

   protected:
    void initialize() override {
      addTopHeader();
      addScrollContainer({std::make_shared<display::Quad>(100, 2000)});
      TabTopScreen::initialize();
    }
  };
  auto screen = BaseScreen::create<Plain>(false);
  main->uiLayer()->addChild(screen);
  validateAll();
  EXPECT_EQ(screen->navigator(), nullptr);
  EXPECT_EQ(screen->btnLayer(), nullptr);
  EXPECT_DOUBLE_EQ(screen->scroll()->y(), 77);
  EXPECT_DOUBLE_EQ(screen->scroll()->height(), 1136 - 77);
  EXPECT_EQ(screen->newsHeight(), 1136 - 77 - 150 - 100 + 15);
  screen->initComplete();
  EXPECT_EQ(recorder->bars, std::vector<bool>{false});
}

TEST_F(TabScreens, TabScreenKeepsTheViewportAndShowsTheBottomBar) {
  auto recorder = std::make_shared<BarRecorder>();
  UIManager::getInstance().setMainUI(recorder);
  class Shared : public TabScreen {
   public:
    int screenWidth() const { return _screen_width; }
    int screenHeight() const { return _screen_height; }
  };
  // Not added to the stage or validated: the size must already be there after create().
  auto screen = BaseScreen::create<Shared>();
  EXPECT_EQ(screen->screenWidth(), 640);
  EXPECT_EQ(screen->screenHeight(), 1136);
  screen->initComplete();
  EXPECT_EQ(recorder->bars, std::vector<bool>{true});
}

TEST_F(TabScreens, BaseTabBarLabelsFromItemsAndDisablesOnlyThroughThem) {
  auto bar = std::make_shared<BaseTabBar>();
  // Four kinds of item: an object with a label, a bare string used as the label, an object that
  // just sets isEnabled, and null, which still makes a tab but with an empty label.
  bar->setDataProvider({Value::object({{"label", "资讯"}}), Value("互动"), Value::object({{"isEnabled", false}}),
                        Value::null()});
  main->uiLayer()->addChild(bar);
  validateAll();
  const auto& tabs = bar->tabs();
  ASSERT_EQ(tabs.size(), 4u);
  EXPECT_EQ(tabs[0]->label(), "资讯");
  EXPECT_EQ(tabs[1]->label(), "互动");
  EXPECT_EQ(tabs[3]->label(), "");
  EXPECT_FALSE(tabs[2]->isEnabled());
  // Disabling the bar does not reach its tabs; the third is disabled by its own item.
  bar->setIsEnabled(false);
  EXPECT_TRUE(tabs[0]->isEnabled());
}

// Draws a tab screen (header, three tabs, a list of 20 rows) through the theme and the
// Qt painter, and writes the frame to the build tree for a look.
TEST_F(TabScreens, RendersHeaderTabsAndListOffscreen) {
  // Made before the screen, so the theme is in place when the screen's controls are first
  // validated.
  auto theme = std::make_shared<MyTheme>(stage(), false);
  auto screen = show({.withList = true});
  ASSERT_NE(screen->list(), nullptr);
  advance(600);  // the inner fade and the list's first page
  validateAll();
  frame();
  EXPECT_DOUBLE_EQ(screen->list()->width(), 640);
  EXPECT_DOUBLE_EQ(screen->list()->y() + screen->list()->height(), 1136);
  EXPECT_EQ(screen->list()->collection()->length(), 20);

  const display::Bitmap bits = platform::qt::renderToBitmap(display);
  ASSERT_EQ(bits.width, int(kWidth));
  ASSERT_EQ(bits.height, int(kHeight));
  platform::qt::QtImageCodec codec;
  const auto png = codec.encodePng(bits);
  ASSERT_TRUE(png.has_value());
  const auto dir = std::filesystem::path(SORVANI_BINARY_DIR) / "test-output";
  std::filesystem::create_directories(dir);
  // The stream is a temporary, closed at the end of this statement, so the size check below sees
  // the complete file.
  std::ofstream(dir / "tab_top_screen.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
  EXPECT_GT(std::filesystem::file_size(dir / "tab_top_screen.png"), 1000u);
  // The header band differs from the rows below it.
  EXPECT_NE(bits.pixel(320, 30), bits.pixel(320, 600));

  // Then a panel over the same screen, and the message box over the panel.
  struct TitledPanel : BasePanel {
    TitledPanel() { setTitle("基本信息"); }
  };
  auto panel = std::make_shared<TitledPanel>();
  ASSERT_TRUE(UIManager::getInstance().popUpContentManager()->toOpen(panel, nullptr));
  ASSERT_TRUE(Alert::show("确定要删除这条记录吗？<br>删除后无法恢复。", "提示", Alert::Flags{"确定", "取消"}));
  validateAll();
  frame();
  const display::Bitmap over = platform::qt::renderToBitmap(display);
  const auto overPng = codec.encodePng(over);
  ASSERT_TRUE(overPng.has_value());
  std::ofstream(dir / "tab_top_screen_alert.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(overPng->data()), std::streamsize(overPng->size()));
  // The overlays dim the header where no box covers it; the message box is lighter than that.
  const auto& box = *Alert::instance();
  EXPECT_NE(over.pixel(320, 30), bits.pixel(320, 30));
  EXPECT_NE(over.pixel(int(box.x() + 30), int(box.y() + box.height() / 2)), over.pixel(320, 30));
  // Taken off the stage while the theme still exists; the fixture destructor would do it only
  // after the theme is gone.
  main->removeFromParent();
  theme.reset();
}

}  // namespace
}  // namespace app::testing
