/*
 * Shows one address as a list row and turns taps on it into actions. Initialize makes the children
 * once, commitData fills them from the row's current address, and placeChildren lays them out
 * after new data and on each draw. The left button opens the edit panel with the address, the
 * right one dispatches an event with its id. A row without an address shows no texts or mark and
 * ignores taps.
 */
#include "app/module/my/view/flow/MyFlowListItemRenderer.h"

#include "app/core/Data.h"
#include "app/event/FlowEvent.h"
#include "app/expand/MyLabel.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/ShopFlowVO.h"
#include "app/module/my/screen/flow/MyFlowScreen.h"
#include "app/module/my/view/flow/FlowInfoPanel.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr double kTextRightInset = 20;  // between the texts and the mark's column

// When no format has the given name, the label keeps the one it was made with.
std::shared_ptr<MyLabel> makeLabel(std::string_view formatName) {
  auto label = std::make_shared<MyLabel>();
  if (auto format = FontManager::getInstance().getTextFormatByName(formatName)) {
    // Both texts start at the row's left margin, whatever side the shared format aligns to.
    auto left = *format;
    // Changed on a copy, so other users of the shared format keep their alignment.
    left.align = platform::base::TextAlign::Left;
    label->setTextFormat(left);
  }
  label->setTouchable(false);
  return label;
}

std::shared_ptr<controls::Button> coverButton(const char* name) {
  auto button = std::make_shared<controls::Button>();
  button->setStyleName(MyTheme::ALPHA_BUTTON);
  button->setName(name);
  return button;
}

}  // namespace

// The width is read once, here, and all later layout uses it.
MyFlowListItemRenderer::MyFlowListItemRenderer() : rowWidth_(Data::getInstance().screenData.viewPort().width) {
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

MyFlowListItemRenderer::~MyFlowListItemRenderer() = default;

// Null when the row's data is not an address; callers test for that.
std::shared_ptr<ShopFlowVO> MyFlowListItemRenderer::address() const { return data().as<ShopFlowVO>(); }

const char* MyFlowListItemRenderer::markName(const ShopFlowVO& address) {
  // Only a default_id of 1 gives the \"on\" picture; any other value gives \"off\".
  return address.default_id == 1 ? "mainCarIcon-on" : "mainCarIcon-off";
}

void MyFlowListItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  name_ = makeLabel(FontManager::BLU_LIST_TITLE_TEXTFORMAT);
  name_->setName("consignee");
  addChild(name_);
  address_ = makeLabel(FontManager::GRAY_TEXTFORMAT);
  address_->setName("address");
  addChild(address_);
  mark_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("mainIcon", "mainCarIcon-off"));
  mark_->setTouchable(false);
  addChild(mark_);
  // The buttons are added after the texts and the mark, so that they lie over them and take the
  // taps.
  openBtn_ = coverButton("openBtn");
  openBtn_->addEventListener(display::Event::TRIGGERED, this, &MyFlowListItemRenderer::onOpen);
  addChild(openBtn_);
  defaultBtn_ = coverButton("defaultBtn");
  defaultBtn_->addEventListener(display::Event::TRIGGERED, this, &MyFlowListItemRenderer::onDefault);
  addChild(defaultBtn_);
}

void MyFlowListItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  // The children are made together in initialize, so name_ stands for all of them: while it is
  // null there is nothing to fill.
  if (!name_) return;
  auto vo = address();
  // Without an address the texts are emptied, so nothing of the row's former address stays.
  name_->setText(vo ? vo->consignee.value_or("") : std::string());
  address_->setText(vo ? vo->address.value_or("") : std::string());
  const char* mark = vo ? markName(*vo) : "mainCarIcon-off";
  mark_->setTexture(AssetsManager::getInstance().getTexture("mainIcon", mark));
  // Named after its picture, so that a run's dump tells the default address.
  mark_->setName(mark);
  // The image takes the new picture's size before placeChildren centres it by its width and
  // height.
  mark_->readjustSize();
  mark_->setVisible(vo != nullptr);
  placeChildren();
}

void MyFlowListItemRenderer::draw() {
  DefaultListItemRenderer::draw();
  placeChildren();
}

void MyFlowListItemRenderer::placeChildren() {
  if (!name_) return;
  // In a row 640 wide the texts get 640 - 20 - 80 - 20 = 520.
  const double textWidth = rowWidth_ - kTextLeft - kMarkWidth - kTextRightInset;
  // Set before the texts are measured, so that a long name or address ends with "...".
  name_->setWidth(textWidth);
  name_->setPosition(kTextLeft, kNameTop);
  address_->setWidth(textWidth);
  address_->setPosition(kTextLeft, kAddressTop);
  // Centred in the mark's column: in a row 640 wide the column starts at 560, so a mark of 40 by
  // 40 stands at 580, 44.
  mark_->setPosition(rowWidth_ - kMarkWidth + (kMarkWidth - mark_->width()) / 2, (kRowHeight - mark_->height()) / 2);
  // The two buttons meet at the column's left edge, 560 in that row, without overlapping, so a tap
  // has one meaning.
  openBtn_->setSize(rowWidth_ - kMarkWidth, kRowHeight);
  openBtn_->setPosition(0, 0);
  defaultBtn_->setSize(kMarkWidth, kRowHeight);
  defaultBtn_->setPosition(rowWidth_ - kMarkWidth, 0);
}

void MyFlowListItemRenderer::onOpen(display::Event&) {
  auto vo = address();
  if (!vo) return;
  // Two flags bring up both of the panel's buttons. With no ok function the panel closes itself
  // after a sent change.
  FlowInfoPanel::show("", MyFlowScreen::kPanelTitle, 0, "", "",
                      FlowInfoPanel::Flags{MyFlowScreen::kChangeFlag, MyFlowScreen::kDeleteFlag}, nullptr, nullptr,
                      "center", Value(vo));
}

void MyFlowListItemRenderer::onDefault(display::Event&) {
  auto vo = address();
  if (!vo) return;
  // The mark is not changed here; it follows default_id the next time commitData runs.
  MvcEventDispatcher::dispatch(
      std::make_shared<FlowEvent>(FlowEvent::SET_CONSIGNEE_EVENT, Value::object({{"address_id", vo->address_id}})));
}

}  // namespace app
