/*
 * Builds the replacement form's controls, wraps them in table rows and leaves their placing to
 * KCardForm. Reason and region are kept by position in small arrays, which applyReason() and
 * picker() turn into numbers counted from 1. The verification picture and the cost arrive later
 * and replace what the rows show at first.
 */
#include "app/module/app/screen/kcard/KCardReplacementScreen.h"

#include "app/expand/FormTableSprit.h"
#include "app/expand/MyPickerList.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Radio.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

// In the order of kRegionPromptIds and of the levels picker() takes, so all three must change
// together.
constexpr std::array<const char*, 3> kPickerNames = {"provincePicker", "cityPicker", "districtPicker"};

TabDataVO row(const std::string& title, Value content, unsigned type) {
  return TabDataVO(Value::object({{"title", Value(title)}, {"content", std::move(content)}}), type);
}

std::shared_ptr<controls::TextInput> input(const std::string& prompt, const std::string& name) {
  auto field = std::make_shared<controls::TextInput>();
  field->setPrompt(prompt);
  field->setName(name);
  return field;
}

}  // namespace

KCardReplacementScreen::KCardReplacementScreen() : KCardForm() {}

KCardReplacementScreen::~KCardReplacementScreen() = default;

void KCardReplacementScreen::initSprite() {
  // Made with the screen: its mediator may arrive before the screen is laid out.
  reasonGroup_ = std::make_shared<controls::ToggleGroup>();
  Value reasons = Value::array();
  // The order decides what applyReason() returns: the first label gives 1, the second 2. There
  // must be a label for each entry of reasonRadios_.
  const char* labels[] = {"K卡遗失", "K卡损坏"};
  for (std::size_t i = 0; i < reasonRadios_.size(); ++i) {
    reasonRadios_[i] = std::make_shared<controls::Radio>();
    reasonRadios_[i]->setLabel(labels[i]);
    reasonGroup_->addItem(reasonRadios_[i]);
    reasons.push(Value(reasonRadios_[i]));
  }
  // A reason is chosen from the start, so applyReason() gives 1 until the member picks another; an
  // index of -1 would give 0.
  reasonGroup_->setSelectedIndex(0);
  nameInput_ = input("请输入名字", "ownerInput");
  auto& assets = AssetsManager::getInstance();
  for (std::size_t i = 0; i < pickers_.size(); ++i) {
    pickers_[i] = GeneralModelLocator::getPickerList(assets.getLanguage(kRegionPromptIds[i]),
                                                     Value("GeneralDistrictItemRenderer"));
    pickers_[i]->setName(kPickerNames[i]);
  }
  addressInput_ = input("请输入地址", "addressInput");
  mobileInput_ = input("请输入手机号", "mobileInput");
  costLabel_ = std::make_shared<controls::Label>();
  costLabel_->setName("costLabel");
  // A placeholder until showVerification() brings the real picture.
  verificationImage_ = std::make_shared<display::Image>(assets.getTexture("uiImg", "veryfireImg"));
  verificationImage_->setName("verificationImage");
  verificationImage_->setTouchable(false);
  refreshBtn_ = std::make_shared<controls::Button>();
  refreshBtn_->setStyleName(MyTheme::ALPHA_BUTTON);
  refreshBtn_->setLabel("换一张");
  codeInput_ = input("请输入验证码", "codeInput");
  submitBtn_ = std::make_shared<controls::Button>();
  submitBtn_->setStyleName(MyTheme::RED_BIG_BTN);
  submitBtn_->setLabel("立即补领K卡");
  // The radio row and the verification row take an array of controls, the others a single one. The
  // city and district rows have blank titles, as they continue the address begun in the province
  // row.
  table_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      row("申请缘由:", reasons, TabDataVO::RADIOBTN),
      row("车主姓名:", Value(nameInput_), TabDataVO::INPUT_TYPE),
      row("物流地址 ", Value(pickers_[0]), TabDataVO::CHOOSE_TYPE),
      row(" ", Value(pickers_[1]), TabDataVO::CHOOSE_TYPE),
      row(" ", Value(pickers_[2]), TabDataVO::CHOOSE_TYPE),
      row("具体地址:", Value(addressInput_), TabDataVO::INPUT_TYPE),
      row("手机号码:", Value(mobileInput_), TabDataVO::INPUT_TYPE),
      row("花费K币:", Value(costLabel_), TabDataVO::LABEL),
      row("验证码:", Value::array({Value(verificationImage_), Value(refreshBtn_)}), TabDataVO::VERIFICATION_TYPE),
      row("输入验证码:", Value(codeInput_), TabDataVO::INPUT_TYPE)});
  title_ = makeTitle("K卡补领信息");
}

int KCardReplacementScreen::applyReason() const { return reasonGroup_->selectedIndex() + 1; }

// Levels count from 1 and the array from 0: level 2 gives pickers_[1], while 0 and 4 give null,
// which the caller must expect.
std::shared_ptr<MyPickerList> KCardReplacementScreen::picker(int level) const {
  if (level < 1 || level > int(pickers_.size())) return nullptr;
  return pickers_[std::size_t(level - 1)];
}

// Without a picture the present one stays.
void KCardReplacementScreen::showVerification(const std::shared_ptr<display::Texture>& picture) {
  if (!picture) return;
  verificationImage_->setTexture(picture);
  // The new picture may differ in size from the one it replaces, so the image is fitted to it
  // after the change.
  verificationImage_->readjustSize();
}

// A cost of 50 shows as "50K币". The table is reset after the text is set, so that it works with
// the new label.
void KCardReplacementScreen::showCost(int coins) {
  costLabel_->setText(std::to_string(coins) + kCoinUnit);
  table_->reset();
}

}  // namespace app
