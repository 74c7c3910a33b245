/*
 * Tests the page that lists provinces and their city buttons, the opening of a city's address, and
 * the layout of the buttons. One canned answer fills the province list; selecting a province
 * rebuilds the buttons, and a tap hands the city's address to the fake opener, which records it.
 * The address rules are tested on the mediator's static function and the wrapping on a renderer
 * placed directly on the stage, so neither needs the page.
 */
#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "app/module/app/mediator/breakrule/BreakRuleScreenMediator.h"
#include "app/module/app/screen/breakrule/BreakRuleScreen.h"
#include "app/module/app/view/breakrule/BreakRuleListItemRenderer.h"
#include "app/module/app/view/breakrule/MyButtonListRenderer.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

// The key "provice" has to stay as spelled, since the page reads it that way. The provinces cover
// three cases: two plain cities, one city that brings its own style in "active", and no "sub" at
// all.
constexpr const char* kIllegal =
    R"({"provice":[{"name":"江苏","sub":[{"name":"南京","url":"http://127.0.0.1:8080/illegal/3201.html"},
                                          {"name":"苏州","url":"https://jj.example.cn/sz"}]},
                   {"name":"上海","sub":[{"name":"上海","url":"http://127.0.0.1:8080/illegal/3101.html","active":"HOT_CITY"}]},
                   {"name":"西藏"}],
        "city":[]})";

class ViolationLookup : public BookingFixture {
 protected:
  BreakRuleScreen* open() {
    showScreen(ScreenName::BREAK_RULE_SEARCH_SCREEN);
    return dynamic_cast<BreakRuleScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  // Empty both when there is no button renderer yet and when the renderer holds no buttons.
  static std::vector<std::string> labels(const BreakRuleScreen& page) {
    std::vector<std::string> out;
    if (page.cityButtons())
      for (const auto& b : page.cityButtons()->btnarr()) out.push_back(b->label());
    return out;
  }
};

TEST_F(ViolationLookup, TheFirstProvinceIsSelectedAndEachProvinceShowsItsOwnCities) {
  auto* page = open();
  ASSERT_NE(page, nullptr);
  // Until the provinces come there is no city area.
  EXPECT_EQ(page->cityArea(), nullptr);
  ASSERT_TRUE(answer("general/illegal", kIllegal));
  settle();
  EXPECT_EQ(page->list()->selectedIndex(), 0);
  EXPECT_EQ(labels(*page), (std::vector<std::string>{"南京", "苏州"}));
  // A city without "active" gets this default style; the one with it takes the value as its style
  // name.
  EXPECT_EQ(page->cityButtons()->btnarr()[0]->styleName(), MyTheme::ALPHA_BUTTON);
  // No settle follows the selection, so the buttons must be rebuilt within the call.
  page->list()->setSelectedIndex(1);
  EXPECT_EQ(labels(*page), (std::vector<std::string>{"上海"}));
  EXPECT_EQ(page->cityButtons()->btnarr()[0]->styleName(), "HOT_CITY");
  // A province without cities shows none.
  page->list()->setSelectedIndex(2);
  EXPECT_TRUE(labels(*page).empty());

  // Each arrival asks again and starts on the first province.
  showScreen(ScreenName::APPLICATION_SCREEN);
  open();
  // Counts both visits: one request from the first and one from this.
  EXPECT_EQ(sentOf("general/illegal").size(), 2u);
  ASSERT_TRUE(answer("general/illegal", kIllegal));
  settle();
  // The pointer comes from the first visit, so this also relies on the page being kept between
  // visits.
  EXPECT_EQ(labels(*page), (std::vector<std::string>{"南京", "苏州"}));
}

TEST_F(ViolationLookup, ACityButtonOpensItsPageInTheBrowser) {
  auto* page = open();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(answer("general/illegal", kIllegal));
  settle();
  tapOn(*page->cityButtons()->btnarr()[1]);
  settle();
  EXPECT_EQ(rt->urlOpener.opened(), (std::vector<std::string>{"https://jj.example.cn/sz"}));
}

TEST_F(ViolationLookup, OnlyAbsoluteWebAddressesAreOpened) {
  // The scheme is compared without regard to case, as the capital HTTPS shows. The refused entries
  // are a relative path, an address without a scheme, three other schemes, one with a space in it,
  // and an empty one.
  const struct {
    const char* url;
    bool opened;
  } cases[] = {
      {"http://www.jsgajj.gov.cn/", true},
      {"HTTPS://jj.example.cn/query?city=3201", true},
      {"illegal/3201.html", false},
      {"//www.jsgajj.gov.cn/", false},
      {"javascript:alert(1)", false},
      {"tel:12122", false},
      {"file:///etc/passwd", false},
      {"http://www.jsgajj.gov.cn/ 查询", false},
      {"", false},
  };
  for (const auto& c : cases) {
    rt->urlOpener.clear();
    EXPECT_EQ(BreakRuleScreenMediator::openCity(Value::object({{"name", "南京"}, {"url", c.url}})), c.opened) << c.url;
    // The return value is checked against what really reached the opener, so a refusal that still
    // opened the address would be caught.
    EXPECT_EQ(rt->urlOpener.opened().size(), c.opened ? 1u : 0u) << c.url;
  }
  rt->urlOpener.clear();
  // A number is refused instead of being turned into text.
  EXPECT_FALSE(BreakRuleScreenMediator::openCity(Value::object({{"name", "南京"}, {"url", 3201}})));
  EXPECT_TRUE(rt->urlOpener.opened().empty());
}

TEST_F(ViolationLookup, ButtonsWrapAtTheAreasWidthAndAWideFirstButtonLeavesTheTopRowEmpty) {
  auto cities = Value::array();
  for (const char* name : {"南京", "苏州", "无锡", "常州"}) cities.push(Value::object({{"name", name}}));
  auto buttons = std::make_shared<MyButtonListRenderer>(cities, 0);
  stage()->addChild(buttons);
  buttons->validate();
  // Button width depends on the font, so it is measured and used as the unit. All four names have
  // two characters, which lets one width stand for all.
  const double width = buttons->btnarr()[0]->width();
  ASSERT_GT(width, 0);
  // Room for two buttons and the gap between them, not three.
  buttons->setAreaWidth(2 * width + MyButtonListRenderer::kGap + 1);
  // The second button ends at 2 * width + kGap, one pixel inside the area. The third would end at
  // 3 * width + 2 * kGap, so it moves to a new row at x 0, and two rows give the height.
  buttons->validate();
  const auto& b = buttons->btnarr();
  EXPECT_EQ(b[0]->y(), 0);
  EXPECT_EQ(b[1]->x(), width + MyButtonListRenderer::kGap);
  EXPECT_EQ(b[2]->x(), 0);
  EXPECT_EQ(b[2]->y(), MyButtonListRenderer::kRowPitch);
  EXPECT_EQ(buttons->iheight(), 2 * MyButtonListRenderer::kRowPitch);
  // Narrower than one button: every button starts a row of its own, the first too.
  buttons->setAreaWidth(width - 1);
  buttons->validate();
  // A button that does not fit moves down a row even when it is the first in its row. Four buttons
  // thus take rows 1 to 4, row 0 stays empty, and the height counts five rows.
  EXPECT_EQ(b[0]->y(), MyButtonListRenderer::kRowPitch);
  EXPECT_EQ(b[3]->y(), 4 * MyButtonListRenderer::kRowPitch);
  EXPECT_EQ(buttons->iheight(), 5 * MyButtonListRenderer::kRowPitch);
  // The renderer was put on the stage by hand, so no screen takes it off again.
  buttons->removeFromParent(true);
}

}  // namespace
}  // namespace app::testing
