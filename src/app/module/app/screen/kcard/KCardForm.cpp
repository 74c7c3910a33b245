/*
 * Adds the title, table and submit button that a subclass has made, then stacks them from top to
 * bottom. Each position depends on the measured height of the part above, so the order in draw()
 * matters.
 */
#include "app/module/app/screen/kcard/KCardForm.h"

#include "app/expand/FormTableSprit.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Button.h"
#include "platform/display/TextField.h"

namespace app {

namespace display = platform::display;

// Falls back to a default format when the named one is not found. The size follows the text, which
// draw() needs to place the table below it.
std::shared_ptr<display::TextField> KCardForm::makeTitle(const std::string& text) {
  const auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLU_BIG_TITLE_TEXTFORMAT);
  auto title = std::make_shared<display::TextField>(0, 0, text, format ? *format : display::TextFormat{});
  title->setAutoSize(display::TextField::AutoSize::Both);
  title->setTouchable(false);
  return title;
}

void KCardForm::initialize() {
  addChild(title_);
  addChild(table_);
  addChild(submitBtn_);
  TabTopScreen::initialize();
}

void KCardForm::draw() {
  TabTopScreen::draw();
  if (!title_) return;
  title_->setPosition(kInset, kInset);
  table_->setPosition(kInset, title_->y() + title_->height() + kInset);
  // The table's rows are laid out when it validates: only then is its height the rows'.
  table_->validate();
  // Validated before its width is read for centring: in a viewport of 640, a button 400 wide gets
  // x = 120.
  submitBtn_->validate();
  submitBtn_->setX((viewportWidth() - submitBtn_->width()) / 2);
  submitBtn_->setY(table_->y() + table_->height() + kSubmitGap);
}

double KCardForm::contentHeight() const { return submitBtn_->y() + submitBtn_->height() + kRoomBelow; }

}  // namespace app
