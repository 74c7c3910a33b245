/*
 * Checks the add-address form on a tap of its button and sends the entries off with
 * ADD_CONSIGNEE_EVENT. The request carries the input texts, three region ids and two callbacks
 * that report the outcome. The panel's sending flag links these steps: onOk returns while it is
 * up, raises it just before the dispatch, and either callback lowers it.
 */
#include "app/module/my/mediator/flow/AddFlowInfoPanelMediator.h"

#include <span>

#include "app/event/FlowEvent.h"
#include "app/expand/BottomTip.h"
#include "app/module/my/view/flow/AddFlowInfoPanel.h"
#include "platform/base/Lifetime.h"
#include "platform/base/Utf16.h"
#include "platform/controls/TextInput.h"

namespace app {

namespace display = platform::display;

AddFlowInfoPanelMediator::~AddFlowInfoPanelMediator() = default;

std::shared_ptr<AddFlowInfoPanel> AddFlowInfoPanelMediator::view() const {
  return std::dynamic_pointer_cast<AddFlowInfoPanel>(viewComponent());
}

void AddFlowInfoPanelMediator::init(display::Event&) {
  auto form = view();
  if (!form) return;
  // init can run again for the same panel. Comparing the button with the one already listened to
  // keeps a second listener off it, which would run onOk twice for one tap.
  if (okbtn_.lock() != form->okbtn()) {
    form->okbtn()->addEventListener(display::Event::TRIGGERED, this, &AddFlowInfoPanelMediator::onOk);
    okbtn_ = form->okbtn();
  }
  startRegions();
}

void AddFlowInfoPanelMediator::destroy() {
  if (auto button = okbtn_.lock())
    button->removeEventListener(display::Event::TRIGGERED, this, &AddFlowInfoPanelMediator::onOk);
  okbtn_.reset();
  ConsigneeRegionMediator::destroy();
}

void AddFlowInfoPanelMediator::onOk(display::Event&) {
  auto form = view();
  if (!form || form->isSending()) return;
  // Every check runs; each failing one shows its notice, so the last one's stays.
  bool passed = true;
  auto check = [&](bool ok, const char* notice) {
    if (ok) return;
    BottomTip::show(notice);
    passed = false;
  };
  const std::string& mobile = form->input(ConsigneePanel::kMobileIndex)->text();
  check(!form->input(0)->text().empty(), kNameEmpty);
  check(!form->input(1)->text().empty(), kEmailEmpty);
  check(!form->input(2)->text().empty(), kAddressEmpty);
  // An empty number gets its own notice and skips the length check. The length counts UTF-16
  // units, not bytes: a full-width digit counts as one, though UTF-8 stores it in three bytes.
  if (mobile.empty())
    check(false, ConsigneePanel::kMobileEmpty);
  else
    check(platform::base::Utf16::length(mobile) == ConsigneePanel::kMobileLength, ConsigneePanel::kMobileWrong);
  if (!passed) return;
  // Looked up after the inputs have passed, so its notice does not cover one of theirs.
  if (const auto missing = form->missingRegion()) {
    BottomTip::show(*missing);
    return;
  }

  Value request = Value::object();
  // Input i is stored under kInputKeys[i], so the keys must keep the order of the panel's inputs
  // and be no fewer than them.
  for (std::size_t i = 0; i < form->inputs().size(); ++i) request.set(ConsigneePanel::kInputKeys[i], form->input(i)->text());
  request.set("province", form->regionId(1));
  request.set("city", form->regionId(2));
  request.set("district", form->regionId(3));
  // The reply may come after the member closed the panel and opened it anew: it then
  // closes nothing and holds no later tap back.
  const std::uint64_t opening = form->opening();
  const std::weak_ptr<AddFlowInfoPanel> weak = form;
  request.set("closef", Value::function(platform::base::guard(weak, [weak, opening](std::span<const Value>) {
                auto panel = weak.lock();
                if (panel && panel->opening() == opening) {
                  // Lowered whether or not the panel is still open; the closing alone depends on
                  // isOpenIn.
                  panel->setSending(false);
                  if (panel->isOpenIn(opening)) panel->onCancelClick();
                }
                return Value();
              })));
  // Called by the server client after a refusal or a failure on the network.
  request.set("endList", Value::function(platform::base::guard(weak, [weak, opening](std::span<const Value>) {
                auto panel = weak.lock();
                if (panel && panel->opening() == opening) panel->setSending(false);
                return Value();
              })));
  // Raised before the dispatch: if a callback ran during it and the flag went up afterwards,
  // nothing would lower it and later taps would be ignored.
  form->setSending(true);
  dispatch(std::make_shared<FlowEvent>(FlowEvent::ADD_CONSIGNEE_EVENT, request));
}

}  // namespace app
