/*
 * Builds the application form and switches it between two states: the full form, or a title alone
 * that serves as the notice. Both states use the same controls, which are hidden rather than
 * removed, and the reported height follows the state.
 */
#include "app/module/app/screen/kcard/KCardApplyScreen.h"

#include "app/expand/FormTableSprit.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/display/TextField.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

std::string language(const char* id) { return AssetsManager::getInstance().getLanguage(id); }

TabDataVO row(const std::string& title, Value content, unsigned type) {
  return TabDataVO(Value::object({{"title", Value(title)}, {"content", std::move(content)}}), type);
}

}  // namespace

KCardApplyScreen::KCardApplyScreen() : KCardForm() {}

KCardApplyScreen::~KCardApplyScreen() = default;

void KCardApplyScreen::initSprite() {
  // Made with the screen: its mediator may arrive before the screen is laid out.
  mobileInput_ = std::make_shared<controls::TextInput>();
  mobileInput_->setName("mobileInput");
  mobileInput_->setPrompt(language("10000098"));
  codeInput_ = std::make_shared<controls::TextInput>();
  codeInput_->setName("codeInput");
  codeInput_->setPrompt(language("10000099"));
  sendCodeBtn_ = std::make_shared<controls::Button>();
  sendCodeBtn_->setStyleName(MyTheme::ORANGE_BTN);
  sendCodeBtn_->setLabel("立即发送");
  submitBtn_ = std::make_shared<controls::Button>();
  submitBtn_->setStyleName(MyTheme::RED_BIG_BTN);
  submitBtn_->setLabel(language("10000100"));
  // The send button's row has a blank title, so the button stands under the mobile number without
  // a label of its own.
  table_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      row(language("10000095"), Value(mobileInput_), TabDataVO::INPUT_NUM_TYPE),
      row(" ", Value(sendCodeBtn_), TabDataVO::BUTTON),
      row(language("10000096"), Value(codeInput_), TabDataVO::INPUT_NUM_TYPE)});
  title_ = makeTitle(language("10000092"));
}

// Needs the controls from initSprite(). Table and button change together because contentHeight()
// judges the state by the button alone.
void KCardApplyScreen::showForm(bool formShown) {
  table_->setVisible(formShown);
  submitBtn_->setVisible(formShown);
  title_->setText(language(formShown ? "10000092" : "10000239"));
}

// The notice ends at the title: with y 20 and height 40 it gives 20 + 40 + 40 = 100. The hidden
// button keeps its position, so measuring to it would leave empty room to scroll. Positions are
// those of the last draw().
double KCardApplyScreen::contentHeight() const {
  if (!submitBtn_->visible()) return title_->y() + title_->height() + kRoomBelow;
  return submitBtn_->y() + submitBtn_->height() + kRoomBelow;
}

}  // namespace app
