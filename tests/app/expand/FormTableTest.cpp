/*
 * Checks how a form table turns row records into heights, positions and titles. A row's pitch is
 * its cell height plus 56, and the table is as high as the sum of its pitches. Tests build records
 * with row, pass them to show, which lays the table out, and then read the cells or the controls
 * they handed in. Texts changed afterwards count only once reset is called on the table. The last
 * test covers titles set from a list and the refusal of a table without rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/expand/FormTableSprit.h"
#include "app/expand/IButtonListRenderer.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/TabDataVO.h"
#include "app/expand/UiFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/Check.h"
#include "platform/controls/Label.h"
#include "platform/controls/Radio.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Quad.h"

namespace app {
namespace {

namespace controls = platform::controls;
using platform::runtime::Value;

// A button row that laid itself out to a known height.
class FixedButtonList : public controls::Control, public IButtonListRenderer {
 public:
  // The height is free to choose, so a test can also claim 0, as a button list with nothing in it
  // would.
  explicit FixedButtonList(int h) : h_(h) {}
  int iheight() const override { return h_; }

 private:
  int h_;
};

// Content comes before the title because most tests here care only for the former. An undefined
// content leaves the key out, which differs from storing an empty value.
TabDataVO row(unsigned type, Value content = Value(), std::string title = "标题") {
  auto data = Value::object({{"title", title}});
  if (!content.isUndefined()) data.set("content", content);
  return TabDataVO(data, type);
}

// Makes n fresh controls in a list value. Tests that keep the list read the positions back from
// the same controls after the table has placed them.
template <class T>
Value controlsOf(int n) {
  auto list = Value::array();
  for (int i = 0; i < n; ++i) list.push(Value(std::make_shared<T>()));
  return list;
}

class FormTableTest : public testing::UiFixture {
 protected:
  // Validates before returning, so heights and positions can be read at once. The table stays on
  // the stage until a test removes it.
  std::shared_ptr<FormTableSprit> show(std::vector<TabDataVO> rows) {
    auto table = add(std::make_shared<FormTableSprit>(std::move(rows)));
    validateAll();
    return table;
  }
  // The height of one line of the cell format, measured by a label of its own.
  double oneLineHeight() {
    // The probe needs the same markup, wrapping, format and width as the cell, or the two heights
    // could differ. It holds a single space, the text an empty content row shows, and must be
    // validated before its height is read.
    auto probe = add(std::make_shared<controls::Label>());
    probe->setIsHTML(true);
    probe->setWordWrap(true);
    probe->setTextFormat(*FontManager::getInstance().getTextFormatByName("GRAY_TEXTFORMAT3"));
    probe->setText(" ");
    probe->setWidth(410);
    probe->validate();
    // Cell heights are whole numbers, so the fraction is dropped here too: 30.7 would count as 30.
    return unsigned(probe->height());
  }
};

TEST_F(FormTableTest, TableHeightIsTheSumOfCellHeightsPlus56PerRow) {
  struct Case {
    const char* name;
    // A function rather than a finished list, so the controls of a case are made when its turn
    // comes.
    std::function<std::vector<TabDataVO>()> rows;
    double expected;
  };
  auto inputs = [] {
    std::vector<TabDataVO> rows;
    // A text input cell is 30 high, so four rows give 4 * (30 + 56) = 344.
    for (int i = 0; i < 4; ++i) rows.push_back(row(TabDataVO::INPUT_TYPE, Value(std::make_shared<controls::TextInput>())));
    return rows;
  };
  // Expected values are written as cell height plus 56 where there is one row. Check boxes take 70
  // each, so three make 210; type 42 is not known to the table and gets the 37 of a picture row.
  const std::vector<Case> cases = {
      {"four text inputs", inputs, 344},
      {"picture row", [] { return std::vector{row(TabDataVO::IMAGE_TYPE)}; }, 37 + 56},
      {"unknown type as a picture row", [] { return std::vector{row(42)}; }, 37 + 56},
      {"three check boxes", [] { return std::vector{row(TabDataVO::CHECKBOX, controlsOf<controls::Check>(3))}; },
       210 + 56},
      {"text area", [] { return std::vector{row(TabDataVO::TEXT_AREA, Value(std::make_shared<controls::TextArea>()))}; },
       60 + 56},
      {"picker, button, radios, verification",
       [] {
         // These four types share the 30 high cell of a text input, hence 86 for each row. The
         // verification row takes its picture first and its button second.
         return std::vector{row(TabDataVO::CHOOSE2_TYPE, Value(std::make_shared<MyPickerList>())),
                            row(TabDataVO::BUTTON, Value(std::make_shared<controls::Button>())),
                            row(TabDataVO::RADIOBTN, controlsOf<controls::Radio>(2)),
                            row(TabDataVO::VERIFICATION_TYPE,
                                Value::array({Value(std::make_shared<platform::display::Quad>(150, 40)),
                                              Value(std::make_shared<controls::Button>())}))};
       },
       4 * 86},
      {"button list takes its iheight",
       [] { return std::vector{row(TabDataVO::BUTTON_LIST, Value(std::make_shared<FixedButtonList>(150)))}; },
       150 + 56},
      {"button list laid out to nothing", [] {
         // An iheight of 0 is not taken as it stands: the cell falls back to 37, so the row keeps
         // room for its title.
         return std::vector{row(TabDataVO::BUTTON_LIST, Value(std::make_shared<FixedButtonList>(0)))}; },
       37 + 56},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto table = show(c.rows());
    EXPECT_EQ(table->height(), c.expected);
    // Rows stand one pitch apart, and only the last has no bottom rule.
    double y = 0;
    // Walks the rows with a running y. Four inputs must stand at 0, 86, 172 and 258, with the rule
    // hidden on the fourth; a table of one row shows no rule at all.
    for (std::size_t i = 0; i < table->rows().size(); ++i) {
      const auto& r = table->rows()[i];
      EXPECT_EQ(r->y(), y);
      EXPECT_EQ(r->hlineSprite()->visible(), i + 1 < table->rows().size());
      y += r->tabContentSprite()->cellHeight() + 56;
    }
    // Takes the table off the stage so the next case starts without it.
    table->removeFromParent(true);
  }
}

TEST_F(FormTableTest, ContentRowWithoutContentIsOneLineHigh) {
  auto table = show({row(TabDataVO::CONTENT_TYPE)});
  const auto& cell = table->rows()[0]->tabContentSprite();
  // The cell holds a space instead of an empty text, which gives the label a line to measure.
  EXPECT_EQ(cell->contentText()->text(), " ");
  EXPECT_GT(cell->cellHeight(), 0u);
  EXPECT_EQ(cell->cellHeight(), oneLineHeight());
  EXPECT_EQ(table->height(), cell->cellHeight() + 56);
}

TEST_F(FormTableTest, AContentRowTakesTheHeightOfANewTextAtTheNextReset) {
  auto below = std::make_shared<controls::TextInput>();
  auto table = show({row(TabDataVO::CONTENT_TYPE, Value("机油")), row(TabDataVO::INPUT_TYPE, Value(below))});
  // A reference to the table's own list, so the reads after reset see the current layout.
  const auto& rows = table->rows();
  const unsigned oneLine = rows[0]->tabContentSprite()->cellHeight();
  std::string longText;
  for (int i = 0; i < 12; ++i) longText += "更换机油和机油滤清器，";
  // Goes to the cell alone. The row below moves only when the table is reset.
  rows[0]->tabContentSprite()->setData(Value(longText));
  table->reset();
  const unsigned grown = rows[0]->tabContentSprite()->cellHeight();
  // Twelve repeats must wrap to more than two lines, whatever the font. Exact heights are avoided
  // for that reason, and the sums below build on the measured one.
  EXPECT_GT(grown, 2 * oneLine);
  EXPECT_EQ(rows[1]->y(), grown + 56);
  EXPECT_EQ(table->height(), grown + 56 + 30 + 56);
}

// Covers the placing of controls inside their cells, read from the controls themselves. The table
// is not kept in a variable, as the stage holds it.
TEST_F(FormTableTest, ControlsArePlacedByRowType) {
  auto number = std::make_shared<controls::TextInput>();
  auto radios3 = controlsOf<controls::Radio>(3);
  auto radios4 = controlsOf<controls::Radio>(4);
  auto checks = controlsOf<controls::Check>(2);
  auto picture = std::make_shared<platform::display::Quad>(150, 40);
  auto refresh = std::make_shared<controls::Button>();
  show({row(TabDataVO::INPUT_NUM_TYPE, Value(number)), row(TabDataVO::RADIOBTN, radios3),
        row(TabDataVO::RADIOBTN, radios4), row(TabDataVO::CHECKBOX, checks),
        row(TabDataVO::VERIFICATION_TYPE, Value::array({Value(picture), Value(refresh)}))});

  EXPECT_EQ(number->restrict(), std::optional<std::string>("0-9"));
  // The input takes what the 640 wide stage leaves after 248, that is 392.
  EXPECT_EQ(number->width(), 640 - 248);
  EXPECT_EQ(number->y(), -15);
  // The step depends on the count: three radios stand 133 apart and four stand 100 apart, which
  // matches 400 shared out in whole pixels.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(radios3.at(i).as<controls::Radio>()->x(), i * 133);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(radios4.at(i).as<controls::Radio>()->x(), i * 100);
  EXPECT_EQ(checks.at(1).as<controls::Check>()->y(), 70);
  EXPECT_EQ(picture->x(), 0);
  EXPECT_EQ(picture->y(), -5);
  // The button starts 20 to the right of the picture, which is 150 wide.
  EXPECT_EQ(refresh->x(), 170);
  EXPECT_EQ(refresh->y(), -10);
}

TEST_F(FormTableTest, LabelRowShowsItsTitleUntilWrittenAndFollowsItsTextAfterReset) {
  auto value = std::make_shared<controls::Label>();
  auto below = std::make_shared<controls::TextInput>();
  auto table = show({row(TabDataVO::LABEL, Value(value), "维修项目内容"), row(TabDataVO::INPUT_TYPE, Value(below))});
  const auto& rows = table->rows();
  // The label came in empty, so the row has written its own title into it.
  EXPECT_EQ(value->text(), "维修项目内容");
  const unsigned oneLine = rows[0]->tabContentSprite()->cellHeight();
  EXPECT_GT(oneLine, 0u);
  EXPECT_EQ(rows[1]->y(), oneLine + 56);

  // A long value wraps at the value width: the row grows and the row beneath moves down.
  std::string longText;
  for (int i = 0; i < 12; ++i) longText += "更换机油和机油滤清器，";
  // Written straight to the control, as a screen would do it, and not through the cell's setData.
  value->setText(longText);
  table->reset();
  const unsigned grown = rows[0]->tabContentSprite()->cellHeight();
  EXPECT_GT(grown, 2 * oneLine);
  EXPECT_EQ(rows[1]->y(), grown + 56);
  EXPECT_EQ(table->height(), grown + 56 + 30 + 56);
  // The height of the vertical rule is compared only when it has a texture. It then ends 4 short
  // of the row's pitch of 56 over the cell.
  if (rows[0]->vlineSprite()->texture()) {
    EXPECT_NEAR(rows[0]->vlineSprite()->height(), grown + 52, 1e-6);
  }

  // A shorter value brings it back; a later frame keeps the layout as it is.
  value->setText("机油");
  table->reset();
  EXPECT_EQ(rows[0]->tabContentSprite()->cellHeight(), oneLine);
  // One more frame must neither bring the title back nor change the heights.
  frame();
  EXPECT_EQ(table->height(), oneLine + 56 + 30 + 56);
  EXPECT_EQ(value->text(), "机油");
}

TEST_F(FormTableTest, TitlesFromAListAndAMissingListRefused) {
  auto table = show({row(TabDataVO::IMAGE_TYPE, Value(), "a"), row(TabDataVO::IMAGE_TYPE, Value(), "b")});
  // Entries go to rows by position: null leaves "a" standing, the number 7 becomes the text "7",
  // and the third entry has no row and is dropped.
  table->setData(Value::array({Value(nullptr), Value(7), Value("past the end")}));
  EXPECT_EQ(table->rows()[0]->titleText()->text(), "a");
  EXPECT_EQ(table->rows()[1]->titleText()->text(), "7");
  // A value that is not a list is ignored, so the titles from the call before remain.
  table->setData(Value("not a list"));
  EXPECT_EQ(table->rows()[1]->titleText()->text(), "7");

  try {
    // The constructor must throw, so FAIL is reached only if it does not. The message is compared
    // as a whole, so rewording it breaks this test.
    FormTableSprit missing(std::nullopt);
    FAIL() << "a table without rows was made";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "先初始化screenVector");
  }
}

}  // namespace
}  // namespace app
