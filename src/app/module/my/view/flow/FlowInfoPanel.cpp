/*
 * Edits or deletes one stored address through the shared form. Each show turns the stored values
 * into prompts, so an input holds only what the member typed over them. OK builds the request in
 * editRequest, which shows a notice and gives nothing when a check fails, then needs a session uid
 * before the edit event is dispatched. Delete needs only the shown address and dispatches its id.
 */
#include "app/module/my/view/flow/FlowInfoPanel.h"

#include "app/core/Data.h"
#include "app/event/FlowEvent.h"
#include "app/expand/BottomTip.h"
#include "app/expand/SinglePanel.h"
#include "app/model/GameData.h"
#include "app/model/ShopFlowVO.h"
#include "app/module/my/MyModelLocator.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/base/Utf16.h"
#include "platform/controls/TextInput.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

// The stored texts of an address, in the order of the inputs; a missing one is empty.
std::array<std::string, 8> storedTexts(const ShopFlowVO& vo) {
  // Callers pair these with inputs and kInputKeys by index, so the order must match theirs.
  return {vo.consignee.value_or(""), vo.email.value_or(""),   vo.address.value_or(""),       vo.zipcode.value_or(""),
          vo.tel.value_or(""),       vo.mobile.value_or(""), vo.sign_building.value_or(""), vo.best_time.value_or("")};
}

std::shared_ptr<controls::Button> panelButton(const char* style, const char* name) {
  auto button = std::make_shared<controls::Button>();
  button->setStyleName(style);
  button->setName(name);
  return button;
}

}  // namespace

std::shared_ptr<FlowInfoPanel>& FlowInfoPanel::single() { return singlePanel<FlowInfoPanel>(); }

const std::shared_ptr<FlowInfoPanel>& FlowInfoPanel::instance() { return single(); }

// Both options are off: the mobile row takes ordinary text and the delivery time is a plain input.
FlowInfoPanel::FlowInfoPanel() : ConsigneePanel("FlowInfoPanel", false, false) {
  okBtn_ = panelButton(MyTheme::RED_BIG_BTN, "okBtn");
  deleteBtn_ = panelButton(MyTheme::ORANGE_BTN, "deleteBtn");
}

FlowInfoPanel::~FlowInfoPanel() = default;

bool FlowInfoPanel::show(const std::string&, const std::string& title, int, const std::string&, const std::string&,
                         std::optional<Flags> flags, Callback okFun, Callback cancelFunl, const std::string&,
                         const Value& data) {
  return open(single(), title, std::move(flags), std::move(okFun), std::move(cancelFunl), data);
}

void FlowInfoPanel::applyOpening(bool) {
  // The stored values are the prompts; what was typed stays as it is.
  const auto stored = _data ? storedTexts(*_data) : std::array<std::string, 8>{};
  // Without an address every prompt is set empty, so none of an earlier address's values remain.
  for (std::size_t i = 0; i < inputs().size(); ++i) input(i)->setPrompt(stored[i]);
}

// Walks the inputs in form order, so a mobile notice comes before a region notice, and only one is
// shown per call. The request is returned only when complete; a half-filled one is dropped.
std::optional<Value> FlowInfoPanel::editRequest() const {
  if (!_data) return std::nullopt;
  const auto stored = storedTexts(*_data);
  Value request = Value::object({{"address_id", _data->address_id}});
  for (std::size_t i = 0; i < inputs().size(); ++i) {
    const std::string& typed = input(i)->text();
    // An empty input stands for the stored value: a stored zipcode 100000 with nothing typed is
    // sent as 100000.
    const std::string value = typed.empty() ? stored[i] : typed;
    if (i == kMobileIndex) {
      if (value.empty()) {
        BottomTip::show(kMobileEmpty);
        return std::nullopt;
      }
      // The check is on the value to be sent, so a stored number of the wrong length also stops
      // the request, even when the member did not touch that row.
      if (platform::base::Utf16::length(value) != kMobileLength) {
        BottomTip::show(kMobileWrong);
        return std::nullopt;
      }
    }
    request.set(kInputKeys[i], value);
  }
  // All three regions must be selected; the first missing picker's own prompt serves as the
  // notice.
  if (const auto missing = missingRegion()) {
    BottomTip::show(*missing);
    return std::nullopt;
  }
  request.set("province", regionId(1));
  request.set("city", regionId(2));
  request.set("district", regionId(3));
  return request;
}

void FlowInfoPanel::onOk(display::Event&) {
  // The form is checked before the session, so a member without one sees the form's notices first.
  // Both early returns leave the panel as it is.
  auto request = editRequest();
  if (!request) return;
  const std::string uid = Data::getInstance().gameData->uid().value_or("");
  if (uid.empty()) {
    // Only a member changes an address, and only the session's own.
    MyModelLocator::showLoginPanel();
    return;
  }
  request->set("uid", uid);
  MvcEventDispatcher::dispatch(std::make_shared<FlowEvent>(FlowEvent::EDIT_CONSIGNEE_EVENT, *request));
  // Copies: the panel may be shown again from inside.
  const Callback ok = okFun_;
  // This handler calls onBackButton only when no ok function was stored.
  if (ok)
    ok();
  else
    onBackButton();
}

void FlowInfoPanel::onDelete(display::Event&) {
  if (!_data) return;
  MvcEventDispatcher::dispatch(
      std::make_shared<FlowEvent>(FlowEvent::DEL_CONSIGNEE_EVENT, Value::object({{"address_id", _data->address_id}})));
  // Copied because the function may show the panel again, which would replace cancelFun_ while it
  // runs.
  const Callback cancel = cancelFun_;
  if (cancel) cancel();
  onBackButton();
}

void FlowInfoPanel::initialize() {
  ConsigneePanel::initialize();
  okBtn_->addEventListener(display::Event::TRIGGERED, this, &FlowInfoPanel::onOk);
  deleteBtn_->addEventListener(display::Event::TRIGGERED, this, &FlowInfoPanel::onDelete);
  addChild(okBtn_);
  addChild(deleteBtn_);
}

void FlowInfoPanel::placeButtons(double width, double height) {
  // The second button needs a second flag; further flags are ignored.
  const bool two = flags_.size() >= 2;
  // beginShow keeps a given empty list, so the first flag cannot be taken for granted here.
  okBtn_->setLabel(flags_.empty() ? std::string(OK) : flags_[0]);
  deleteBtn_->setVisible(two);
  if (two) deleteBtn_->setLabel(flags_[1]);
  const double rowWidth = two ? 2 * kButtonWidth + BUTTON_GAP : kButtonWidth;
  // The row is centred: one button of 180 in a panel 620 wide starts at 220. With two, the gap
  // counts as part of the row.
  const double left = (width - rowWidth) / 2;
  const double top = height - BUTTON_BOTTOM - kButtonHeight;
  okBtn_->setSize(kButtonWidth, kButtonHeight);
  okBtn_->setPosition(left, top);
  deleteBtn_->setSize(kButtonWidth, kButtonHeight);
  deleteBtn_->setPosition(left + kButtonWidth + BUTTON_GAP, top);
}

}  // namespace app
