#include "app/module/app/screen/kcard/MyKCardScreen.h"

#include "app/expand/FormTableSprit.h"
#include "app/model/app/MyCardsVO.h"
#include "app/themes/FontManager.h"
#include "platform/display/TextField.h"

namespace app {

namespace display = platform::display;
using platform::runtime::Value;

MyKCardScreen::MyKCardScreen() : TabTopScreen(false) {}

MyKCardScreen::~MyKCardScreen() = default;

void MyKCardScreen::initialize() {
  const auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLU_BIG_TITLE_TEXTFORMAT);
  title_ = std::make_shared<display::TextField>(0, 0, "我的K卡", format ? *format : display::TextFormat{});
  title_->setAutoSize(display::TextField::AutoSize::Both);
  title_->setTouchable(false);
  title_->setPosition(kInset, kInset);
  addChild(title_);
  TabTopScreen::initialize();
}

void MyKCardScreen::showCard(const std::shared_ptr<MyCardsVO>& card) {
  if (table_) {
    removeChild(table_.get(), true);
    table_.reset();
  }
  if (!card) return;
  auto row = [](const char* title, const std::optional<std::string>& value) {
    return TabDataVO(Value::object({{"title", Value(title)}, {"content", Value(value.value_or(""))}}),
                     TabDataVO::CONTENT_TYPE);
  };
  table_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      row("K卡卡号:", card->card_number), row("K卡类型:", card->card_type), row("绑定日期:", card->used_time)});
  table_->setPosition(kInset, (title_ ? title_->y() + title_->height() : 0) + kInset);
  addChild(table_);
}

double MyKCardScreen::contentHeight() const {
  if (table_) return table_->y() + table_->height() + kRoomBelow;
  return (title_ ? title_->y() + title_->height() : 0) + kRoomBelow;
}

}  // namespace app
