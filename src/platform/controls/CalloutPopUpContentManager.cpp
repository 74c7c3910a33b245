/*
 * Wraps content in a callout and finds its place by trial: the callout is validated with its arrow
 * on one edge, then if needed on the other, and the resulting heights are compared with the room
 * below and above the source. The chosen side then fixes the height limit, the position and the
 * arrow offset.
 */
#include "platform/controls/CalloutPopUpContentManager.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/KitDefaults.h"

namespace platform::controls {

std::shared_ptr<display::DisplayObject> CalloutPopUpContentManager::makePopUp(
    const std::shared_ptr<display::DisplayObject>& content) {
  std::shared_ptr<Callout> callout = calloutFactory_ ? calloutFactory_() : nullptr;
  if (!callout) callout = std::make_shared<Callout>();
  callout->setContent(content);
  return callout;
}

void CalloutPopUpContentManager::releasePopUp(const std::shared_ptr<display::DisplayObject>& popUp,
                                              const std::shared_ptr<display::DisplayObject>& content) {
  // The content goes back to whoever owns it, free to open again.
  if (auto callout = std::dynamic_pointer_cast<Callout>(popUp); callout && callout->content() == content)
    callout->setContent(nullptr);
}

void CalloutPopUpContentManager::layoutPopUp(display::DisplayObject& popUp, double stageWidth, double stageHeight) {
  auto* callout = dynamic_cast<Callout*>(&popUp);
  if (!callout) return;
  const Edges pad = KitDefaults::calloutStagePadding;
  const double roomWidth = std::max(0.0, stageWidth - pad.left - pad.right);
  // Without a source on the stage it points at the middle of the stage.
  display::Rect from{stageWidth / 2, stageHeight / 2, 0, 0};
  if (auto* s = source(); s && s->stage()) from = s->getBounds(nullptr);
  const double below = std::max(0.0, stageHeight - pad.bottom - from.bottom());
  const double above = std::max(0.0, from.top() - pad.top);

  callout->setMaxWidth(roomWidth);
  // The larger room is the limit during the trials, so the smaller one does not cut the callout
  // before it is compared. With 150 below and 590 above, a callout 300 high fails below and passes
  // above.
  callout->setMaxHeight(std::max(below, above));
  const auto fits = [&](Callout::ArrowPosition edge, double room) {
    callout->setArrowPosition(edge);
    callout->validate();
    return callout->height() <= room;
  };
  // The second trial runs only if the first fails; comparing the rooms decides when both fail, as
  // a large minimum height can cause.
  const bool goesBelow = fits(Callout::ArrowPosition::Top, below) ||
                         (!fits(Callout::ArrowPosition::Bottom, above) && below >= above);
  callout->setArrowPosition(goesBelow ? Callout::ArrowPosition::Top : Callout::ArrowPosition::Bottom);
  callout->setMaxHeight(goesBelow ? below : above);
  callout->validate();

  const double middle = from.x + from.width / 2;
  const double x = std::clamp(middle - callout->width() / 2, pad.left,
                              std::max(pad.left, stageWidth - pad.right - callout->width()));
  const double y = goesBelow ? from.bottom() : from.top() - callout->height();
  // The offset makes up for the clamping of x. On a stage 1000 wide with paddings of 10, a 300
  // wide callout for a source centred at 950 stops at 690, and its arrow points at 260.
  callout->setArrowOffset(middle - x);
  callout->validate();
  callout->setPosition(std::round(x), std::round(y));
}

}  // namespace platform::controls
