/*
 * Shows three masked inputs and a button in a single panel that is made once and reused. show
 * stores its arguments through showContents before it opens the panel, and draw takes the button's
 * label and visibility from what was stored. The controls are made in the constructor and join the
 * display list in initialize, so they exist even before the panel is first shown. clear empties
 * the inputs through clearSecrets.
 */
#include "app/module/my/ChangePasswordPanel.h"

#include "app/expand/SinglePanel.h"
#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/TabDataVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/Singleton.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

namespace {

constexpr double kSideInset = 20;
constexpr double kFormInset = 10;  // the form stands this far from the left and below the header
constexpr double kButtonsFromBottom = 30;

std::shared_ptr<controls::TextInput> passwordInput(const char* name) {
  auto input = std::make_shared<controls::TextInput>();
  input->setName(name);
  input->setDisplayAsPassword(true);
  return input;
}

TabDataVO inputRow(const char* title, const std::shared_ptr<controls::TextInput>& input) {
  // The row holds the same input object as the panel's field, so what is typed in the table can be
  // read or emptied through the field.
  return TabDataVO(Value::object({{"title", Value(title)}, {"content", Value(input)}}), TabDataVO::INPUT_TYPE);
}

}  // namespace

std::shared_ptr<ChangePasswordPanel>& ChangePasswordPanel::single() { return singlePanel<ChangePasswordPanel>(); }

const std::shared_ptr<ChangePasswordPanel>& ChangePasswordPanel::instance() { return single(); }

ChangePasswordPanel::ChangePasswordPanel() {
  setName("ChangePasswordPanel");
  // These must be made before form_, whose rows take the pointers as they are at that moment.
  olderPassword_ = passwordInput("olderPassword");
  newPassword_ = passwordInput("newPassword");
  newPasswordOk_ = passwordInput("newPasswordOk");
  okbtn_ = std::make_shared<controls::Button>();
  okbtn_->setName("okbtn");
  okbtn_->setStyleName(MyTheme::RED_BIG_BTN);
  form_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      inputRow("旧密码", olderPassword_), inputRow("新密码", newPassword_), inputRow("确认新密码", newPasswordOk_)});
  form_->setName("form");
}

ChangePasswordPanel::~ChangePasswordPanel() = default;

bool ChangePasswordPanel::show(const std::string& text, const std::string& title, int gold, const std::string& key,
                               const std::string& type, std::optional<Flags> flags, Callback okFun,
                               Callback cancelFunl, const std::string& textAlign) {
  // Refers to the kept slot itself, so the instance made below is found again by the next call and
  // by instance().
  auto& panel = single();
  if (!panel) panel = std::make_shared<ChangePasswordPanel>();
  panel->showContents(text, title, gold, key, type, std::move(flags), std::move(okFun), std::move(cancelFunl),
                      textAlign);
  return openOnTop(panel);
}

void ChangePasswordPanel::showContents(const std::string& text, const std::string& title, int gold,
                                       const std::string& key, const std::string& type, std::optional<Flags> flags,
                                       Callback okFun, Callback cancelFunl, const std::string& textAlign) {
  // The list with OK goes in beside the caller's optional flags; from here on draw looks only at
  // the resulting shown_.flags.
  shown_ = keptShow(*this, text, title, gold, key, type, std::move(flags), Flags{std::string(OK)}, std::move(okFun),
                    std::move(cancelFunl), textAlign);
  // draw is where the stored flags reach the button, so a reused panel needs a new pass after each
  // show.
  invalidate();
}

void ChangePasswordPanel::initialize() {
  BasePanel::initialize();
  addHeader(AssetsManager::getInstance().getLanguage(kTitleId));
  addChild(form_);
  addChild(okbtn_);
}

void ChangePasswordPanel::draw() {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  const double width = viewPort.width - kSideInset;
  // Two thirds of the viewport: 960 gives a panel 640 high.
  const double height = viewPort.height * 2 / 3;
  setOwnSize(width, height);
  BasePanel::draw();

  form_->setPosition(kFormInset, kHeaderHeight + kFormInset);
  // Without flags the button is hidden and keeps its old label. The test is repeated below because
  // front() must not be called on an empty vector. Flags after the first have no effect here.
  okbtn_->setVisible(!shown_.flags.empty());
  if (!shown_.flags.empty()) okbtn_->setLabel(shown_.flags.front());
  okbtn_->setSize(kButtonWidth, kButtonHeight);
  // Centred, with its lower edge kButtonsFromBottom above the panel's: in a panel 640 high the
  // button ends at 610.
  okbtn_->setPosition((width - kButtonWidth) / 2, height - kButtonsFromBottom - kButtonHeight);
}

void ChangePasswordPanel::backfun() { onBackButton(); }

void ChangePasswordPanel::clear() { clearSecrets(); }

// The inputs live as long as the reused panel, so typed passwords would still be there at the next
// opening if nothing emptied them. The constructor makes all three, hence no null check; calling
// this on empty inputs changes nothing.
void ChangePasswordPanel::clearSecrets() {
  for (const auto& input : {olderPassword_, newPassword_, newPasswordOk_}) input->setText(std::string());
}

}  // namespace app
