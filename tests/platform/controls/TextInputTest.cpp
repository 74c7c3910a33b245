/*
 * Exercises text entry from the restrict filter up to focus handling, with a FakeNativeTextEditor
 * in place of the platform's widget. A test plays the member by typing, pressing Enter or blurring
 * in the fake editor, or by touching the stage, then compares the input's text, its events and
 * what a display tree dump shows. The same text lives in the input and in its editor, and many
 * checks are about keeping the two in step. An input gets its editor once it is added, so tests
 * add it before calling editorOf().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/FocusManager.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/TextRestrict.h"
#include "platform/display/DisplayTreeDump.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/testing/FakeNativeTextEditor.h"

namespace platform::controls {
namespace {

using display::Rect;
using testing::FakeNativeTextEditor;

const std::string kIdeographicSpace = "\xE3\x80\x80";  // U+3000

// A pattern is read from left to right and the last part that covers a character decides. With
// "A-Z^Q" typed over "AQZq", A and Z are in the range, Q is taken out again by the part after the
// caret, and q was never let in, which leaves "AZ". A pattern that starts with a caret begins from
// everything allowed instead of nothing.
TEST(TextRestrictTest, AllowsWhatThePatternSays) {
  struct Case {
    std::string pattern;
    std::string typed;
    std::string kept;
  };
  const std::vector<Case> cases = {
      {"0-9", "12a3 4", "1234"},
      {"^" + kIdeographicSpace, "你" + kIdeographicSpace + "好 ok", "你好 ok"},
      {"^a-z", "aB1z", "B1"},
      {"A-Z^Q", "AQZq", "AZ"},           // a later exclusion wins over the range
      {"^a-z^m", "amx", "m"},            // and a later inclusion over the exclusion
      {"", "abc", ""},                   // an empty set allows nothing
      {"a\\-z", "a-zb", "a-z"},          // an escaped hyphen is a character, not a range
      {"-a", "-ab", "-a"},               // so is a hyphen at the start
      {"\\^", "^a", "^"},                // an escaped caret is a character
      {"z-a", "mA", "m"},                // a range written backwards
      {"\xE4\xB8\x80-\xE9\xBE\xA5", "中a文", "中文"},  // ranges beyond ASCII
  };
  // The pattern is printed on failure, as the cases have no names.
  for (const auto& c : cases) EXPECT_EQ(TextRestrict(c.pattern).filter(c.typed), c.kept) << c.pattern;
}

// Every text a member sees in an object's subtree, top to bottom.
void collectSeen(const nlohmann::ordered_json& node, std::vector<std::string>& out) {
  // A hidden object dumps as null, so it adds no text.
  if (node.is_null()) return;
  // An object's own text comes before its children's, which gives the order the expected lists are
  // written in.
  if (node.contains("text")) out.push_back(node["text"]);
  if (node.contains("children"))
    for (const auto& c : node["children"]) collectSeen(c, out);
}
std::vector<std::string> seen(const display::DisplayObject& o) {
  std::vector<std::string> out;
  // The empty matrix leaves the object's coordinates unscaled; only the texts are read here.
  collectSeen(display::DisplayTreeDump::dumpObject(o, {}), out);
  return out;
}
using Texts = std::vector<std::string>;

class TextInputTest : public test::ControlsFixture {
 protected:
  // A themed-looking input: 264 x 60 skin, paddings 12 / 16, text size 30.
  std::shared_ptr<TextInput> makeInput(std::shared_ptr<TextInput> input = std::make_shared<TextInput>()) {
    // The skin and the paddings leave a text box of 264 - 32 = 232 by 60 - 24 = 36, which later
    // tests count on.
    input->setBackgroundSkin(std::make_shared<display::Quad>(264, 60, display::rgb(0xFFFFFF)));
    input->setPaddingTop(12);
    input->setPaddingBottom(12);
    input->setPaddingLeft(16);
    input->setPaddingRight(16);
    display::TextFormat f;
    f.size = 30;
    f.color = 0x333333;
    input->setTextFormat(f);
    listening_.push_back(input->addEventListener(display::Event::CHANGE, [this](display::Event&) { ++changes; }));
    for (auto type : {TextInput::ENTER, TextInput::FOCUS_IN, TextInput::FOCUS_OUT})
      listening_.push_back(input->addEventListener(type, [this, type](display::Event&) { events.emplace_back(type); }));
    return input;
  }
  FakeNativeTextEditor& editorOf(const TextInput& input) {
    // The cast holds because the runtime's editors in these tests, like those of the factories set
    // below, are fakes. Call it only for an input that has its editor.
    auto* e = dynamic_cast<FakeNativeTextEditor*>(input.textEditor());
    EXPECT_NE(e, nullptr);
    return *e;
  }

  int changes = 0;
  std::vector<std::string> events;
  // Declared after the counter and the event list, so the handlers' subscriptions go before what
  // they write to.
  std::vector<platform::base::Subscription> listening_;
};

// Each case sets a text as the app would, puts the caret somewhere and lets the member type or
// delete once. The filters apply to the added characters only: with "1299", the caret at 2 and
// "x3" typed, x is refused and 3 goes in at 2, giving "12399" with the caret at 3. Text the app
// set is kept even where it breaks the limits.
TEST_F(TextInputTest, TypingFollowsRestrictAndMaxCharsOnWhatTheMemberAdds) {
  struct Case {
    const char* what;
    std::optional<std::string> restrict;
    int maxChars;
    std::string start;  // set by the app
    int caret;          // where the member types
    std::string typed;  // empty: one backspace
    std::string text;
    int caretAfter;
    int changes;  // including the app's own setText
  };
  // The expected changes count one for a non-empty start text and one for an edit that altered the
  // text. So "12" with "ab" refused gives 1, while an empty start with "12a3" typed also gives 1.
  // In the UTF-16 case a takes one unit and the emoji two, which fills the limit of 3 and leaves
  // no room for b.
  const std::vector<Case> cases = {
      {"digits only", "0-9", 0, "", 0, "12a3", "123", 3, 1},
      {"inside the text", "0-9", 0, "1299", 2, "x3", "12399", 3, 2},
      {"nothing allowed typed", "0-9", 0, "12", 2, "ab", "12", 2, 1},
      {"ideographic space taken out", "^" + kIdeographicSpace, 0, "", 0, "你" + kIdeographicSpace + "好", "你好", 2, 1},
      {"up to maxChars", std::nullopt, 5, "1234", 4, "567", "12345", 5, 2},
      {"maxChars counts UTF-16 units", std::nullopt, 3, "", 0, "a\xF0\x9F\x98\x80" "b", "a\xF0\x9F\x98\x80", 3, 1},
      {"app text over the limit stays", std::nullopt, 2, "abcd", 4, "x", "abcd", 4, 1},
      {"deleting is always allowed", "0-9", 2, "abcd", 4, "", "abc", 3, 2},
      {"app text against restrict stays", "0-9", 0, "abc", 3, "1", "abc1", 4, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The counter belongs to the fixture and would otherwise carry over from the case before.
    changes = 0;
    auto input = add(makeInput());
    // The limits are in place before the start text, which shows that setText() is not held to
    // them.
    input->setRestrict(c.restrict);
    input->setMaxChars(c.maxChars);
    input->setText(c.start);
    FakeNativeTextEditor& editor = editorOf(*input);
    // Equal ends make a plain caret with nothing selected. It is set after setText(), since the
    // position refers to the start text.
    editor.selectRange(c.caret, c.caret);
    if (c.typed.empty())
      editor.backspace();
    else
      editor.type(c.typed);
    EXPECT_EQ(input->text(), c.text);
    EXPECT_EQ(editor.text(), c.text);  // what was refused is gone from the editor too
    EXPECT_EQ(editor.selectionBegin(), c.caretAfter);
    EXPECT_EQ(changes, c.changes);
    // Taken away so that the next case's input is alone on the stage.
    input->removeFromParent(true);
  }
}

TEST_F(TextInputTest, PromptShowsOnlyWhileEmptyAndNotEditingAndIsNeverTheText) {
  auto input = add(makeInput());
  input->setPrompt("请输入密码");
  validateAll();
  EXPECT_EQ(input->text(), "");
  EXPECT_EQ(seen(*input), Texts{"请输入密码"});

  input->setFocus();
  // Read without validateAll(), so the prompt has to go as soon as focus arrives and not at the
  // next validation. The same holds for its return after the blur below.
  EXPECT_EQ(seen(*input), Texts{});  // the editor stands there, empty
  EXPECT_EQ(editorOf(*input).text(), "");

  editorOf(*input).blurByUser();
  EXPECT_EQ(seen(*input), Texts{"请输入密码"});

  input->setText("club");
  validateAll();
  EXPECT_EQ(seen(*input), Texts{"club"});
  input->setText("");
  validateAll();
  EXPECT_EQ(seen(*input), Texts{"请输入密码"});
}

// The mask has one bullet for each character, not for each byte: the text is seven bytes long but
// gives five bullets. text() still returns the real text.
TEST_F(TextInputTest, PasswordIsDrawnAsBulletsAndTheEditorHidesItToo) {
  auto input = add(makeInput());
  input->setDisplayAsPassword(true);
  input->setText("s3cr\xE2\x82\xAC");  // five characters, one of them three bytes long
  validateAll();
  EXPECT_EQ(input->text(), "s3cr\xE2\x82\xAC");
  EXPECT_EQ(seen(*input), Texts{"•••••"});
  EXPECT_TRUE(editorOf(*input).displayAsPassword());
  input->setFocus();
  EXPECT_EQ(seen(*input), Texts{"•••••"});  // what the dump of a run shows while editing
}

// Follows one point through the nested offsets: holder 50 plus input 100 plus padding 16 is stage
// x 166, and 200 plus padding 12 is stage y 212. The view port doubles these and adds 10 and 20,
// so the editor stands at 342, 444.
TEST_F(TextInputTest, FocusShowsTheEditorOverTheTextBoxInDevicePixelsAndItFollowsTheInput) {
  // Two device pixels per stage unit, the stage drawn 10 right and 20 down.
  display.setViewPort({10, 20, kWidth * 2, kHeight * 2});
  auto holder = add(std::make_shared<display::Sprite>());
  holder->setPosition(50, 0);
  auto input = holder->addChild(makeInput());
  input->setPosition(100, 200);
  validateAll();
  FakeNativeTextEditor& editor = editorOf(*input);
  EXPECT_FALSE(editor.isVisible());
  // The text box is in the input's own coordinates, so neither the holder nor the view port shows
  // in it.
  EXPECT_EQ(input->textBox(), (Rect{16, 12, 232, 36}));

  // Within the input, which covers 150 to 414 across and 200 to 260 down on the stage.
  tap(160, 230);
  ASSERT_TRUE(input->hasFocus());
  EXPECT_TRUE(editor.hasFocus());
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.bounds(), (Rect{10 + 2 * 166, 20 + 2 * 212, 2 * 232, 2 * 36}));
  // The text size of 30 is scaled with the stage, or the editor's text would look half as large as
  // the drawn one.
  EXPECT_EQ(editor.style().fontSize, 60);
  EXPECT_EQ(editor.style().color, display::rgb(0x333333));
  // The caret goes where the finger was.
  ASSERT_TRUE(editor.lastFocusPoint().has_value());
  EXPECT_EQ(*editor.lastFocusPoint(), (display::Point{10 + 2 * 160, 20 + 2 * 230}));
  EXPECT_EQ(events, std::vector<std::string>{"focusIn"});
  // Shown and placed before it is focused: a hidden widget takes no keyboard.
  const auto& calls = editor.calls();
  const auto shown = std::find(calls.begin(), calls.end(), "setVisible 1");
  const auto focused = std::find(calls.begin(), calls.end(), "setFocus");
  EXPECT_LT(shown, focused);

  holder->setY(-100);  // a form scrolling under the editor
  // The editor is not part of the display list, so its place is brought up to date with the
  // frames. Here stage y falls from 212 to 112.
  advanceFrames(1);
  EXPECT_EQ(editor.bounds().y, 20 + 2 * 112);
  // Hiding the parent is enough; the input's own visible flag is not touched.
  holder->setVisible(false);
  advanceFrames(1);
  EXPECT_FALSE(editor.isVisible());
}

// Each call to type() is one edit and one CHANGE, however many characters it brings. The app's
// setText() adds the third, and not a fourth when the text reaches the editor.
TEST_F(TextInputTest, TypingUpdatesTheTextAndReturnAndBlurAreAnnounced) {
  auto input = add(makeInput());
  validateAll();
  input->setFocus();
  FakeNativeTextEditor& editor = editorOf(*input);
  editor.type("你好");
  editor.type(" club");
  EXPECT_EQ(input->text(), "你好 club");
  EXPECT_EQ(changes, 2);
  editor.pressEnter();
  editor.blurByUser();
  EXPECT_EQ(events, (std::vector<std::string>{"focusIn", "enter", "focusOut"}));
  // A blur that starts in the editor has to end the input's focus as well, or the two would
  // disagree about who is editing.
  EXPECT_FALSE(input->hasFocus());
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(seen(*input), Texts{"你好 club"});  // drawn again once the editor has gone

  // The app's own text reaches the editor without coming back as a member's edit.
  input->setText("new");
  EXPECT_EQ(editor.text(), "new");
  EXPECT_EQ(changes, 3);
}

// Focus is decided when the touch ends: it has to end over the input and must not have been
// claimed by another object on the way. Distance moved does not count by itself.
TEST_F(TextInputTest, TouchFocusesWhereItEndsOverTheInputUnlessAListTookIt) {
  // A scrolling list around the input, which claims a touch that moves, for its drag.
  auto list = add(std::make_shared<display::Sprite>());
  bool dragging = false;
  // Dragging is captured by reference, so the same listener can be switched on halfway through the
  // test. The returned subscription is held until the test ends.
  const auto listening = list->addEventListener(display::TouchEvent::TOUCH, [&](display::Event& e) {
    auto& te = static_cast<display::TouchEvent&>(e);
    if (const auto* t = te.getTouch(nullptr, display::TouchPhase::Moved); t && dragging)
      stage()->claimTouch(t->id, list.get());
  });
  auto input = list->addChild(makeInput());
  validateAll();
  FakeNativeTextEditor& editor = editorOf(*input);

  touchBegan(20, 20);
  EXPECT_FALSE(input->hasFocus());  // the keyboard waits for the release
  touchEnded(30, 25);
  EXPECT_TRUE(input->hasFocus());
  input->clearFocus();

  // Released outside: nothing.
  touchBegan(20, 20);
  // The input is 60 high at the top of the stage, so y = 500 is well outside it.
  touchEnded(20, 500);
  EXPECT_FALSE(input->hasFocus());

  // Moving a little over the input, unclaimed, still focuses; a drag the list took does not.
  touchBegan(20, 20);
  touchMoved(20, 30);
  touchEnded(20, 30);
  EXPECT_TRUE(input->hasFocus());
  input->clearFocus();
  dragging = true;
  touchBegan(20, 20);
  touchMoved(20, 40);
  // This ends over the input just as the earlier move to y = 30 did, so the list's claim alone
  // makes the difference.
  touchEnded(20, 40);
  EXPECT_FALSE(input->hasFocus());

  // An editor that focuses when a touch begins.
  editor.focusOnTouchEnded = false;
  touchBegan(20, 20);
  EXPECT_TRUE(input->hasFocus());
  touchEnded(20, 20);
  input->clearFocus();

  // A tap at a place that gave focus before now does nothing, since the input is disabled.
  input->setIsEnabled(false);
  tap(20, 20);
  EXPECT_FALSE(input->hasFocus());
}

// Focus moves between inputs through the FocusManager, so focusing the second also ends the first
// one's editing and hides its editor. Pushing a scope drops a focus held outside it and turns down
// requests from outside, while inputs inside the scope can still take focus.
TEST_F(TextInputTest, OneInputEditsAtATimeAndAPopUpScopeEndsTheEditing) {
  auto first = add(makeInput());
  auto second = add(makeInput());
  second->setY(100);
  validateAll();
  first->setFocus();
  second->setFocus();
  EXPECT_FALSE(first->hasFocus());
  EXPECT_FALSE(editorOf(*first).isVisible());
  EXPECT_TRUE(second->hasFocus());
  EXPECT_EQ(FocusManager::current()->focus(), second.get());

  auto popUp = add(std::make_shared<display::Sprite>());
  FocusManager::current()->pushScope(popUp);
  EXPECT_FALSE(second->hasFocus());
  EXPECT_FALSE(editorOf(*second).hasFocus());
  first->setFocus();  // under the pop-up
  EXPECT_FALSE(first->hasFocus());

  // Added after the scope was pushed, and still counted as inside it because its parent is the
  // pop-up.
  auto inPopUp = popUp->addChild(makeInput());
  validateAll();
  inPopUp->setFocus();
  EXPECT_TRUE(inPopUp->hasFocus());
}

TEST_F(TextInputTest, LeavingTheStageEndsTheEditingAndHoverShowsTheTextCursor) {
  auto input = add(makeInput());
  validateAll();
  stage()->hover(20, 20, now());
  EXPECT_TRUE(rt.textEditors.textCursorShown);
  // y = 300 is below the input, so the pointer leaves it and the cursor changes back.
  stage()->hover(20, 300, now());
  EXPECT_FALSE(rt.textEditors.textCursorShown);

  input->setFocus();
  stage()->hover(20, 20, now());
  // Removed while it is both focused and hovered. No later blur or hover would reach it off the
  // stage, so leaving has to end both states and still announce focusOut.
  input->removeFromParent();
  EXPECT_FALSE(input->hasFocus());
  EXPECT_FALSE(editorOf(*input).isVisible());
  EXPECT_FALSE(rt.textEditors.textCursorShown);
  EXPECT_EQ(events, (std::vector<std::string>{"focusIn", "focusOut"}));
}

// An input with a skin takes the skin's size, and one without takes the size of its text, here the
// prompt, plus paddings. The unit text is cut from the right of the text box.
TEST_F(TextInputTest, MeasuresBySkinOrTextAndKeepsTheUnitAtTheRightEnd) {
  auto skinned = add(makeInput());
  auto bare = add(std::make_shared<TextInput>());
  bare->setPadding(5);
  bare->setPrompt("总金额");
  validateAll();
  EXPECT_EQ(skinned->width(), 264);
  EXPECT_EQ(skinned->height(), 60);  // a size-30 line with its paddings would be taller
  // 10 is the left and right padding together, so anything above it comes from the prompt.
  EXPECT_GT(bare->width(), 10);  // the prompt's width inside the paddings
  EXPECT_GT(bare->height(), 10 + 12);

  skinned->setUnitText("公里");
  validateAll();
  const Rect box = skinned->textBox();
  // The box loses the gap and also the unit's own width, so it has to be narrower than 232 less
  // the gap.
  EXPECT_LT(box.width, 232 - TextInput::kDefaultUnitTextGap);
  const auto tree = display::DisplayTreeDump::dumpObject(*skinned, {});
  // The unit is the last child. The input stands at 0, 0, so the dump's bounds can be compared
  // with the text box directly.
  const auto& unit = tree["children"].back();
  EXPECT_EQ(unit["text"], "公里");
  // The unit ends where the right padding begins, at 264 - 16 = 248. The tolerance allows for
  // measured text widths that are not whole numbers.
  EXPECT_NEAR(double(unit["bounds"]["x"]) + double(unit["bounds"]["width"]), 264 - 16, 0.01);
  EXPECT_NEAR(double(unit["bounds"]["x"]), box.right() + TextInput::kDefaultUnitTextGap, 0.01);
}

// In a TextArea the Enter key adds a line break to the text, so no "enter" event is announced and
// only focusIn is in the list before the blur.
TEST_F(TextInputTest, TextAreaEditsSeveralLinesWithoutEnter) {
  auto area = add(makeInput(std::make_shared<TextArea>()));
  area->setSize(400, 200);
  validateAll();
  FakeNativeTextEditor& editor = editorOf(*area);
  EXPECT_EQ(editor.kind(), runtime::NativeTextEditorKind::MultiLine);
  area->setFocus();
  editor.type("first");
  editor.pressEnter();
  editor.type("second");
  EXPECT_EQ(area->text(), "first\nsecond");
  EXPECT_EQ(events, std::vector<std::string>{"focusIn"});
  editor.blurByUser();
  EXPECT_EQ(seen(*area), Texts{"first\nsecond"});
}

// The factories are asked in order: the input's own, then the kit's, then the runtime's. Counters
// in the first two show which one was used, and that no second one was asked as well.
TEST_F(TextInputTest, TheInputsOwnFactoryWinsOverTheKitsAndTheKitsOverTheRuntimes) {
  int kitMade = 0;
  KitDefaults::textEditorFactory = [&kitMade](runtime::NativeTextEditorKind kind) {
    ++kitMade;
    return std::make_unique<FakeNativeTextEditor>(nullptr, kind);
  };
  auto kit = add(makeInput());
  EXPECT_EQ(kitMade, 1);
  EXPECT_TRUE(rt.textEditors.editors().empty());

  int ownMade = 0;
  auto own = makeInput();
  // Set between making and adding the input, because the factory is only asked when the input is
  // added. Making it has left kitMade at 1.
  own->setTextEditorFactory([&ownMade](runtime::NativeTextEditorKind kind) {
    ++ownMade;
    return std::make_unique<FakeNativeTextEditor>(nullptr, kind);
  });
  add(own);
  EXPECT_EQ(ownMade, 1);
  EXPECT_EQ(kitMade, 1);

  // The kit's factory is shared by all inputs and refers to a local counter, so it must not stay
  // set beyond this test. Without it the next input falls back to the runtime's editor.
  KitDefaults::textEditorFactory = nullptr;
  auto plain = add(makeInput());
  EXPECT_EQ(rt.textEditors.last(), plain->textEditor());
}

}  // namespace
}  // namespace platform::controls
