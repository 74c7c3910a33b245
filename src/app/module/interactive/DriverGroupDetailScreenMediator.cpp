/*
 * Asks for one group's card at each arrival and lets only a matching reply reach the page. init
 * takes the group and resets the state, setCard makes the button usable, and onJoinTriggered sends
 * the join or leave and holds the button through pending_. updateButton derives label and enabled
 * state from ready_, joined_ and pending_, so it must be called after any change to them.
 */
#include "app/module/interactive/DriverGroupDetailScreenMediator.h"

#include <span>

#include "app/core/Data.h"
#include "app/event/CommunityEvent.h"
#include "app/model/GameData.h"
#include "app/model/interactive/DriverGroupViewVO.h"
#include "app/module/interactive/DriverGroupDetailScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/themes/ResoucesManager.h"
#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr const char* kDriverGroupView = "driverGroupView";
}  // namespace

DriverGroupDetailScreenMediator::~DriverGroupDetailScreenMediator() = default;

// Null when there is no view component or it is of another type, so callers test the result.
std::shared_ptr<DriverGroupDetailScreen> DriverGroupDetailScreenMediator::view() const {
  return std::dynamic_pointer_cast<DriverGroupDetailScreen>(viewComponent());
}

void DriverGroupDetailScreenMediator::init(display::Event&) {
  auto page = view();
  if (!page) return;
  // Kept as a copy, because the shared record can move to another group while replies are still
  // checked against this one.
  fid_ = InteractiveModelLocator::getInstance().interactiveVO->fid;
  ready_ = false;
  joined_ = false;
  pending_ = false;
  // Another group's card must not stand under this group's button, even for a moment.
  page->clearCard();
  updateButton();
  listenToButton(true);
  // Bound before the request goes out, so that the reply finds its setter in place.
  bindSetter([this](const Value& v) { setCard(v); }, Data::getInstance().gameData, kDriverGroupView);
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::COMMUNITY_VIEW_GROUP_EVENT, Value::object({{"fid", fid_}})));
}

void DriverGroupDetailScreenMediator::setCard(const Value& value) {
  auto page = view();
  auto card = value.as<DriverGroupViewVO>();
  // With fid_ 7, a card whose groupFid is 9 stops here and leaves the button's state as it was.
  if (!page || !card || card->groupFid != fid_) return;
  page->showCard(*card);
  ready_ = true;
  joined_ = card->isapply != 0;
  pending_ = false;
  updateButton();
  // The callback needs the value of this moment, as fid_ may have changed when the texture
  // arrives.
  const std::int32_t asked = fid_;
  ResoucesManager::getInstance().setData(
      platform::base::guard(lifetime(),
                            [this, asked](const std::shared_ptr<display::Texture>& texture) {
                              // A picture of a group left meanwhile stays out of this card.
                              if (asked != fid_) return;
                              if (auto p = view()) p->showPicture(texture);
                            }),
      card->icon.value_or(""));
}

void DriverGroupDetailScreenMediator::updateButton() {
  auto page = view();
  if (!page || !page->joinBtn()) return;
  // Before a card has come the label is empty; during a join or leave it stays and only the button
  // is disabled.
  page->joinBtn()->setLabel(ready_ ? (joined_ ? DriverGroupDetailScreen::kLeaveLabel : DriverGroupDetailScreen::kJoinLabel)
                                   : "");
  page->joinBtn()->setIsEnabled(ready_ && !pending_);
}

void DriverGroupDetailScreenMediator::onJoinTriggered(display::Event&) {
  if (!ready_ || pending_) return;
  // Set before the dispatch: a request that ended at once would otherwise have its reset
  // overwritten, and the button would stay disabled.
  pending_ = true;
  updateButton();
  // The server client calls endList when the request ends in an error or on the network;
  // a successful reply brings the new card instead.
  auto ended = Value::function(platform::base::guard(lifetime(), [this](std::span<const Value>) {
    // Only the wait ends; joined_ is untouched, so the button returns with the label it had.
    pending_ = false;
    updateButton();
    return Value();
  }));
  dispatch(std::make_shared<CommunityEvent>(
      joined_ ? CommunityEvent::COMMUNITY_OUT_GROUP_EVENT : CommunityEvent::COMMUNITY_JOIN_GROUP_EVENT,
      Value::object({{"fid", fid_}, {"endList", ended}})));
}

void DriverGroupDetailScreenMediator::listenToButton(bool on) {
  // init runs at each arrival, and this test keeps a second listener off the same button.
  if (on == listening_) return;
  auto page = view();
  if (!page || !page->joinBtn()) return;
  if (on)
    page->joinBtn()->addEventListener(display::Event::TRIGGERED, this, &DriverGroupDetailScreenMediator::onJoinTriggered);
  else
    page->joinBtn()->removeEventListener(display::Event::TRIGGERED, this,
                                         &DriverGroupDetailScreenMediator::onJoinTriggered);
  // Reached only when the button was found, so a call that came too early can be repeated.
  listening_ = on;
}

void DriverGroupDetailScreenMediator::destroy() {
  // Goes before the base class's destroy, because the button is found through viewComponent().
  listenToButton(false);
  BaseMediator::destroy();
}

}  // namespace app
