#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextEdit>

#include "WindowFixture.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextInput.h"
#include "platform/qt/QtNativeTextEditor.h"
#include "platform/qt/QtNativeTextEditorFactory.h"
#include "platform/qt/QtTextEngine.h"
#include "platform/runtime/Runtime.h"

namespace platform::qt {
namespace {

constexpr display::Color kSkin = display::rgb(0xCC2233);

// The window of WindowRun (a 50 x 100 stage on 100 x 200 device pixels) with
// the Qt editors as the runtime's, and one input at (5, 10): a 40 x 20 skin,
// paddings 2 and 4, so its text box is 32 x 16 at (9, 12) on the stage.
struct QtEditorRun : WindowRun {
  QtNativeTextEditorFactory editors{window};
  runtime::Runtime previous;
  std::shared_ptr<controls::TextInput> input;
  int changes = 0;
  std::vector<std::string> events;

  void SetUp() override {
    WindowRun::SetUp();
    QtTextEngine::install();
    runtime::Runtime r = runtime::Runtime::current();
    r.textEditors = &editors;
    previous = runtime::Runtime::install(r);
    // Keyboard focus moves only inside the active window.
    window.widget()->activateWindow();
    for (int i = 0; i < 20 && !window.widget()->isActiveWindow(); ++i) QCoreApplication::processEvents();
  }
  void TearDown() override {
    input.reset();
    runtime::Runtime::install(previous);
    WindowRun::TearDown();
  }

  template <class T = controls::TextInput>
  std::shared_ptr<T> addInput() {
    auto i = std::make_shared<T>();
    i->setBackgroundSkin(std::make_shared<display::Quad>(40, 20, kSkin));
    i->setPaddingTop(2);
    i->setPaddingBottom(2);
    i->setPaddingLeft(4);
    i->setPaddingRight(4);
    display::TextFormat f;
    f.size = 6;
    i->setTextFormat(f);
    i->setPosition(5, 10);
    listening_.push_back(i->addEventListener(display::Event::CHANGE, [this](display::Event&) { ++changes; }));
    for (auto type : {controls::TextInput::ENTER, controls::TextInput::FOCUS_IN, controls::TextInput::FOCUS_OUT})
      listening_.push_back(i->addEventListener(type, [this, type](display::Event&) { events.emplace_back(type); }));
    display.stage()->addChild(i);
    scheduler.advanceTo(scheduler.now() + 20);  // a frame validates it
    return i;
  }
  void click(QWidget* target, QPoint at) {
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(target, &e);
    }
  }
  void commit(QWidget* editor, const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(editor, &e);
  }
  std::vector<platform::base::Subscription> listening_;
};

TEST_F(QtEditorRun, ATapShowsALineEditOverTheTextBoxAndWhatIsTypedReachesTheInput) {
  input = addInput();
  input->setRestrict("0-9");
  auto* line = window.widget()->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->isVisible());  // the drawn text stands in until the input is focused

  click(window.widget(), {30, 40});
  ASSERT_TRUE(input->hasFocus());
  EXPECT_TRUE(line->isVisible());
  EXPECT_TRUE(line->hasFocus());
  EXPECT_EQ(line->geometry(), QRect(18, 24, 64, 32));
  EXPECT_EQ(line->font().pixelSize(), 12);
  // No background of its own: the skin shows through the editor.
  const display::Bitmap frame = window.grab();
  EXPECT_EQ(frame.pixels[std::size_t(40 * frame.width + 70)], kSkin);

  commit(line, QStringLiteral("12a3"));  // an input method's committed text
  EXPECT_EQ(input->text(), "123");
  EXPECT_EQ(line->text(), QStringLiteral("123"));
  EXPECT_EQ(line->cursorPosition(), 3);
  EXPECT_EQ(changes, 1);

  // The scripted run's "type" goes to the focused editor.
  auto run = runner("type 45x\nquit\n");
  application.notifyFirstScreen();
  scheduler.advanceTo(scheduler.now() + 100);
  EXPECT_EQ(input->text(), "12345");

  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(line, &enter);
  // A tap on the canvas elsewhere ends the editing and the drawn text comes back.
  // (Qt moves the focus to what a real click lands on; a sent event moves none.)
  ASSERT_TRUE(window.widget()->isActiveWindow());
  window.widget()->setFocus(Qt::MouseFocusReason);
  click(window.widget(), {90, 190});
  EXPECT_FALSE(input->hasFocus());
  EXPECT_FALSE(line->isVisible());
  EXPECT_EQ(events, (std::vector<std::string>{"focusIn", "enter", "focusOut"}));

  input->setText("9");  // the app's own text reaches the editor, not as a member's edit
  EXPECT_EQ(line->text(), QStringLiteral("9"));
  EXPECT_EQ(changes, 3);
}

TEST_F(QtEditorRun, FocusMovesBetweenInputsAndPasswordsUseThePasswordEcho) {
  input = addInput();
  auto second = addInput();
  second->setY(40);
  second->setDisplayAsPassword(true);
  scheduler.advanceTo(scheduler.now() + 20);
  auto lines = window.widget()->findChildren<QLineEdit*>();
  ASSERT_EQ(lines.size(), 2);
  input->setFocus();
  second->setFocus();
  EXPECT_FALSE(input->hasFocus());
  EXPECT_TRUE(second->hasFocus());
  EXPECT_FALSE(lines[0]->isVisible());
  EXPECT_TRUE(lines[1]->hasFocus());
  EXPECT_EQ(lines[1]->echoMode(), QLineEdit::Password);

  second.reset();  // an input that goes while editing leaves the canvas the keyboard
  display.stage()->removeChildren(1);
  EXPECT_EQ(window.widget()->findChildren<QLineEdit*>().size(), 1);
}

TEST_F(QtEditorRun, ATextAreaEditsInATextEditWithLineBreaks) {
  auto area = addInput<controls::TextArea>();
  input = area;
  auto* edit = window.widget()->findChild<QTextEdit*>();
  ASSERT_NE(edit, nullptr);
  area->setFocus();
  ASSERT_TRUE(edit->isVisible());
  commit(edit, QStringLiteral("一"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(edit, &enter);
  commit(edit, QStringLiteral("二"));
  EXPECT_EQ(area->text(), "一\n二");
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(events, std::vector<std::string>{"focusIn"});  // no "enter" from a text area
  area->setText("三");
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("三"));
  EXPECT_EQ(changes, 4);  // the app's text is not reported back as an edit
}

}  // namespace
}  // namespace platform::qt
