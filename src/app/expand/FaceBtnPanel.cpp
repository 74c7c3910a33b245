/*
 * Builds a grid of emoticon buttons from the static table and passes the code of a tapped one to
 * the click function. initialize() makes the ground and the close button and calls refresh(),
 * which makes the emoticon buttons; draw() then places them. buttons_ and cells_ run in parallel
 * and must be filled and cleared together. The code travels as the button's name, so renaming a
 * button changes what a tap reports.
 */
#include "app/expand/FaceBtnPanel.h"

#include <algorithm>

#include "app/core/Data.h"
#include "app/expand/IconButton.h"
#include "app/model/GameData.h"
#include "app/model/general/KStaticVO.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/themes/MyTheme.h"
#include "platform/base/Event.h"

namespace app {

namespace display = platform::display;

namespace {

constexpr display::Color kBackground = display::rgb(0x333333);

VoList<SmileSimpleVO> currentTable() {
  const auto& store = Data::getInstance().gameData;
  const auto tables = store ? store->kStaticVO() : nullptr;
  return tables ? tables->smiley : nullptr;
}

}  // namespace

FaceBtnPanel::FaceBtnPanel(ClickFunction clickFunction) : clickFunction_(std::move(clickFunction)) {
  setName("FaceBtnPanel");
}

FaceBtnPanel::~FaceBtnPanel() = default;

void FaceBtnPanel::initialize() {
  const double width = Data::getInstance().screenData.viewPort().width;
  setSize(width, HEIGHT);
  background_ = std::make_shared<display::Quad>(width, HEIGHT, kBackground);
  addChild(background_);
  closeBtn_ = iconButton("mainIcon", "closeIcon");
  closeBtn_->setStyleName(MyTheme::ALPHA_BUTTON);
  closeBtn_->addEventListener(display::Event::TRIGGERED, this, &FaceBtnPanel::onCloseTriggered);
  addChild(closeBtn_);
  refresh();
}

void FaceBtnPanel::refresh() {
  const auto table = currentTable();
  // The lists are compared by identity, not by content: a list altered in place counts as
  // unchanged and its buttons stay.
  if (made_ && table == madeFrom_) return;
  made_ = true;
  madeFrom_ = table;
  for (const auto& button : buttons_) {
    button->removeEventListener(display::Event::TRIGGERED, this, &FaceBtnPanel::onFaceTriggered);
    button->removeFromParent();
  }
  buttons_.clear();
  cells_.clear();
  // Without a table the old buttons are gone and none replace them; a later call builds them once
  // a table is there.
  if (!table) return;
  // One button per code the table holds, up to the twenty pictures there are.
  const std::size_t count = std::min<std::size_t>(table->size(), std::size_t(kColumns * kRows));
  for (std::size_t i = 0; i < count; ++i) {
    const auto& smile = (*table)[i];
    if (!smile || !smile->code || smile->code->empty()) continue;
    // Picture names count from 1 while entries count from 0, so entry 0 shows picture "1". A
    // skipped entry still uses up its number.
    auto button = iconButton(GeneralModelLocator::kFaceAtlas, std::to_string(i + 1));
    button->setStyleName(MyTheme::ALPHA_BUTTON);
    button->setName(*smile->code);
    button->setSize(kButtonSize, kButtonSize);
    button->addEventListener(display::Event::TRIGGERED, this, &FaceBtnPanel::onFaceTriggered);
    addChild(button);
    buttons_.push_back(std::move(button));
    cells_.push_back(int(i));
  }
  invalidate();
}

void FaceBtnPanel::draw() {
  BaseControl::draw();
  const double width = Data::getInstance().screenData.viewPort().width;
  const double cellWidth = width / kColumns;
  // A button keeps the cell of its picture number: an entry without a code leaves its cell empty.
  for (std::size_t k = 0; k < buttons_.size(); ++k) {
    const int i = cells_[k];
    // Centres the button in its cell. With a viewport 480 wide a cell is 96 wide, so cell 7 is
    // column 2, row 1, and its button stands at x = 192 + 8 = 200 and y = 45 + 90 + 5 = 140.
    buttons_[k]->setPosition((i % kColumns) * cellWidth + (cellWidth - kButtonSize) / 2,
                             kRowsTop + (i / kColumns) * kCellHeight + (kCellHeight - kButtonSize) / 2);
  }
  if (closeBtn_) {
    // Validated first so that the width used to align it to the right edge is up to date.
    closeBtn_->validate();
    closeBtn_->setPosition(width - closeBtn_->width(), -kCloseRaise);
  }
}

void FaceBtnPanel::onFaceTriggered(display::Event& e) {
  auto* button = dynamic_cast<platform::controls::Button*>(e.currentTarget());
  if (!button || !clickFunction_) return;
  // A copy, so the code stays valid even if the click function makes the panel rebuild its
  // buttons.
  const std::string code = button->name();
  if (code.empty()) return;
  clickFunction_(code);
}

// Hides the panel without dropping its buttons, so they are still there when it is shown again.
void FaceBtnPanel::onCloseTriggered(display::Event&) { setVisible(false); }

}  // namespace app
