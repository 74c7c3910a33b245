#include "app/module/my/mediator/flow/FlowInfoPanelMediator.h"

#include "app/expand/MyPickerList.h"
#include "app/model/ShopFlowVO.h"
#include "app/model/general/DistrictVO.h"
#include "app/module/my/view/flow/FlowInfoPanel.h"
#include "app/utils/TypedList.h"

namespace app {

FlowInfoPanelMediator::~FlowInfoPanelMediator() = default;

std::shared_ptr<FlowInfoPanel> FlowInfoPanelMediator::view() const {
  return std::dynamic_pointer_cast<FlowInfoPanel>(viewComponent());
}

void FlowInfoPanelMediator::init(platform::display::Event&) {
  auto form = view();
  if (!form) return;
  // The region shown last may be another address's: each show starts from no selection,
  // so that the stored entries are selected wherever they stand in their lists.
  for (int level = 3; level >= 1; --level) form->picker(level)->setDataProvider(nullptr);
  startRegions();
}

int FlowInfoPanelMediator::positionFor(int level, const TypedList<DistrictVO>& list) const {
  auto form = view();
  const auto& address = form ? form->address() : nullptr;
  if (!address) return 0;
  const double stored = level == 1 ? address->province : level == 2 ? address->city : address->district;
  int position = 0;
  for (const auto& entry : list) {
    if (entry && entry->id.toNumber() == stored) return position;
    ++position;
  }
  return 0;
}

}  // namespace app
