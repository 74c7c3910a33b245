/*
 * Shows one reusable message box whose contents are replaced on each call. The static show()
 * creates the box on first use, stores the contents through showContents() and then asks the top
 * pop-up manager to open it. Storing only invalidates the panel; draw() later measures the text,
 * sizes the box around it and places the buttons. A button tap runs the function stored by the
 * latest showContents().
 */
#include "app/expand/Alert.h"

#include <algorithm>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/SinglePanel.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/Singleton.h"

namespace app {

namespace display = platform::display;

namespace {

constexpr double kSideInset = 20;
constexpr double kTextSideInsets = 92;  // the text is the panel less this wide
constexpr double kButtonsFromBottom = 70;
constexpr double kPairWidth = 240;
constexpr double kPairStep = 150;  // a button's width and the gap

// Exact, case-sensitive match; an empty list holds nothing.
bool holds(const Alert::Flags& flags, std::string_view text) {
  return std::find(flags.begin(), flags.end(), text) != flags.end();
}

}  // namespace

bool Alert::show(const std::string& text, const std::string& title, std::optional<Flags> flags, Callback okFun,
                 Callback cancelFunl, const std::string& textAlign) {
  auto& alert = single();
  if (!alert) alert = std::make_shared<Alert>();
  // Contents are stored before opening, so they stay changed even when openOnTop() returns false.
  alert->showContents(text, title, std::move(flags), std::move(okFun), std::move(cancelFunl), textAlign);
  return openOnTop(alert);
}

const std::shared_ptr<Alert>& Alert::instance() { return single(); }

// Returned by reference so that show() can fill the empty holder in place.
std::shared_ptr<Alert>& Alert::single() { return singlePanel<Alert>(); }

// The children are made here, not in initialize(), so the accessors return real objects as soon as
// the box exists.
Alert::Alert() {
  setName("Alert");
  label_ = std::make_shared<platform::controls::Label>();
  label_->setIsHTML(true);
  label_->setWordWrap(true);
  label_->setName("text");
  okBtn_ = std::make_shared<platform::controls::Button>();
  okBtn_->setStyleName(MyTheme::RED_BIG_BTN);
  okBtn_->setName("ok");
  cancelBtn_ = std::make_shared<platform::controls::Button>();
  cancelBtn_->setStyleName(MyTheme::RED_BIG_BTN);
  cancelBtn_->setName("cancel");
}

void Alert::showContents(const std::string& text, const std::string& title, std::optional<Flags> flags,
                         Callback okFun, Callback cancelFunl, const std::string& textAlign) {
  text_ = text;
  // Only a missing list falls back to OK; an empty list is kept, and draw() then shows neither
  // button.
  flags_ = flags ? std::move(*flags) : Flags{std::string(OK)};
  // The OK callback goes through getFunction(), while the cancel one is stored as given because
  // onCancel() closes the box itself.
  okFun_ = okFun ? getFunction(std::move(okFun)) : Callback([this] { defaultBtnFunction(); });
  cancelFun_ = cancelFunl ? std::move(cancelFunl) : Callback([this] { defaultBtnFunction(); });
  textAlign_ = textAlign;
  setTitle(title);
  invalidate();
}

void Alert::initialize() {
  BasePanel::initialize();
  addChild(label_);
  addChild(okBtn_);
  addChild(cancelBtn_);
  okBtn_->addEventListener(display::Event::TRIGGERED, this, &Alert::onOk);
  cancelBtn_->addEventListener(display::Event::TRIGGERED, this, &Alert::onCancel);
}

void Alert::draw() {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  const double width = viewPort.width - kSideInset;

  // The text is measured first: the box is always kMinHeight higher than it.
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::ALERT_CONTENT_TEXTFORMAT))
    label_->setTextFormat(*format);
  // With a viewport 480 wide the panel is 460 and the text wraps at 368; the width must be set
  // before validate() for the measured height to be right.
  label_->setWidth(width - kTextSideInsets);
  label_->setText(text_);
  label_->validate();
  setOwnSize(width, kMinHeight + label_->height());

  BasePanel::draw();

  label_->setPosition(textPaddingLeftAndRight, textPaddingTop);

  okBtn_->setLabel(std::string(OK));
  cancelBtn_->setLabel(std::string(CANCEL));
  for (const auto& button : {okBtn_, cancelBtn_}) {
    button->setSize(kButtonWidth, kButtonHeight);
    button->setVisible(false);
  }
  okBtn_->setVisible(holds(flags_, OK));
  cancelBtn_->setVisible(holds(flags_, CANCEL));
  const double panelWidth = actualWidth();
  const double buttonY = actualHeight() - kButtonsFromBottom;
  // Exactly two flags serve as the button labels, first for OK and second for cancel, whatever
  // their text. In a 460 wide panel the buttons start at 110 and 260.
  if (flags_.size() == 2) {
    okBtn_->setVisible(true);
    cancelBtn_->setVisible(true);
    okBtn_->setLabel(flags_[0]);
    cancelBtn_->setLabel(flags_[1]);
    okBtn_->setPosition((panelWidth - kPairWidth) / 2, buttonY);
    cancelBtn_->setPosition(okBtn_->x() + kPairStep, buttonY);
  } else {
    // A lone button is centred: (460 - 120) / 2 = 170. Both get the same place, since at most one
    // is normally wanted here.
    okBtn_->setPosition((panelWidth - kButtonWidth) / 2, buttonY);
    cancelBtn_->setPosition(okBtn_->x(), buttonY);
  }
}

void Alert::onOk(display::Event&) {
  // Copied: the callback may show the box again and replace the stored functions.
  auto fn = okFun_;
  if (fn) fn();
}

void Alert::onCancel(display::Event&) {
  // Copied for the same reason as in onOk().
  auto fn = cancelFun_;
  if (fn) fn();
  defaultBtnFunction();
}

}  // namespace app
