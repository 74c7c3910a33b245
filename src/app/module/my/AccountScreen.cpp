/*
 * Sets up a header and two tabs, and offers static helpers for the amount box at the top of a
 * page. The constructor lists the tabs, initialize adds the header and draw stretches the
 * navigator to the bottom. addBox returns a label without text or x position; showAmount writes
 * the number into it and passes it to alignAmount, which sets x.
 */
#include "app/module/my/AccountScreen.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/my/CostRecordScreen.h"
#include "app/module/my/MyKCoinScreen.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

// Only the middle of the picture stretches, so the box's corners keep their shape at any width.
constexpr display::Rect kBoxGrid{25, 25, 50, 50};
constexpr double kCaptionWidth = 300;
constexpr double kCaptionHeight = 40;

display::TextFormat grayFormat() {
  auto format = FontManager::getInstance().getTextFormatByName(FontManager::GRAY_TEXTFORMAT);
  // Falls back to a default format when the theme has none under that name, so callers get a
  // usable value either way.
  return format ? *format : display::TextFormat{};
}

}  // namespace

AccountScreen::AccountScreen() : TabTopScreen(false) {
  auto& assets = AssetsManager::getInstance();
  // The tabs name their screen classes instead of holding screens, and are listed here so that
  // they are known before initialize runs.
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(assets.getLanguage(kBalanceTabId), std::string(ScreenName::MY_KCOIN_SCREEN),
                      ScreenClass::of<MyKCoinScreen>()),
      TabScreenDataVO(assets.getLanguage(kRecordTabId), std::string(ScreenName::COST_RECORD_SCREEN),
                      ScreenClass::of<CostRecordScreen>()),
  };
}

AccountScreen::~AccountScreen() = default;

void AccountScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &AccountScreen::onBackTriggered);
  addTopHeader(AssetsManager::getInstance().getLanguage(kTitleId), std::vector<DisplayObjectPtr>{backBtn_});
  TabTopScreen::initialize();
}

void AccountScreen::draw() {
  TabTopScreen::draw();
  // The pages reach down to the bottom of the viewport.
  if (_navigator) _navigator->setHeight(viewportHeight() - _navigator->y());
}

void AccountScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::MY_SCREEN); }

void AccountScreen::onBackTriggered(display::Event&) { dispatchBackHandler(); }

std::shared_ptr<controls::Label> AccountScreen::addBox(controls::ScrollContainer& scroller, const std::string& caption) {
  auto& assets = AssetsManager::getInstance();
  const double width = Data::getInstance().screenData.viewPort().width;
  // Added first so that the coin, caption and amount are drawn over it.
  auto box = std::make_shared<display::Scale9Image>(assets.getTexture("uiImg", "box2img"), kBoxGrid);
  box->setPosition(kBoxX, kBoxY);
  // Leaves kBoxX free on both sides: a viewport 640 wide gives a box of 600, ending at 620.
  box->setWidth(width - 2 * kBoxX);
  box->setHeight(kBoxHeight);
  scroller.addContent(box);

  auto coin = std::make_shared<display::Image>(assets.getTexture("mainIcon", "mykboxIcon"));
  coin->setPosition(kCoinX, kCoinY);
  scroller.addContent(coin);

  auto text = std::make_shared<display::TextField>(kCaptionWidth, kCaptionHeight, caption, grayFormat());
  text->setPosition(kCaptionX, kCaptionY);
  scroller.addContent(text);

  auto amount = std::make_shared<controls::Label>();
  amount->setTextFormat(grayFormat());
  // Needed because showAmount writes font tags, which would otherwise appear as plain text.
  amount->setIsHTML(true);
  // Only y is fixed here; x depends on the width of the text and is set by alignAmount.
  amount->setY(kAmountY);
  scroller.addContent(amount);
  return amount;
}

void AccountScreen::showAmount(controls::Label& label, int amount) {
  label.setText("<font size='48' color='#FF6600'><b>" + std::to_string(amount) + "</b></font>K币");
  alignAmount(label);
}

void AccountScreen::alignAmount(controls::Label& label) {
  // Brings the width up to date with the text just set; without it the label would be placed by
  // its earlier size.
  label.validate();
  // For a viewport 640 wide and a label of 120, x is 480 and the right edge 600, which is 20
  // inside the box.
  label.setX(Data::getInstance().screenData.viewPort().width - kAmountRightMargin - label.width());
}

}  // namespace app
