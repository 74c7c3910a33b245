/*
 * Builds the car hub: a picture with the car picker laid over it, two tiles with fuel and cost
 * figures, and buttons that open other screens. The tiles start with placeholder texts; setCarInfo
 * replaces them with a car's figures and reset brings them back and empties the picker. draw
 * places everything top down with a running y, so a taller part pushes down what follows. The
 * picker is also published through AppModelLocator, so code outside the screen can reach it.
 */
#include "app/module/app/screen/icar/LoveCarScreen.h"

#include <array>
#include <cmath>

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/IconButton.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/TopHeader.h"
#include "app/model/app/CarInfoVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/view/icar/CarListItemRenderer.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/display/HtmlText.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

// One button of the hub: its caption, its icon and the screen it opens.
struct HubEntry {
  const char* captionId;
  const char* icon;
  std::string_view screen;
  // The cost book's tab, or none.
  int tab;
};

// The order here is the order on the page, left to right and then down, and a button's index in
// buttons_ is also its index here. The second and third entries open the same screen and differ
// only in the tab they ask for.
constexpr std::array<HubEntry, 4> kHubButtons = {{
    {"10000151", "carpotIcon", ScreenName::MY_CARPORT_SCREEN, -1},
    {"10000152", "tallyIcon", ScreenName::MY_ACCOUNT_SCREEN, -1},
    {"10000153", "accountIcon", ScreenName::MY_ACCOUNT_SCREEN, 2},
    {"10000154", "maintainSearchIcon", ScreenName::MY_CARSERVICE_SCREEN, -1},
}};

// These wrap text in markup without escaping it, so they suit fixed and language texts, and other
// text must be escaped first.
std::string small(int size, const std::string& s) { return "<font size='" + std::to_string(size) + "'>" + s + "</font>"; }
std::string f14(const std::string& s) { return small(14, s); }
std::string f20(const std::string& s) { return small(20, s); }

std::string language(const char* id) { return AssetsManager::getInstance().getLanguage(id); }
// A figure in its shortest decimal form; one the answer lacks shows as the placeholders do.
std::string figure(double n) { return std::isnan(n) ? std::string("--") : Value(n).toString(); }

// With no width given, the field sizes itself to its text; otherwise it keeps the given box. An
// unknown format name falls back to the default format. The field ignores touches, so it does not
// take taps meant for the controls around it.
std::shared_ptr<display::TextField> formatted(std::string_view formatName, std::string text, double width = 0,
                                              double height = 0) {
  const auto format = FontManager::getInstance().getTextFormatByName(formatName);
  auto field = std::make_shared<display::TextField>(width, height, std::move(text), format ? *format : display::TextFormat{});
  if (width <= 0) field->setAutoSize(display::TextField::AutoSize::Both);
  field->setTouchable(false);
  return field;
}

}  // namespace

LoveCarScreen::LoveCarScreen() : TabTopScreen(false) {}

LoveCarScreen::~LoveCarScreen() = default;

// Holds font markup, so it must go to a label that is in HTML mode.
std::string LoveCarScreen::oilPlaceholder() {
  return "爱车平均油耗\n" + f14("油耗为") + "  ---\n" + f14("低于") + " -- " + f14("的车主");
}

std::string LoveCarScreen::costPlaceholder() {
  return "爱车上花费\n" + f14("花费为") + " ---\n" + f14("高于") + " -- " + f14("的车主");
}

void LoveCarScreen::initialize() {
  auto& assets = AssetsManager::getInstance();
  const double width = viewportWidth();

  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &LoveCarScreen::onBackTriggered);
  homeBtn_ = iconButton("uiImg", "usedcenterIcon");
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &LoveCarScreen::onBackTriggered);
  addTopHeader(language(kTitleId), std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{homeBtn_});

  titleImg_ = std::make_shared<display::Image>(assets.getTexture("uiImg", "grussbg"));
  titleImg_->setTouchable(false);
  addChild(titleImg_);

  carBarBg_ = std::make_shared<display::Image>(assets.getTexture("uiImg", "searchbgimg"));
  carBarBg_->setTouchable(false);
  addChild(carBarBg_);
  carBarLabel_ = formatted(FontManager::GRAY_TEXTFORMAT, language(kPickerPromptId));
  addChild(carBarLabel_);
  // Added after the bar and its prompt, so the picker lies on top of both.
  carPickerList_ = GeneralModelLocator::getPickerList(language(kPickerPromptId), Value("CarListItemRenderer"));
  carPickerList_->setWidth(width - kPickerWidthInset);
  addChild(carPickerList_);
  // The locator shares ownership of the picker, and a later instance of this screen replaces the
  // entry with its own.
  AppModelLocator::getInstance().myCarPlickList = carPickerList_;

  infoTitle_ = formatted(FontManager::BLU_BIG_TITLE_TEXTFORMAT, language(kInfoTitleId));
  addChild(infoTitle_);

  oilTile_ = std::make_shared<display::Image>(assets.getTexture("uiImg", "oilImg"));
  costTile_ = std::make_shared<display::Image>(assets.getTexture("uiImg", "payTotalImg"));
  for (const auto& tile : {oilTile_, costTile_}) {
    tile->setTouchable(false);
    addChild(tile);
  }
  // The text box is the tile less the inset on both sides, and draw shifts the label by the same
  // inset, which keeps the text centred on the tile's area.
  const double textWidth = oilTile_->width() - 2 * kTileTextInset;
  const double textHeight = oilTile_->height() - 2 * kTileTextInset;
  oilLabel_ = formatted(FontManager::WHITE_LIST_TITLE_TEXTFORMAT, {}, textWidth, textHeight);
  costLabel_ = formatted(FontManager::WHITE_LIST_TITLE_TEXTFORMAT, {}, textWidth, textHeight);
  for (const auto& label : {oilLabel_, costLabel_}) {
    // HTML mode is switched on before the placeholders are set below, since those contain markup.
    label->setIsHTML(true);
    label->setWordWrap(true);
    label->setHAlign(display::TextAlign::Left);
    addChild(label);
  }
  oilLabel_->setText(oilPlaceholder());
  costLabel_->setText(costPlaceholder());

  for (const auto& entry : kHubButtons) {
    auto button = std::make_shared<controls::Button>();
    button->setStyleName(MyTheme::RIGHT_ARROWS_BTN);
    button->setLabel(language(entry.captionId));
    button->setDefaultIcon(std::make_shared<display::Image>(assets.getTexture("mainIcon", entry.icon)));
    // The style reads this width for its label box, so it is set before the button is added.
    button->setWidth((width - 60) / 2);
    button->addEventListener(display::Event::TRIGGERED, this, &LoveCarScreen::onButtonTriggered);
    // Appended in table order; onButtonTriggered relies on this to find the entry by index.
    buttons_.push_back(button);
    addChild(button);
  }
  TabTopScreen::initialize();
}

void LoveCarScreen::draw() {
  TabTopScreen::draw();
  // The picture is missing until initialize has run, and so are the parts placed below.
  if (!titleImg_) return;
  const double width = viewportWidth();
  titleImg_->setY(kHeaderHeight);
  titleImg_->setWidth(width);
  titleImg_->setHeight(kPictureHeight);

  const double barY = kHeaderHeight + kCarBarTop;
  carBarBg_->setX(kCarBarInset);
  carBarBg_->setY(barY);
  carBarBg_->setWidth(width - 2 * kCarBarInset);
  // The picker's width follows the viewport, and it is validated before its width is used for
  // right alignment and its height for centring on the bar. A picker 40 high on a bar 60 high sits
  // 10 below the bar's top.
  carPickerList_->setWidth(width - kPickerWidthInset);
  carPickerList_->validate();
  const double barHeight = carBarBg_->height();
  carPickerList_->setX(width - kPickerRightInset - carPickerList_->width());
  carPickerList_->setY(barY + (barHeight - carPickerList_->height()) / 2);
  carBarLabel_->setX(kCarBarInset + kLabelInset);
  carBarLabel_->setY(barY + (barHeight - carBarLabel_->height()) / 2);

  double y = kHeaderHeight + kPictureHeight + kGap / 2;
  infoTitle_->setX(kLabelInset);
  infoTitle_->setY(y);
  y += infoTitle_->height() + kGap / 2;

  // Centres the two tiles and the gap between them as one block. Both share one y, and the row's
  // height is taken from the fuel tile alone.
  const double tilesX = (width - oilTile_->width() - kGap - costTile_->width()) / 2;
  oilTile_->setX(tilesX);
  costTile_->setX(tilesX + oilTile_->width() + kGap);
  for (const auto& tile : {oilTile_, costTile_}) tile->setY(y);
  oilLabel_->setX(oilTile_->x() + kTileTextInset);
  costLabel_->setX(costTile_->x() + kTileTextInset);
  oilLabel_->setY(y + kTileTextInset);
  costLabel_->setY(y + kTileTextInset);
  y += oilTile_->height() + kGap;

  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    auto& button = buttons_[i];
    // A viewport 640 wide gives (640 - 60) / 2 = 290 for a button, which leaves 60 for the side
    // margins and the gap between the columns.
    button->setWidth((width - 60) / 2);
    button->validate();
    // Even indexes go to the left column and odd ones to the right, and y moves on only after a
    // right-hand button. Buttons 0 and 1 thus share the first row, 2 and 3 the second.
    button->setX(i % 2 == 0 ? kGap : width - kGap - button->width());
    button->setY(y);
    if (i % 2 == 1) y += button->height() + kGap;
  }
}

void LoveCarScreen::setTitleImgData(const std::shared_ptr<display::Texture>& texture) {
  if (!texture || !titleImg_) return;
  titleImg_->setTexture(texture);
  // The size is set again after the texture, so that a picture of other dimensions still fills the
  // full width at the fixed height. A null texture leaves the old picture.
  titleImg_->setWidth(viewportWidth());
  titleImg_->setHeight(kPictureHeight);
}

// Null info leaves the tiles as they are; reset is the way back to the placeholders. The fuel
// average comes as optional text, and a missing or empty one shows as 0, while the other figures
// are numbers, and a NaN among them shows as "--". With "8.5" and 60 the fuel tile shows 8.5 and
// 60%.
void LoveCarScreen::setCarInfo(const std::shared_ptr<CarInfoVO>& info) {
  if (!info || !oilLabel_) return;
  std::string oil = info->sumoilavg.value_or("");
  if (oil.empty()) oil = "0";
  // The server's text goes into the tile's HTML: escaped, so that it shows as sent.
  oil = display::HtmlText::escape(oil);
  oilLabel_->setText(language("10000214") + "\n" + f20(language("10000216")) + " " + oil + f20("\n" + language("10000218")) +
                     " " + figure(info->myoilavgper) + "%" + " " + f20(language("10000220")));
  costLabel_->setText(language("10000215") + "\n" + f20(language("10000217")) + " " + figure(info->alltotalsum) +
                      f20("\n" + language("10000219")) + " " + figure(info->mysumper) + "%" + " " +
                      f20(language("10000220")));
}

// The one check on oilLabel_ also covers the picker and the picture, which initialize creates
// earlier. The bundled picture is put back without a new size; the next draw sets that.
void LoveCarScreen::reset() {
  if (!oilLabel_) return;
  carPickerList_->setDataProvider(nullptr);
  oilLabel_->setText(oilPlaceholder());
  costLabel_->setText(costPlaceholder());
  titleImg_->setTexture(AssetsManager::getInstance().getTexture("uiImg", "grussbg"));
}

void LoveCarScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN); }

void LoveCarScreen::onBackTriggered(display::Event&) { dispatchBackHandler(); }

// One handler serves all the hub buttons. It compares with currentTarget, the object the listener
// sits on, and takes the entry at the same index. A tab of -1 becomes null data, so the screen
// opens without a tab request; the third button passes 2.
void LoveCarScreen::onButtonTriggered(display::Event& e) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i].get() != e.currentTarget()) continue;
    const auto& entry = kHubButtons[i];
    UIManager::getInstance().showScreen(entry.screen, entry.tab < 0 ? Value::null() : Value(entry.tab));
    return;
  }
}

}  // namespace app
