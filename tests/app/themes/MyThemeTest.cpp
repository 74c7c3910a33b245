/*
 * Checks which look MyTheme gives to controls, and when. A control is styled as it is first added
 * to the stage, by its exact class and its style names, so the tests set names, flags and
 * registrations before calling add and read the skins afterwards, with validate in between where
 * size or state matters. Pictures are compared through the fixture's shows and textureOf. Other
 * tests cover the theme's caches of cut textures and text formats, where the first request for a
 * name decides what later ones get, and the tiled background with its disposal.
 */
#include <gtest/gtest.h>

#include "platform/controls/Screen.h"

#include "app/expand/BaseScreen.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ThemeFixture.h"
#include "app/expand/MyLabel.h"
#include "app/expand/MyPickerList.h"
#include "app/model/general/DistrictVO.h"
#include "app/expand/MyVerticalCenteredPopUpContentManager.h"
#include "app/expand/TopHeader.h"
#include "platform/controls/Button.h"
#include "platform/controls/Check.h"
#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/NumericStepper.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/VerticalCenteredPopUpContentManager.h"
#include "platform/display/Sprite.h"
#include "platform/display/TiledImage.h"

namespace {

namespace controls = platform::controls;
namespace display = platform::display;
using app::MyTheme;
using controls::Button;
using Slot = Button::Slot;

class MyThemeTest : public app::testing::ThemeFixture {
 protected:
  // The name goes on before the button is added, because the theme looks at style names only at
  // the first addition. An empty style leaves the button unnamed.
  std::shared_ptr<Button> styledButton(const std::string& style) {
    auto b = std::make_shared<Button>();
    if (!style.empty()) b->addStyleName(style);
    return add(b);
  }
  // A null skin, or one that is not a Scale9Image, gives a rectangle of -1 values, which matches
  // no real grid and so fails the comparison without a crash.
  static display::Rect gridOf(const display::DisplayObject* skin) {
    auto* nine = dynamic_cast<const display::Scale9Image*>(skin);
    return nine ? nine->textures().grid : display::Rect{-1, -1, -1, -1};
  }
};

// A row or label class of a feature that the theme does not name.
class UnnamedRow : public controls::DefaultListItemRenderer {};
class UnnamedLabel : public controls::Label {};
class UnnamedPicker : public controls::PickerList {};

// Exact comparison of doubles is enough here, since the expected grids are whole numbers that pass
// through no arithmetic in these tests.
bool sameRect(const display::Rect& a, const display::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST_F(MyThemeTest, EveryPictureTheLooksAskForIsInTheThemeAtlas) {
  const std::vector<std::string> names = {
      "primary-background", "alphbtnimg", "button-up-skin", "button-down-skin", "button-disabled-skin",
      "button-selected-up-skin", "button-selected-disabled-skin", "redBigbtn-on", "orengeBtn-on",
      "rightArowBtn-on", "icarBtn-on", "buttongrouptopleft-up", "buttongrouptopleft-on", "tabbtn-up", "tabbtn-on",
      "topGroupBtnLeft-on", "topGroupBtnLeft_off", "topGroupBtnRight_on", "topGroupBtnRight_off", "homeNew-up",
      "homeNew-on", "videoNew-up", "videoNew-on", "marketNew-up", "marketNew-on", "driverBbsTop-up",
      "driverBbsTop-on", "driverGroup-up", "driverGroup-on", "mall-up", "mall-on", "driverActivty-up",
      "driverActivty-on", "sharebtn", "sharebtn_on", "tab-up-skin", "tab-down-skin", "tab-selected-skin",
      "topbarbgimg", "list-item-up-skin", "list-item-selected-skin", "list-inset-item-middle-up-skin",
      "vertical-scroll-bar-thumb-skin", "background-skin", "background-disabled-skin", "chackbtn-bg",
      "chackbtn-on", "check-selected-disabled-icon", "radio-selected-up-icon", "radio-selected-disabled-icon",
      "picker-list-icon", "picker-list-item-selected-icon", "page-indicator-normal-skin",
      "page-indicator-selected-skin", "callout-arrow-top-skin", "callout-arrow-right-skin",
      "callout-arrow-bottom-skin", "callout-arrow-left-skin", "addIcon", "minusIcon"};
  for (const auto& name : names) EXPECT_NE(theme().getTexture(name), nullptr) << name;
  // And the packaged atlases' pictures the looks take from there.
  for (const char* name : {"topban_bg", "statuslist-up", "statuslist-on", "list-left-arrow-on", "list-left-arrow-dis",
                           "list-right-arrow-on", "list-right-arrow-dis", "back_on", "set_on"})
    EXPECT_NE(app::AssetsManager::getInstance().getTexture("uiImg", name), nullptr) << name;
  for (const char* name : {"homeNews", "videoNews", "markethuodong"})
    EXPECT_NE(app::AssetsManager::getInstance().getTexture("mainIcon", name), nullptr) << name;
  // Proves that a missing picture gives null; without that, the loops above would pass for any
  // name at all.
  EXPECT_EQ(theme().getTexture("no-such-skin"), nullptr);
}

TEST_F(MyThemeTest, AStyleNameRegisteredForTheExactClassWinsOverItsPlainLook) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<Button>()> make;
    const char* upPicture;  // of the default skin, or of the up icon for checks
    double naturalWidth, naturalHeight;
  };
  // The cases hold factories and not buttons, so each button is created, styled and measured in
  // its own turn of the loop.
  const std::vector<Case> cases = {
      {"plain button", [&] { return styledButton(""); }, "button-up-skin", 60, 60},
      {"RED_BIG_BTN", [&] { return styledButton(MyTheme::RED_BIG_BTN); }, "redBigbtn-on", 182, 76},
      {"ORANGE_BTN", [&] { return styledButton(MyTheme::ORANGE_BTN); }, "orengeBtn-on", 158, 59},
      {"an unknown name falls back to the plain look", [&] { return styledButton("NO_SUCH_BTN"); },
       "button-up-skin", 60, 60},
  };
  for (const auto& c : cases) {
    auto b = c.make();
    // The button has been given no size, so after validation its width and height are those that
    // come from its skin and the theme's settings.
    b->validate();
    EXPECT_TRUE(shows(b->skin(Slot::Default).get(), c.upPicture)) << c.what;
    EXPECT_EQ(b->width(), c.naturalWidth) << c.what;
    EXPECT_EQ(b->height(), c.naturalHeight) << c.what;
  }
  // A styled button's disabled state shows the disabled box at the style's own size, label unchanged.
  auto red = styledButton(MyTheme::RED_BIG_BTN);
  EXPECT_TRUE(shows(red->skin(Slot::Disabled).get(), "background-disabled-skin"));
  EXPECT_EQ(red->skin(Slot::Disabled)->width(), 182);
  EXPECT_FALSE(red->labelProperties(Slot::Disabled).textFormat.has_value());

  // Button names act on plain buttons only: a check box keeps its own look.
  auto check = std::make_shared<controls::Check>();
  check->addStyleName(MyTheme::ORANGE_BTN);
  add(check);
  EXPECT_EQ(check->skin(Slot::Default), nullptr);
  EXPECT_TRUE(shows(check->icon(Slot::Up).get(), "chackbtn-bg"));
  // A selected check held down shows the same picture as an unselected one at rest, and an
  // unselected one held down shows the other picture, so pressing already swaps the two.
  EXPECT_TRUE(shows(check->icon(Slot::SelectedDown).get(), "chackbtn-bg"));
  EXPECT_TRUE(shows(check->icon(Slot::Down).get(), "chackbtn-on"));

  // ALPHA_BUTTON: nothing behind the label unless selected, still 60 x 60 to the finger.
  auto alpha = styledButton(MyTheme::ALPHA_BUTTON);
  EXPECT_EQ(alpha->skin(Slot::Default), nullptr);
  EXPECT_TRUE(shows(alpha->skin(Slot::DefaultSelected).get(), "alphbtnimg"));
  EXPECT_EQ(alpha->minTouchWidth(), 60);
}

TEST_F(MyThemeTest, TheAppsOwnClassesAreStyledApartFromTheKitsAndOnlyOnce) {
  // Set before the labels are added, because the theme copies the flag while styling. The unnamed
  // label staying false shows that the flag reaches a label only through the theme.
  app::Data::getInstance().embedFonts = true;
  auto kitLabel = add(std::make_shared<controls::Label>());
  auto appLabel = add(std::make_shared<app::MyLabel>());
  auto unnamed = add(std::make_shared<UnnamedLabel>());
  EXPECT_TRUE(kitLabel->embedFonts());
  EXPECT_TRUE(appLabel->embedFonts());
  EXPECT_FALSE(unnamed->embedFonts());  // a subclass gets nothing from its base's registration

  auto kitPicker = add(std::make_shared<controls::PickerList>());
  auto appPicker = add(std::make_shared<app::MyPickerList>());
  auto unnamedPicker = add(std::make_shared<UnnamedPicker>());
  // Both pickers are viewed through the base class so that one loop can hold the kit's class and
  // the app's to the same settings.
  for (controls::PickerList* p : {kitPicker.get(), static_cast<controls::PickerList*>(appPicker.get())}) {
    auto* manager = dynamic_cast<app::MyVerticalCenteredPopUpContentManager*>(p->popUpContentManager().get());
    // A picker with another kind of manager gives null in the cast, and the assertion stops before
    // the margins are read through it.
    ASSERT_NE(manager, nullptr) << p->className();
    EXPECT_EQ(manager->marginTop, 24);
    EXPECT_EQ(manager->marginLeft, 24);
    EXPECT_EQ(p->labelField(), "text");
    EXPECT_TRUE(shows(p->button()->defaultIcon().get(), "picker-list-icon"));
  }
  EXPECT_EQ(dynamic_cast<app::MyVerticalCenteredPopUpContentManager*>(unnamedPicker->popUpContentManager().get()),
            nullptr);

  // Styled once: what the app sets after the first addition survives removal and a second addition.
  auto b = styledButton(MyTheme::RED_BIG_BTN);
  auto own = std::make_shared<display::Image>(theme().getTexture("alphbtnimg"));
  b->setDefaultSkin(own);
  // The second name would select another look if the theme styled the button again, so this makes
  // a repeated styling visible when the button returns to the stage.
  b->addStyleName(MyTheme::ORANGE_BTN);
  b->removeFromParent();
  add(b);
  EXPECT_EQ(b->skin(Slot::Default), own);
  // What the app set before adding is replaced.
  auto early = std::make_shared<Button>();
  early->setDefaultSkin(own);
  // A value the theme does not use: 3 must have become 16 after the addition.
  early->setPaddingLeft(3);
  add(early);
  EXPECT_NE(early->skin(Slot::Default), own);
  EXPECT_EQ(early->paddingLeft(), 16);

  // Every screen, the kit's class and the app's subclasses alike, gets the theme's design density.
  auto kitScreen = add(std::make_shared<controls::Screen>());
  auto appScreen = add(std::make_shared<app::BaseScreen>());
  // Without this, the two comparisons below would also hold if theme and screens were all left at
  // zero.
  EXPECT_GT(theme().originalDPI(), 0);
  EXPECT_EQ(kitScreen->originalDPI(), theme().originalDPI());
  EXPECT_EQ(appScreen->originalDPI(), theme().originalDPI());
}

TEST_F(MyThemeTest, AMessageAreaSitsInTheTextInputsBox) {
  auto input = add(std::make_shared<controls::TextInput>());
  auto area = add(std::make_shared<controls::TextArea>());
  // The area is converted to TextInput, so the same checks run on both; the trace names the class
  // in a failure.
  for (controls::TextInput* box : {input.get(), static_cast<controls::TextInput*>(area.get())}) {
    SCOPED_TRACE(box->className());
    EXPECT_TRUE(shows(box->backgroundSkin().get(), "background-skin"));
    EXPECT_EQ(box->paddingLeft(), 16);
  }
}

TEST_F(MyThemeTest, TabPicturesKeepTheCutsMadeAtStart) {
  auto tab = styledButton(MyTheme::TAB_BTN);
  EXPECT_TRUE(shows(tab->skin(Slot::Default).get(), "tabbtn-up"));
  // The grid is x, y, width and height of the part that stretches. Here columns 51 up to 125 and
  // rows 26 up to 29 stretch, while the borders around them keep their size. The selected picture
  // has the same columns but stretches rows 26 up to 34.
  EXPECT_TRUE(sameRect(gridOf(tab->skin(Slot::Default).get()), {51, 26, 74, 3}));
  EXPECT_TRUE(sameRect(gridOf(tab->skin(Slot::DefaultSelected).get()), {51, 26, 74, 8}));

  // Whatever a later request passes, the first cut of a name is the one given.
  auto again = theme().getScaleTexture("tabbtn-on", MyTheme::SCALE_9, display::Rect{1, 1, 1, 1});
  ASSERT_TRUE(again.has_value());
  EXPECT_TRUE(sameRect(std::get<MyTheme::Scale9Textures>(*again).grid, {51, 26, 74, 8}));
  // A name's first request fixes its kind too; an unknown kind and a missing picture give nothing.
  auto three = theme().getScaleTexture("sharebtn", MyTheme::SCALE_3, std::nullopt, 50, 100);
  ASSERT_TRUE(three.has_value());
  auto asNine = theme().getScaleTexture("sharebtn", MyTheme::SCALE_9, display::Rect{5, 5, 5, 5});
  ASSERT_TRUE(asNine.has_value());
  // The request asked for nine parts, but the result still holds the three-part cut with the 100
  // given at the first request. If the kind had changed, std::get would throw.
  EXPECT_EQ(std::get<MyTheme::Scale3Textures>(*asNine).secondRegionSize, 100);
  // The text SCALE_9 is the constant's name and not its value, so it counts as an unknown kind.
  EXPECT_FALSE(theme().getScaleTexture("button-up-skin", "SCALE_9").has_value());
  EXPECT_FALSE(theme().getScaleTexture("no-such-skin", MyTheme::SCALE_9, display::Rect{1, 1, 1, 1}).has_value());
}

TEST_F(MyThemeTest, TheTiledBackgroundLiesUnderEverythingAndFollowsTheStage) {
  add(std::make_shared<display::Sprite>());  // a layer of the app, added later
  // Child 0 is the lowest in the drawing order, so finding the background there while another
  // layer is present proves that it lies underneath.
  auto* background = dynamic_cast<display::TiledImage*>(stage()->getChildAt(0));
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background, theme().primaryBackground().get());
  EXPECT_EQ(background->width(), 640);
  EXPECT_EQ(background->height(), 1136);
  stage()->setStageSize(768, 1024);
  EXPECT_EQ(background->width(), 768);
  EXPECT_EQ(background->height(), 1024);

  // The count is taken just before disposal, so a difference of one means that the background went
  // and the app's own layer stayed.
  const int before = stage()->numChildren();
  theme().dispose();
  EXPECT_EQ(stage()->numChildren(), before - 1);
  EXPECT_EQ(theme().primaryBackground(), nullptr);
  // Disposed, the theme styles nothing more.
  auto late = styledButton("");
  EXPECT_EQ(late->skin(Slot::Default), nullptr);
}

TEST_F(MyThemeTest, RowLooksGoByExactRowClass) {
  // The registration has to come before the row is added, since styling happens at that moment and
  // a subclass inherits no look from its base.
  theme().registerRowClass<UnnamedRow>(MyTheme::RowLook::Item);
  auto row = add(std::make_shared<UnnamedRow>());
  row->setIsPressed(true);
  row->validate();
  EXPECT_TRUE(shows(row->currentSkin(), "list-inset-item-middle-up-skin"));
  // The press is cleared before the row is selected, so the skin checked next can come only from
  // the selection.
  row->setIsPressed(false);
  row->setIsSelected(true);
  row->validate();
  EXPECT_TRUE(shows(row->currentSkin(), "list-item-selected-skin"));
  EXPECT_EQ(row->paddingLeft(), 32);

  // The kit's own row without the picker-row name gets nothing.
  auto plain = add(std::make_shared<controls::DefaultListItemRenderer>());
  plain->validate();
  EXPECT_EQ(plain->currentSkin(), nullptr);

  // In a picker's list the selected row keeps the up skin, pressed or not, and is marked by its icon;
  // the other rows hold an empty space of the mark's size.
  auto pickerRow = std::make_shared<controls::DefaultListItemRenderer>();
  pickerRow->addStyleName(MyTheme::COMPONENT_NAME_PICKER_LIST_ITEM_RENDERER);
  add(pickerRow);
  pickerRow->setIsPressed(true);
  pickerRow->validate();
  EXPECT_TRUE(shows(pickerRow->currentSkin(), "list-item-selected-skin"));
  // Read while the row is unselected, so this is the width of the empty space. It must equal the
  // width of the mark, so that the room taken by the icon does not change with the selection.
  const double placeholderWidth = pickerRow->currentIcon()->width();
  // The press is still on here, which makes this the selected and pressed case; an unselected
  // pressed row has just shown the other skin.
  pickerRow->setIsSelected(true);
  pickerRow->validate();
  EXPECT_TRUE(shows(pickerRow->currentSkin(), "list-item-up-skin"));
  EXPECT_TRUE(shows(pickerRow->currentIcon(), "picker-list-item-selected-icon"));
  EXPECT_EQ(pickerRow->currentIcon()->width(), placeholderWidth);
}

TEST_F(MyThemeTest, PickerRowsAreLabelledAsThePickerLabelsItsEntries) {
  auto picker = add(std::make_shared<app::MyPickerList>());
  // The two entries carry their label differently: this object in its name, the plain one below
  // under the text key. Both must end up as row labels.
  auto series = std::make_shared<app::DistrictVO>();
  series->name = "Kavlo S7";
  picker->setDataProvider(std::make_shared<controls::ListCollection>(
      platform::runtime::ValueList{platform::runtime::Value(series), platform::runtime::Value::object({{"text", "Kavlo S5"}})}));
  picker->validate();
  picker->openList();
  ASSERT_TRUE(picker->isOpen());
  // The list is validated before the search, so that its rows are built and hold their data.
  picker->list()->validate();
  std::vector<std::string> labels;
  // Walks the whole tree below the list with a stack of its own, because the rows may sit at any
  // depth inside containers.
  std::vector<display::DisplayObject*> todo{picker->list().get()};
  while (!todo.empty()) {
    auto* o = todo.back();
    todo.pop_back();
    // Rows without an entry are passed over, so they add no empty label to the result.
    if (auto* row = dynamic_cast<controls::DefaultListItemRenderer*>(o); row && !row->data().isNullish())
      labels.push_back(row->label());
    if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(o))
      for (int i = 0; i < c->numChildren(); ++i) todo.push_back(c->getChildAt(i));
  }
  // The stack visits the last child first, so labels are not collected in the order of the
  // entries. Sorting makes the comparison independent of that and leaves only the set of labels to
  // be checked.
  std::sort(labels.begin(), labels.end());
  EXPECT_EQ(labels, (std::vector<std::string>{"Kavlo S5", "Kavlo S7"}));
  picker->closeList();
}

TEST_F(MyThemeTest, StepperButtonsAreBarePicturesAndHeadersTakeTheirStyle) {
  auto stepper = add(std::make_shared<controls::NumericStepper>());
  for (Button* b : {stepper->incrementButton(), stepper->decrementButton()}) {
    // The stepper must already have made its buttons when it was added; the assertion stops the
    // test before a missing one is used.
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->hasStyleName(MyTheme::ALPHA_BUTTON));
    EXPECT_EQ(b->label(), "");
  }
  EXPECT_TRUE(shows(stepper->incrementButton()->skin(Slot::Default).get(), "addIcon"));
  EXPECT_TRUE(shows(stepper->decrementButton()->skin(Slot::Default).get(), "minusIcon"));

  // Set before the header is added, for the title takes the flag when the theme styles it.
  app::Data::getInstance().embedFonts = true;
  auto blue = std::make_shared<app::TopHeader>();
  blue->addStyleName(MyTheme::HEADER_BLUE);
  add(blue);
  // Compares the texture itself with the one AssetsManager gives, since this picture comes from
  // the packaged uiImg atlas.
  EXPECT_EQ(textureOf(blue->backgroundSkin().get()),
            app::AssetsManager::getInstance().getTexture("uiImg", "topban_bg").get());
  EXPECT_EQ(blue->titleTextFormat().size, 32);
  EXPECT_EQ(blue->titleTextFormat().color, 0xFFFFFFu);
  EXPECT_TRUE(blue->titleEmbedFonts());
  EXPECT_EQ(blue->paddingLeft(), 14);
  // Each blue header has a cut of its own; the round one comes from the cache.
  auto other = std::make_shared<app::TopHeader>(true);
  other->addStyleName(MyTheme::HEADER_BLUE);
  add(other);
  // Compares the skin objects and not their textures: both headers show the same picture, but each
  // must own a separate skin.
  EXPECT_NE(other->backgroundSkin(), blue->backgroundSkin());
  ASSERT_NE(other->backBtn, nullptr);
  // The assertion on the size also guards the index below, and the back button must be the only
  // item on the left.
  ASSERT_EQ(other->leftItems().size(), 1u);
  EXPECT_EQ(other->leftItems()[0], other->backBtn);
  auto round = std::make_shared<app::TopHeader>();
  round->addStyleName(MyTheme::ROUND_HEADER_BLUE);
  add(round);
  EXPECT_TRUE(shows(round->backgroundSkin().get(), "topbarbgimg"));
  // The kit's plain header gets nothing, style name or not.
  auto kit = std::make_shared<controls::Header>();
  kit->addStyleName(MyTheme::HEADER_BLUE);
  add(kit);
  EXPECT_EQ(kit->backgroundSkin(), nullptr);
}

}  // namespace

// Drives each named format through a pointer to its accessor, so that one loop checks both the
// values and the caching. It stands after the unnamed namespace has closed, but the fixture and
// aliases declared there stay visible to the end of the file.
TEST_F(MyThemeTest, NamedTextFormatsKeepTheirValuesAndTheFontOfTheirFirstUse) {
  using Accessor = const MyTheme::TextFormat& (MyTheme::*)();
  struct Case {
    const char* name;
    Accessor format;
    double size;
    std::uint32_t color;
    std::optional<bool> bold;
  };
  const Case cases[] = {
      {"header", &MyTheme::headerTextFormat, 32, 0xFFFFFF, true},
      {"smallUIDark", &MyTheme::smallUIDarkTextFormat, 24, 0x949494, true},
      {"smallUIDisabled", &MyTheme::smallUIDisabledTextFormat, 24, 0x333333, true},
      {"largeUISelected", &MyTheme::largeUISelectedTextFormat, 30, 0x0066AF, true},
      {"rightArrowbtn", &MyTheme::rightArrowbtnTextFormat, 30, 0x666666, true},
      {"smallLight", &MyTheme::smallLightTextFormat, 24, 0xFFFFFF, std::nullopt},
      {"mediumDark", &MyTheme::mediumDarkTextFormat, 28, 0x949494, std::nullopt},
      {"btn", &MyTheme::btnTextFormat, 28, 0x949494, std::nullopt},
  };
  // A format is made with the family named at its first use and kept after.
  MyTheme::fontName = "WenQuanYi Micro Hei";
  const MyTheme::TextFormat& early = theme().largeLightTextFormat();
  // The switch comes after largeLight is made and before the loop, so that the format kept above
  // must hold the old family while the formats in the table are expected to carry Arial.
  MyTheme::fontName = "Arial";
  EXPECT_EQ(&theme().largeLightTextFormat(), &early);
  EXPECT_EQ(early.font, "WenQuanYi Micro Hei");
  EXPECT_EQ(early.size, 30);
  EXPECT_EQ(early.color, 0xFFFFFFu);
  EXPECT_FALSE(early.bold.has_value());

  for (const Case& c : cases) {
    const MyTheme::TextFormat& f = (theme().*c.format)();
    // Equal addresses mean that the second call returned the kept object and not an equal copy.
    EXPECT_EQ(&(theme().*c.format)(), &f) << c.name;
    // Starts from a default format and fills in just four fields, so the comparison also fails if
    // the theme sets a margin, an alignment or another field. An absent bold stays unset and is
    // not the same as false.
    MyTheme::TextFormat expected;
    expected.font = "Arial";
    expected.size = c.size;
    expected.color = c.color;
    expected.bold = c.bold;
    EXPECT_EQ(f, expected) << c.name;  // nothing else is set
  }
}
