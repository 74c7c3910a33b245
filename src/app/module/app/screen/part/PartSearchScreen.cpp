/*
 * Builds the part search form, lays it out and turns its inputs into search criteria. initialize()
 * creates the controls and hands them to a scroll container, and draw() stacks them below the
 * banner. criteria() reads the inputs at the moment of the call, passing both price texts through
 * priceOf(), so nothing is cached between a change and a search.
 */
#include "app/module/app/screen/part/PartSearchScreen.h"

#include <cmath>
#include <limits>

#include "app/enum/ScreenName.h"
#include "app/expand/FormTableSprit.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

namespace {
constexpr double kSideX = 20;
}  // namespace

PartSearchScreen::PartSearchScreen() = default;

PartSearchScreen::~PartSearchScreen() = default;

void PartSearchScreen::initialize() {
  addServiceHeader(AssetsManager::getInstance().getLanguage(kTitleId), ScreenName::APPLICATION_SCREEN);
  heading_ = std::make_shared<controls::Label>();
  heading_->setText(kHeading);
  // The label keeps its default look when the format is not found.
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLU_BIG_TITLE_TEXTFORMAT))
    heading_->setTextFormat(*format);
  partName_ = form::input("", "partName");
  partPy_ = form::input("", "partPy");
  partdownPrice_ = form::input("", "partdownPrice");
  partupPrice_ = form::input("", "partupPrice");
  partTable_ = std::make_shared<FormTableSprit>(
      std::vector<TabDataVO>{form::inputRow(kNameTitle, partName_), form::inputRow(kPinyinTitle, partPy_),
                             form::inputRow(kLowTitle, partdownPrice_), form::inputRow(kHighTitle, partupPrice_)});
  partTable_->setName("partTable");
  searchBtn_ = form::button(MyTheme::RED_BIG_BTN, kButtonLabel, "searchBtn");
  addScrollContainer({banner_, heading_, partTable_, searchBtn_});
  loadBanner(kBannerPath);
  TabTopScreen::initialize();
}

void PartSearchScreen::draw() {
  TabTopScreen::draw();
  // The table stands for the whole form here: until initialize() has made it, the other controls
  // can't be relied on either.
  if (!partTable_) return;
  const double width = viewportWidth();
  banner_->setPosition(0, 0);
  banner_->setWidth(width);
  banner_->setHeight(kBannerHeight);
  // Validated first so that its height is current when the table is placed. A heading 40 high sits
  // at 358 + 20 = 378 and puts the table at 378 + 40 + 20 = 438.
  heading_->validate();
  heading_->setPosition(kSideX, kBannerHeight + kGap);
  partTable_->validate();
  partTable_->setPosition(kSideX, heading_->y() + heading_->height() + kGap);
  searchBtn_->validate();
  // Centred, at a fixed distance from the table's top: a table at 438 gives 438 + 368 = 806. The
  // table's height plays no part, so a change in its rows needs a new kButtonOffset.
  searchBtn_->setPosition((width - searchBtn_->width()) / 2, partTable_->y() + kButtonOffset);
  // Comes last, since the container has to see the final positions.
  if (scroll()) scroll()->readjustLayout();
}

int PartSearchScreen::priceOf(const std::string& text) {
  const double number = Value(text).toNumber();
  // NaN has to go first: it fails both range tests below, and converting it to int is undefined.
  if (std::isnan(number)) return 0;
  const double whole = std::trunc(number);
  // The limits are tested before the cast because converting a double outside int's range is
  // undefined. "12.9" gives 12, "-3.7" gives -3, and "99999999999" gives the largest int.
  if (whole >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (whole <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(whole);
}

Value PartSearchScreen::criteria() const {
  return Value::object({{"sp_name", partName_->text()},
                        {"spelling_code", partPy_->text()},
                        {"sp_price_s", priceOf(partdownPrice_->text())},
                        {"sp_price_e", priceOf(partupPrice_->text())}});
}

}  // namespace app
