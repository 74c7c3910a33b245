/*
 * Stacks label/value rows in a box and sizes the box to them. initialize() makes the rows from the
 * list, and layoutRows() does the placing for both draw() and reset(). Label cells are measured at
 * the first drawing and at a reset; other drawings reuse the heights they have.
 */
#include "app/expand/FormTableSprit.h"

#include <stdexcept>

#include "app/core/Data.h"
#include "app/themes/AssetsManager.h"

namespace app {

namespace display = platform::display;
namespace runtime = platform::runtime;

namespace {
constexpr display::Rect kBoxGrid{25, 25, 50, 50};
}

// An empty list is accepted and gives a table without rows; only a missing one throws. The box
// width is taken from the viewport here and does not follow later changes.
FormTableSprit::FormTableSprit(std::optional<std::vector<TabDataVO>> screenVector)
    : boxWidth_(Data::getInstance().screenData.viewPort().width - kBoxInset) {
  if (!screenVector) throw std::invalid_argument(kMissingRowsError);
  screenVector_ = std::move(*screenVector);
}

void FormTableSprit::initialize() {
  background_ = std::make_shared<display::Scale9Image>(AssetsManager::getInstance().getTexture("uiImg", "box2img"),
                                                      kBoxGrid);
  addChild(background_);
  rowLayer_ = std::make_shared<display::Sprite>();
  addChild(rowLayer_);
  for (std::size_t i = 0; i < screenVector_.size(); ++i) {
    auto row = std::make_shared<TabTextSprit>(screenVector_[i], i + 1 == screenVector_.size());
    rowLayer_->addChild(row);
    row->validate();
    rows_.push_back(std::move(row));
  }
}

void FormTableSprit::draw() {
  layoutRows(!laidOut_);
  laidOut_ = true;
}

void FormTableSprit::reset() {
  // Before the first drawing there is nothing laid out yet; that drawing measures anyway.
  if (!isInitialized()) return;
  layoutRows(true);
  laidOut_ = true;
}

// Cells 40 and 100 high put the rows at y = 0 and y = 96 and make the box 96 + 156 = 252 high.
void FormTableSprit::layoutRows(bool measure) {
  unsigned total = 0;
  for (const auto& row : rows_) {
    row->setY(total);
    const auto& cell = row->tabContentSprite();
    // Other cell types keep the height they report, even when measuring.
    if (measure && cell->vo().type == TabDataVO::LABEL) cell->resetHeight();
    const unsigned h = cell->cellHeight();
    total += h + kRowExtra;
    // The vertical rule follows the new cell height too, so it spans the whole row.
    row->placeRules(h, h + kRowExtra);
  }
  background_->setSize(boxWidth_, total);
  setSizeInternal(boxWidth_, total, false);
}

void FormTableSprit::setData(const runtime::Value& titles) {
  if (!titles.isArray()) return;
  // The shorter of the two lists decides: three titles for five rows leave the last two rows
  // alone, and surplus titles are dropped.
  const std::size_t n = std::min(titles.length(), rows_.size());
  for (std::size_t i = 0; i < n; ++i) {
    const runtime::Value title = titles.at(i);
    if (!title.isNull()) rows_[i]->setData(title);
  }
}

// Zero until initialize() has made the background.
double FormTableSprit::height() const { return background_ ? background_->height() : 0; }

}  // namespace app
