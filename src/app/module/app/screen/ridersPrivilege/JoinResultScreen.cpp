/*
 * Confirms a recommendation and offers to make another. The constructor builds the controls and
 * the fixed notice, while initComplete() takes the result handed to this show, writes the
 * confirmation and stores the result in the shared model. draw() then stacks the controls from the
 * top down and tells the enclosing join screen how much height they need.
 */
#include "app/module/app/screen/ridersPrivilege/JoinResultScreen.h"

#include "app/core/Data.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeJoinScreen.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

double viewportWidth() { return Data::getInstance().screenData.viewPort().width; }

std::shared_ptr<controls::Label> grayLabel(const std::string& name) {
  auto label = std::make_shared<controls::Label>();
  label->setName(name);
  // HTML is needed for the font tag that confirmationOf() puts around the mobile number.
  label->setIsHTML(true);
  label->setWordWrap(true);
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::GRAY_TEXTFORMAT))
    label->setTextFormat(*format);
  return label;
}

}  // namespace

JoinResultScreen::JoinResultScreen() {
  okIcon = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("mainIcon", "okIcon"));
  okIcon->setTouchable(false);
  resultText = grayLabel("resultText");
  noticeText = grayLabel("noticeText");
  noticeText->setText(campaignNotice());
  againBtn = form::button(MyTheme::ORANGE_BTN, AssetsManager::getInstance().getLanguage("10000185"), "againBtn");
}

JoinResultScreen::~JoinResultScreen() = default;

// Wraps the mobile number in a coloured font tag and substitutes it into the language text. A
// result that is no object, or has no number, leaves the tag empty, so the text can still be
// built.
std::string JoinResultScreen::confirmationOf(const Value& result) {
  const Value mobile = result.isObject() ? result.get("commobile") : Value();
  std::string marked = "<font color='#ff6600'>";
  marked += mobile.isNullish() ? std::string() : mobile.toString();
  marked += "</font>";
  return StringUtil::substitute(AssetsManager::getInstance().getLanguage("10000186"), {Value(marked)});
}

// Copies the notice piece by piece, each piece including its stop, and adds a line break after it.
// "A。B" becomes "A。", a break and "B"; the remainder after the last stop is added unchanged and
// may be empty.
std::string JoinResultScreen::campaignNotice() {
  const std::string notice = AssetsManager::getInstance().getLanguage("10000187");
  static constexpr std::string_view kStop = "。";
  std::string out;
  std::size_t start = 0;
  for (std::size_t at = notice.find(kStop); at != std::string::npos; at = notice.find(kStop, start)) {
    // The stop takes several bytes, so its size, not 1, is used to step past it; otherwise the
    // character would be split.
    out += notice.substr(start, at + kStop.size() - start);
    out += "\n";
    start = at + kStop.size();
  }
  out += notice.substr(start);
  return out;
}

void JoinResultScreen::initialize() {
  addChild(okIcon);
  addChild(resultText);
  addChild(againBtn);
  addChild(noticeText);
  BaseScreen::initialize();
}

void JoinResultScreen::initComplete() {
  BaseScreen::initComplete();
  // Read once, so that the text and the stored object come from the same result.
  const Value shown = data();
  resultText->setText(confirmationOf(shown));
  AppModelLocator::getInstance().pdlObj = shown;
  // The new confirmation may wrap to another height, which moves the button and the notice below
  // it.
  invalidate();
}

void JoinResultScreen::draw() {
  BaseScreen::draw();
  if (!againBtn) return;
  const double width = viewportWidth();
  okIcon->setPosition(kInset, kInset);
  // Leaves room for the icon on the left and the inset on the right: a width of 640 gives 640 -
  // 100 - 20 = 520.
  resultText->setWidth(width - kTextX - kInset);
  resultText->setPosition(kTextX, kInset);
  // The button's position depends on this height, so the text is validated after its width is set
  // and before it is measured.
  resultText->validate();
  againBtn->validate();
  againBtn->setPosition((width - againBtn->width()) / 2, resultText->y() + resultText->height() + kGap);
  noticeText->setWidth(width - 2 * kInset);
  noticeText->setPosition(kInset, againBtn->y() + againBtn->height() + kGap);
  noticeText->validate();
  // The notice is the lowest control, so its bottom plus one inset is the whole height; it has to
  // be validated by now.
  if (auto* join = RiderPrivilegeJoinScreen::of(*this))
    join->setAreaHeight(noticeText->y() + noticeText->height() + kInset);
}

}  // namespace app
