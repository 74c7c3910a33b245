#include "app/module/my/view/flow/AddFlowInfoPanel.h"

#include "app/expand/SinglePanel.h"
#include "app/themes/MyTheme.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

std::shared_ptr<AddFlowInfoPanel>& AddFlowInfoPanel::single() { return singlePanel<AddFlowInfoPanel>(); }

const std::shared_ptr<AddFlowInfoPanel>& AddFlowInfoPanel::instance() { return single(); }

AddFlowInfoPanel::AddFlowInfoPanel() : ConsigneePanel("AddFlowInfoPanel", true, true) {
  okbtn_ = std::make_shared<controls::Button>();
  okbtn_->setName("okbtn");
  okbtn_->setStyleName(MyTheme::RED_BIG_BTN);
  okbtn_->setLabel(kAddLabel);
}

AddFlowInfoPanel::~AddFlowInfoPanel() = default;

bool AddFlowInfoPanel::show(const std::string&, const std::string& title, int, const std::string&, const std::string&,
                            std::optional<Flags> flags, Callback okFun, Callback cancelFunl, const std::string&,
                            const Value& data) {
  return open(single(), title, std::move(flags), std::move(okFun), std::move(cancelFunl), data);
}

void AddFlowInfoPanel::applyOpening(bool fresh) {
  // A reply to an earlier opening's add no longer holds this one back.
  if (fresh) sending_ = false;
}

void AddFlowInfoPanel::onCancelClick() {
  // A copy: the function may open the panel again.
  const Callback cancel = cancelFun_;
  if (cancel) cancel();
  onBackButton();
}

void AddFlowInfoPanel::initialize() {
  ConsigneePanel::initialize();
  addChild(okbtn_);
}

void AddFlowInfoPanel::placeButtons(double width, double height) {
  // One button whatever the flags: only their number was ever read, and the panel has no second action.
  okbtn_->setLabel(kAddLabel);
  okbtn_->setSize(kButtonWidth, kButtonHeight);
  okbtn_->setPosition((width - kButtonWidth) / 2, height - BUTTON_BOTTOM - kButtonHeight);
}

}  // namespace app
