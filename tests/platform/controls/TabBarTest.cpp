/*
 * Drives a TabBar with four unlike items and checks the tabs made from them, how they share the
 * width, how selection is announced, and how theme and subclass hooks combine with item fields.
 * The fixture's listener records the selected index at the moment of each CHANGE, so the tests can
 * compare whole histories. Tests call fill() after replacing the bar or registering theme
 * initializers, because fill() puts the bar on the stage and validates it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/Theme.h"
#include "platform/display/Quad.h"

namespace platform::controls {
namespace {

using runtime::Value;

class TabBarTest : public test::ControlsFixture {
 protected:
  TabBarTest() {
    icon->setName("news-icon");
    // The handler captures this, so the subscription is kept in the fixture for as long as the
    // test runs.
    listening_.push_back(bar->addEventListener(display::Event::CHANGE, [this](display::Event&) { changes.push_back(bar->selectedIndex()); }));
  }
  // Four items on a 640-wide bar, 100 high, at the top of the stage.
  void fill() {
    bar->setSize(640, 100);
    bar->setDataProvider({Value::object({{"label", "News"}, {"defaultIcon", Value(icon)}, {"data", "NEWS_HOME_SCREEN"}}),
                          Value::object({{"label", "Off"}, {"isEnabled", false}}), Value("plain"), Value::null()});
    add(bar);
    bar->validate();
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> l;
    for (const auto& t : bar->tabs()) l.push_back(t->label());
    return l;
  }
  std::vector<bool> selection() const {
    std::vector<bool> s;
    for (const auto& t : bar->tabs()) s.push_back(t->isSelected());
    return s;
  }

  std::shared_ptr<display::Quad> icon = std::make_shared<display::Quad>(40, 40);
  std::shared_ptr<TabBar> bar = std::make_shared<TabBar>();
  std::vector<int> changes;
  // Declared last and so destroyed first, while the vector its handler writes to still exists.
  std::vector<platform::base::Subscription> listening_;
};

TEST_F(TabBarTest, EachItemMakesATabWithItsLabelAndDefaultTabFields) {
  fill();
  EXPECT_EQ(labels(), (std::vector<std::string>{"News", "Off", "plain", ""}));
  EXPECT_EQ(bar->tabs()[0]->defaultIcon(), icon);
  EXPECT_TRUE(bar->tabs()[0]->isEnabled());
  EXPECT_FALSE(bar->tabs()[1]->isEnabled());
  bar->setIsEnabled(false);
  bar->validate();
  EXPECT_TRUE(bar->tabs()[0]->isEnabled()) << "the bar's state is not passed to its tabs";
  // Without a tab width the four tabs share the bar: 640 / 4 = 160 each.
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(bar->tabs()[i]->x(), 160.0 * i);
    EXPECT_DOUBLE_EQ(bar->tabs()[i]->width(), 160);
    EXPECT_DOUBLE_EQ(bar->tabs()[i]->height(), 100);
  }
  bar->setTabWidth(100);
  bar->setGap(10);
  bar->validate();
  // A fixed width replaces the sharing: the fourth tab starts after three tabs and three gaps, 3 *
  // (100 + 10) = 330.
  EXPECT_DOUBLE_EQ(bar->tabs()[3]->x(), 330);
  EXPECT_DOUBLE_EQ(bar->tabs()[3]->width(), 100);
}

TEST_F(TabBarTest, SelectionChangesByTapAndByCodeAreAnnounced) {
  fill();
  EXPECT_EQ(changes, (std::vector<int>{0})) << "new items select the first";
  bar->setSelectedIndex(-1);
  EXPECT_EQ(selection(), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(bar->selectedItem().isUndefined());
  tap(20, 50);
  EXPECT_EQ(bar->selectedIndex(), 0);
  EXPECT_EQ(bar->selectedItem().get("data").toString(), "NEWS_HOME_SCREEN");
  tap(20, 50);  // the selected tab again: nothing changes
  // x = 200 lies in the second tab, 160 to 320, whose item has isEnabled false; 340 below lies in
  // the third.
  tap(200, 50);  // a disabled tab
  EXPECT_EQ(changes, (std::vector<int>{0, -1, 0}));
  tap(340, 50);
  bar->setSelectedIndex(3);
  EXPECT_EQ(changes, (std::vector<int>{0, -1, 0, 2, 3}));
  EXPECT_EQ(selection(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(TabBarTest, TheThemeStylesTabsByTheTabStyleNameAndTheItemsFieldsStay) {
  Theme theme{stage()};
  theme.setInitializerForClass<Button>(
      [](Button& b) {
        b.setDefaultSkin(std::make_shared<display::Quad>(88, 88));
        b.setDefaultIcon(std::make_shared<display::Quad>(10, 10));
      },
      TabBar::DEFAULT_CHILD_STYLE_NAME_TAB);
  // The initializer is registered before this, since the tabs are styled as they come under the
  // stage. The items name no skin, so the theme's one stays.
  fill();
  EXPECT_NE(bar->tabs()[0]->currentSkin(), nullptr);
  EXPECT_EQ(bar->tabs()[0]->defaultIcon(), icon) << "set up from the item after the theme";
}

TEST_F(TabBarTest, ASubclassReplacesTheTabSetUp) {
  class Shouting : public TabBar {
   protected:
    void setUpTab(Button& tab, const Value& item) override {
      // The base goes first, as it puts the item's label on the tab; the null item gives an empty
      // label and so a lone "!".
      TabBar::setUpTab(tab, item);
      tab.setLabel(tab.label() + "!");
    }
  };
  // The listener stays on the bar made by the constructor, so changes records nothing for this
  // one.
  bar = std::make_shared<Shouting>();
  fill();
  EXPECT_EQ(labels(), (std::vector<std::string>{"News!", "Off!", "plain!", "!"}));
}

}  // namespace
}  // namespace platform::controls
