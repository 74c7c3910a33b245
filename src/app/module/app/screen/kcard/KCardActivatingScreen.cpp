/*
 * Builds the activation form's controls and wraps them in table rows, leaving their placing to
 * KCardForm. The screen and the table share the same control objects, so what the member enters in
 * a row is what numInput(), codeInput() and carPicker() give access to.
 */
#include "app/module/app/screen/kcard/KCardActivatingScreen.h"

#include "app/expand/FormTableSprit.h"
#include "app/expand/MyPickerList.h"
#include "app/module/general/GeneralModelLocator.h"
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

TabDataVO row(const std::string& title, Value content, unsigned type) {
  return TabDataVO(Value::object({{"title", Value(title)}, {"content", std::move(content)}}), type);
}

std::shared_ptr<controls::TextInput> input(const std::string& name) {
  auto field = std::make_shared<controls::TextInput>();
  field->setName(name);
  return field;
}

}  // namespace

KCardActivatingScreen::KCardActivatingScreen() : KCardForm() {}

KCardActivatingScreen::~KCardActivatingScreen() = default;

void KCardActivatingScreen::initSprite() {
  // Made with the screen: its mediator may arrive before the screen is laid out.
  numInput_ = input("cardNumberInput");
  codeInput_ = input("cardCodeInput");
  carPicker_ = GeneralModelLocator::getPickerList(AssetsManager::getInstance().getLanguage(kCarPromptId));
  carPicker_->setName("carPicker");
  submitBtn_ = std::make_shared<controls::Button>();
  submitBtn_->setStyleName(MyTheme::RED_BIG_BTN);
  submitBtn_->setLabel("立即激活K卡");
  // The inputs and the picker must exist by now, since the rows take their pointers as they are at
  // this moment.
  table_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      row("K卡卡号:", Value(numInput_), TabDataVO::INPUT_TYPE),
      row("K卡验证码:", Value(codeInput_), TabDataVO::INPUT_TYPE),
      row("我的爱车:", Value(carPicker_), TabDataVO::CHOOSE_TYPE)});
  // KCardForm::draw() takes a set title_ as the sign that table_ and submitBtn_ are there too, so
  // all three must be made here.
  title_ = makeTitle("K卡激活信息");
}

}  // namespace app
