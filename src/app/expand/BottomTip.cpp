#include "app/expand/BottomTip.h"

#include <algorithm>
#include <cmath>

#include "app/core/Data.h"
#include "app/themes/FontManager.h"
#include "app/utils/Singleton.h"
#include "platform/base/Utf16.h"
#include "platform/display/Display.h"
#include "platform/display/Juggler.h"
#include "platform/display/classic/BitmapData.h"

namespace app {

namespace display = platform::display;

namespace {

constexpr double kCornerRadius = 5;  // corners 10 x 10
constexpr double kTextInset = 10;
// The notice keeps this far from each side of the viewport, however long its text.
constexpr double kSideMargin = 20;
constexpr const char* kEllipsis = "\u2026";
// Characters given up at each try when "…" pushes the cut text onto one line more.
constexpr std::size_t kCutStep = 2;
constexpr int kMaxCutTries = 8;

}  // namespace

BottomTip::BottomTip() {
  setName("BottomTip");
  // A notice reports; it never takes a touch meant for what lies beneath.
  setTouchable(false);
  label_ = std::make_shared<platform::controls::Label>();
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::WHITE_LIST_TITLE_TEXTFORMAT))
    label_->setTextFormat(*format);
  // A long server message wraps to more lines instead of running off both edges.
  label_->setWordWrap(true);
  addChild(label_);
}

void BottomTip::show(const std::string& value) {
  auto& tip = single();
  if (!tip) tip = std::make_shared<BottomTip>();
  tip->showText(value);
}

const std::shared_ptr<BottomTip>& BottomTip::instance() { return single(); }

struct BottomTip::Single {
  std::shared_ptr<BottomTip> tip;
  ~Single() {
    if (!tip) return;
    tip->cancelPending();
    if (auto* juggler = display::Juggler::current()) juggler->removeTweens(tip.get());
    tip->removeFromParent();
  }
};

std::shared_ptr<BottomTip>& BottomTip::single() { return Singleton<Single>::get().tip; }

void BottomTip::cancelPending() {
  if (pending_) pending_->cancel();
  pending_.reset();
}

void BottomTip::showText(const std::string& value) {
  auto* d = display::Display::current();
  auto* juggler = display::Juggler::current();
  if (!d || !juggler) return;
  cancelPending();
  setVisible(false);
  // Topmost at this moment: above the pop-ups open now, below those opened later.
  d->stage()->addChild(sharedFromThis());
  juggler->removeTweens(this);
  if (value.empty()) {
    setAlpha(0);
    return;
  }
  layoutFor(value);
  setVisible(true);
  juggler->tween(sharedFromThis(), kFadeSeconds, display::TweenOptions{.alpha = 1.0});
  pending_ = juggler->delayCall([this] { fadeOut(); }, kStaySeconds);
}

void BottomTip::fadeOut() {
  auto* juggler = display::Juggler::current();
  if (!juggler) return;
  juggler->tween(sharedFromThis(), kFadeSeconds, display::TweenOptions{.alpha = 0.0});
  pending_ = juggler->delayCall(
      [this] {
        pending_.reset();
        removeFromParent();
      },
      kFadeSeconds);
}

void BottomTip::setCutText(const std::string& value) {
  using platform::base::Utf16;
  std::string text = value;
  if (value.size() > kMaxUnits) {  // a text has no more units than bytes
    // A unit takes at most four bytes, so the first bytes hold every unit kept: a huge text is not converted whole.
    const std::string_view head = std::string_view(value).substr(0, 4 * kMaxUnits + 4);
    if (Utf16::length(head) > kMaxUnits) text = Utf16::substring(head, 0, kMaxUnits) + kEllipsis;
  }
  label_->setText(text);
  label_->validate();
  for (int tries = 0; tries < kMaxCutTries; ++tries) {
    const auto* layout = label_->textRenderer()->textLayout();
    if (!layout || layout->numLines() <= kMaxLines) return;
    const auto* last = layout->lineMetrics(kMaxLines - 1);
    const std::size_t end = std::size_t(last->firstChar + last->length);
    const std::size_t keep = end > 1 + tries * kCutStep ? end - 1 - tries * kCutStep : 0;
    label_->setText(Utf16::substring(text, 0, keep) + kEllipsis);
    label_->validate();
  }
}

void BottomTip::layoutFor(const std::string& value) {
  const auto& screen = Data::getInstance().screenData;
  label_->setMaxWidth(std::max(1.0, screen.viewPort().width - 2 * kSideMargin - PADDING));
  setCutText(value);
  const int boxWidth = int(label_->width() + PADDING);
  const int boxHeight = int(label_->height() + PADDING);
  display::BitmapData picture(std::max(1, boxWidth), std::max(1, boxHeight), true, 0x00000000);
  picture.fillRoundedRect({0, 0, double(boxWidth), double(boxHeight)}, kCornerRadius, 0xFF000000);
  if (background_) background_->removeFromParent(true);
  background_ = std::make_shared<display::Image>(picture.toTexture());
  background_->setName("background");
  addChildAt(background_, 0);
  label_->setPosition(kTextInset, kTextInset);

  setScale(screen.fScale());
  // A notice of many lines rises so that its bottom stays on the screen, as far as it can.
  const double top = std::max(kSideMargin, std::min(screen.viewPort().height - BOTTOM,
                                                     screen.viewPort().height - kSideMargin - boxHeight));
  setPosition((screen.viewPort().width * screen.fScale() - width()) / 2, top * screen.fScale());
}

}  // namespace app
