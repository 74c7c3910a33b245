/*
 * Checks that FontManager makes one text format per known name, with the family held in msyhFont
 * at the first request, and keeps it from then on. The family is static and outlives a test, so
 * the fixture sets it before each test and puts the default back afterwards, resetting the app
 * services both times.
 */
#include <gtest/gtest.h>

#include "app/core/AppServices.h"
#include "app/themes/FontManager.h"

namespace {

using app::AppServices;
using app::FontManager;
using platform::display::TextAlign;

class FontManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppServices::resetForTests();
    FontManager::msyhFont = "Arial";
  }
  void TearDown() override {
    AppServices::resetForTests();
    FontManager::msyhFont = std::string(FontManager::kDefaultFont);
  }
  FontManager& fonts() { return FontManager::getInstance(); }
};

TEST_F(FontManagerTest, OneRecordPerNameWithTheFontOfItsFirstRequest) {
  auto first = fonts().getTextFormatByName("GRAY_TEXTFORMAT3");
  ASSERT_NE(first, nullptr);
  FontManager::msyhFont = "WenQuanYi Micro Hei";
  EXPECT_EQ(fonts().getTextFormatByName(FontManager::GRAY_TEXTFORMAT3), first);
  EXPECT_EQ(first->font, "Arial");
  // A name first asked after the change takes the new family.
  EXPECT_EQ(fonts().getTextFormatByName("GRAY_TEXTFORMAT5")->font, "WenQuanYi Micro Hei");
}

TEST_F(FontManagerTest, NamesOutsideTheTableGiveNothingEveryTime) {
  // The second round would show a miss that had been stored as a record.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(fonts().getTextFormatByName("gray_textformat"), nullptr);
    EXPECT_EQ(fonts().getTextFormatByName("GRAY_TEXTFORMAT4"), nullptr);
    EXPECT_EQ(fonts().getTextFormatByName(""), nullptr);
  }
}

TEST_F(FontManagerTest, FormatsCarryTheirRowsAndLeaveTheRestUnset) {
  auto body = fonts().getTextFormatByName("BLACK_Text_TEXTFORMAT");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->size, 36);
  EXPECT_EQ(body->color, 0x222222u);
  // These fields are optional, and an unset optional equals no value, so each comparison also
  // proves that the field is set.
  EXPECT_EQ(body->bold, true);
  EXPECT_EQ(body->align, TextAlign::Left);
  EXPECT_EQ(body->leftMargin, 10);
  EXPECT_EQ(body->rightMargin, 10);
  EXPECT_EQ(body->indent, 80);
  EXPECT_EQ(body->leading, 10);
  EXPECT_EQ(fonts().getTextFormatByName("BLACK1_Text_TEXTFORMAT")->indent, 40);

  auto gray = fonts().getTextFormatByName("GRAY_TEXTFORMAT2");
  EXPECT_EQ(gray->size, 24);
  EXPECT_EQ(gray->color, 0x949494u);
  // Unset differs from false: this format says nothing about bold, while GRAY_TEXTFORMAT3 below
  // turns it off explicitly.
  EXPECT_FALSE(gray->bold.has_value());
  EXPECT_FALSE(gray->align.has_value());
  EXPECT_FALSE(gray->indent.has_value());

  auto alert = fonts().getTextFormatByName("ALERT_CONTENT_TEXTFORMAT");
  EXPECT_EQ(alert->color, 0x562D03u);
  EXPECT_EQ(alert->align, TextAlign::Center);
  EXPECT_EQ(fonts().getTextFormatByName("GRAY_TEXTFORMAT3")->bold, false);
  EXPECT_EQ(fonts().getTextFormatByName("RED_LIST_TITLE_TEXTFORMAT")->align, TextAlign::Right);
}

}  // namespace
