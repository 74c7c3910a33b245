#pragma once

#include <memory>
#include <string>

#include "app/module/my/mediator/flow/ConsigneeRegionMediator.h"

namespace app {

class AddFlowInfoPanel;

// The add-address panel's mediator: the region cascade, and on a tap of the button
// the four checks (name, e-mail, address, mobile), the region, then "flow/addconsignee".
// While that add awaits its reply a tap sends nothing, so one tap adds one address.
class AddFlowInfoPanelMediator : public ConsigneeRegionMediator {
 public:
  static constexpr const char* kNameEmpty = "收货人姓名不能为空";
  static constexpr const char* kEmailEmpty = "电子邮件不能为空";
  static constexpr const char* kAddressEmpty = "详细地址不能为空";

  ~AddFlowInfoPanelMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "AddFlowInfoPanelMediator"; }

 private:
  std::shared_ptr<AddFlowInfoPanel> view() const;
  void onOk(platform::display::Event& e);

  std::weak_ptr<platform::display::DisplayObject> okbtn_;
};

}  // namespace app
