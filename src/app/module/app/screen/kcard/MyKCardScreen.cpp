/*
 * Turns one card record into a small table and, where the card's status allows, a button leading
 * to a form. The button is made up front in initSprite but joins the display list only when
 * showCard first gets a card. Each showCard call rebuilds the table, takes formId_ from formFor
 * and places the button beneath, so formId_, the label and the visibility change together.
 * contentHeight reads the resulting positions, so it has to be asked again after showCard.
 */
#include "app/module/app/screen/kcard/MyKCardScreen.h"

#include "app/expand/FormTableSprit.h"
#include "app/enum/ScreenName.h"
#include "app/model/app/MyCardsVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/display/TextField.h"

namespace app {

namespace display = platform::display;
using platform::runtime::Value;

MyKCardScreen::MyKCardScreen() : TabTopScreen(false) {}

MyKCardScreen::~MyKCardScreen() = default;

void MyKCardScreen::initialize() {
  // A missing font format is tolerated: the title then uses a default TextFormat.
  const auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLU_BIG_TITLE_TEXTFORMAT);
  title_ = std::make_shared<display::TextField>(0, 0, "我的K卡", format ? *format : display::TextFormat{});
  title_->setAutoSize(display::TextField::AutoSize::Both);
  title_->setTouchable(false);
  title_->setPosition(kInset, kInset);
  addChild(title_);
  TabTopScreen::initialize();
}

void MyKCardScreen::initSprite() {
  // Made with the screen: its mediator listens to it at its first arrival.
  formBtn_ = std::make_shared<platform::controls::Button>();
  formBtn_->setStyleName(MyTheme::RED_BIG_BTN);
  formBtn_->setName("cardFormBtn");
  formBtn_->setVisible(false);
}

std::string MyKCardScreen::formFor(const MyCardsVO& card) {
  // A card without a status counts as "", which, like any status not named below, leads to the
  // replacement form.
  const std::string status = card.card_status.value_or("");
  if (status == "已作废") return {};
  // Applied for or sent as a replacement, the card waits for its activation.
  if (status == "已申领" || status == "已补领") return std::string(ScreenName::KCARD_ACTIVATING_SCREEN);
  return std::string(ScreenName::KCARD_REPLACEMENT_SCREEN);
}

void MyKCardScreen::showCard(const std::shared_ptr<MyCardsVO>& card) {
  if (table_) {
    removeChild(table_.get(), true);
    table_.reset();
  }
  formId_ = card ? formFor(*card) : std::string();
  // Runs before the null return below, so a missing card also hides the button; a voided card
  // hides it too but still gets its table.
  formBtn_->setVisible(!formId_.empty());
  if (!formId_.empty())
    formBtn_->setLabel(AssetsManager::getInstance().getLanguage(
        formId_ == ScreenName::KCARD_ACTIVATING_SCREEN ? kActivateLabelId : kReplaceLabelId));
  if (!card) return;
  auto row = [](const char* title, const std::optional<std::string>& value) {
    return TabDataVO(Value::object({{"title", Value(title)}, {"content", Value(value.value_or(""))}}),
                     TabDataVO::CONTENT_TYPE);
  };
  table_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      row("K卡卡号:", card->card_number), row("K卡类型:", card->card_type), row("绑定日期:", card->used_time)});
  // A title at y 20 with height 30 puts the table at 20 + 30 + 20 = 70.
  table_->setPosition(kInset, (title_ ? title_->y() + title_->height() : 0) + kInset);
  addChild(table_);
  // The table's height is needed four lines down, so it is laid out now.
  table_->validate();
  if (!formBtn_->parent()) addChild(formBtn_);
  formBtn_->validate();
  // The label set above decides the width, hence the validate first; 640 wide with a button of 240
  // gives x 200.
  formBtn_->setX((viewportWidth() - formBtn_->width()) / 2);
  formBtn_->setY(table_->y() + table_->height() + kButtonGap);
}

double MyKCardScreen::contentHeight() const {
  // Before the first card the button has no parent and must not count.
  if (formBtn_->visible() && formBtn_->parent()) return formBtn_->y() + formBtn_->height() + kRoomBelow;
  if (table_) return table_->y() + table_->height() + kRoomBelow;
  return (title_ ? title_->y() + title_->height() : 0) + kRoomBelow;
}

}  // namespace app
