/*
 * Draws the card with the consignee's name, phone and address over a stretched background. The
 * constructor makes the parts, initialize() adds them with the background first so that the texts
 * lie above it, and setFlows() fills the texts from an address list. draw() fits everything to the
 * viewport's width and does not depend on the texts.
 */
#include "app/module/interactive/CloseAccountTopSprite.h"

#include "app/core/Data.h"
#include "app/model/ShopFlowVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/utils/TypedList.h"
#include "platform/controls/Label.h"
#include "platform/display/Scale3Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

constexpr double kNameTop = 26;
constexpr double kAddressTop = 76;
constexpr std::uint32_t kTextColour = 0x333333;

std::shared_ptr<controls::Label> cardText(const std::string& name, double size, bool bold, display::TextAlign align) {
  auto label = std::make_shared<controls::Label>();
  label->setName(name);
  display::TextFormat format;
  format.font = FontManager::msyhFont;
  format.size = size;
  format.bold = bold;
  format.color = display::rgb(kTextColour);
  format.align = align;
  label->setTextFormat(format);
  // The labels, like the background, take no touches; the screen lays its own button over the card
  // for that.
  label->setTouchable(false);
  return label;
}

}  // namespace

CloseAccountTopSprite::CloseAccountTopSprite() {
  setName("topSprite");
  background_ = std::make_shared<display::Scale3Image>(
      display::Scale3Textures{AssetsManager::getInstance().getTexture("uiImg", "listbgImg"), 20, 600});
  background_->setTouchable(false);
  nameText_ = cardText("nameText", 30, true, display::TextAlign::Left);
  phoneText_ = cardText("phoneText", 30, true, display::TextAlign::Right);
  addressText_ = cardText("addressText", 26, false, display::TextAlign::Left);
  addressText_->setWordWrap(true);
}

CloseAccountTopSprite::~CloseAccountTopSprite() = default;

void CloseAccountTopSprite::initialize() {
  addChild(background_);
  addChild(nameText_);
  addChild(phoneText_);
  addChild(addressText_);
}

void CloseAccountTopSprite::setFlows(const platform::runtime::Value& list) {
  auto flows = TypedList<ShopFlowVO>::from(list);
  // A value that yields no list leaves the card as it is, as does a list without a default entry.
  if (!flows) return;
  for (const auto& flow : *flows) {
    // Entries whose default_id is 1 fill the card, and the loop runs to the end: with such entries
    // at positions 0 and 2, the texts of position 2 remain.
    if (!flow || flow->default_id != 1) continue;
    nameText_->setText(flow->consignee.value_or(""));
    phoneText_->setText(flow->mobile.value_or(""));
    addressText_->setText(flow->address.value_or(""));
  }
}

void CloseAccountTopSprite::draw() {
  BaseControl::draw();
  const double width = Data::getInstance().screenData.viewPort().width;
  background_->setSize(width, kHeight);
  // Name and phone share one line, half each. The phone is aligned right, so it ends at width -
  // kSide, level with the address below.
  const double half = (width - 2 * kSide) / 2;
  nameText_->setWidth(half);
  nameText_->setPosition(kSide, kNameTop);
  phoneText_->setWidth(half);
  phoneText_->setPosition(kSide + half, kNameTop);
  addressText_->setSize(width - 2 * kSide, kAddressHeight);
  addressText_->setPosition(kSide, kAddressTop);
}

}  // namespace app
