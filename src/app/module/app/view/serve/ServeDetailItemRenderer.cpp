/*
 * Draws one row of a place's details from two sources: the row number comes with the row's data,
 * while the place is read from AppModelLocator's serveDetailVO whenever the texts are set or a tap
 * is acted on. initialize makes the label, commitData picks text, format and icon by the row
 * number and asks for a layout, and draw then places the parts. The icon and the button over the
 * row are made together on first need and afterwards only shown or hidden, so one renderer can be
 * given another row's data.
 */
#include "app/module/app/view/serve/ServeDetailItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/mediator/serve/ServeMapPages.h"
#include "app/module/app/view/serve/ServePlace.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/Log.h"
#include "app/utils/TelAddress.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/UrlOpener.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {
constexpr const char* kAddressId = "10000221";
constexpr const char* kPhoneId = "10000222";
}  // namespace

ServeDetailItemRenderer::ServeDetailItemRenderer() : rowWidth_(Data::getInstance().screenData.viewPort().width) {
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

ServeDetailItemRenderer::~ServeDetailItemRenderer() = default;

// Data without a "row" field gives -1, which matches none of the row constants: such a row has an
// empty text, shows no icon and does nothing in act.
int ServeDetailItemRenderer::row() const { return data().has("row") ? data().get("row").toInt32() : -1; }

void ServeDetailItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  text_ = std::make_shared<controls::Label>();
  text_->setTouchable(false);
  addChild(text_);
}

void ServeDetailItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  if (!text_) return;
  const int kind = row();
  const auto place = ServePlace::of(AppModelLocator::getInstance().serveDetailVO);
  auto& assets = AssetsManager::getInstance();
  auto format = FontManager::getInstance().getTextFormatByName(
      kind == NAME_ROW ? FontManager::BLACK_LIST_TITLE_TEXTFORMAT : FontManager::GRAY_TEXTFORMAT);
  if (format) text_->setTextFormat(*format);
  std::string text;
  if (kind == NAME_ROW) {
    text = place ? place->name : "";
  } else if (kind == ADDRESS_ROW || kind == PHONE_ROW) {
    text = assets.getLanguage(kind == ADDRESS_ROW ? kAddressId : kPhoneId);
    // The value is joined to the language text, so without a place the row still shows that text
    // alone.
    if (place) text += kind == ADDRESS_ROW ? place->address : place->hotline;
  }
  text_->setText(text);
  const bool tappable = kind == ADDRESS_ROW || kind == PHONE_ROW;
  // Testing icon_ answers for hit_ too, since both are made here. The button is added last and so
  // lies over the label and the icon, which take no touches themselves.
  if (tappable && !icon_) {
    icon_ = std::make_shared<display::Image>(assets.getTexture("mainIcon", "gpsIcon"));
    icon_->setTouchable(false);
    addChild(icon_);
    hit_ = std::make_shared<controls::Button>();
    hit_->setStyleName(MyTheme::ALPHA_BUTTON);
    hit_->addEventListener(display::Event::TRIGGERED, this, &ServeDetailItemRenderer::onHit);
    addChild(hit_);
  }
  if (icon_) {
    icon_->setVisible(tappable);
    hit_->setVisible(tappable);
    if (tappable) {
      icon_->setTexture(assets.getTexture("mainIcon", kind == ADDRESS_ROW ? "gpsIcon" : "phoneIcon"));
      hit_->setName(kind == ADDRESS_ROW ? "markerRow" : "phoneRow");
    }
  }
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ServeDetailItemRenderer::draw() {
  DefaultListItemRenderer::draw();
  if (!text_) return;
  double x = kInset;
  if (icon_ && icon_->visible()) {
    icon_->setPosition(kInset, (kRowHeight - icon_->height()) / 2);
    // The text starts after the icon with an inset on both sides of it: an icon 40 wide puts x at
    // 10 + 40 + 10 = 60. Without a visible icon x stays at 10.
    x = icon_->x() + icon_->width() + kInset;
  }
  text_->setWidth(rowWidth_ - x - kInset);
  // The width is set first and the label validated after it, so that the height used for centring
  // belongs to the current text.
  text_->validate();
  text_->setPosition(x, (kRowHeight - text_->height()) / 2);
  if (hit_) {
    hit_->setPosition(0, 0);
    hit_->setSize(rowWidth_, kRowHeight);
  }
}

void ServeDetailItemRenderer::act() {
  // The place is read again at the tap, not kept from commitData, so the tap acts on the record
  // that is current by then.
  const auto place = ServePlace::of(AppModelLocator::getInstance().serveDetailVO);
  if (!place) return;
  if (row() == ADDRESS_ROW) {
    const std::string url = ServeMapPages::markerUrl(*place);
    Log::print(*this, url);
    ServeMapPages::open(url);
  } else if (row() == PHONE_ROW) {
    const std::string tel = TelAddress::of(place->hotline);
    if (tel.empty()) return;
    if (auto* opener = platform::runtime::Runtime::current().urlOpener) opener->open(tel);
  }
}

void ServeDetailItemRenderer::onHit(display::Event&) { act(); }

}  // namespace app
