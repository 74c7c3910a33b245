#pragma once

#include <memory>
#include <string>

#include "app/module/my/mediator/flow/ConsigneeRegionMediator.h"

namespace app {

class FlowInfoPanel;

// The address edit panel's mediator: at each arrival it empties the region pickers and
// brings them, one lookup after the other, to the shown address's stored province, city
// and district (the first entry where the stored one is not listed).
class FlowInfoPanelMediator : public ConsigneeRegionMediator {
 public:
  ~FlowInfoPanelMediator() override;

  void init(platform::display::Event& e) override;

  std::string className() const override { return "FlowInfoPanelMediator"; }

 protected:
  int positionFor(int level, const TypedList<DistrictVO>& list) const override;

 private:
  std::shared_ptr<FlowInfoPanel> view() const;
};

}  // namespace app
