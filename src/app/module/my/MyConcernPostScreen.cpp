#include "app/module/my/MyConcernPostScreen.h"

#include "app/model/CommunityHotthreadVO.h"
#include "app/module/my/MyConcernPostListItemRenderer.h"

namespace app {

MyConcernPostScreen::MyConcernPostScreen() = default;

MyConcernPostScreen::~MyConcernPostScreen() = default;

int MyConcernPostScreen::recordId(const Value& record) const {
  auto vo = record.as<CommunityHotthreadVO>();
  return vo ? vo->favid : 0;
}

void MyConcernPostScreen::initSprite() {
  // The page owns the list, which owns the rows.
  makeListAndBar([this] { return std::make_shared<MyConcernPostListItemRenderer>(this); });
}

}  // namespace app
