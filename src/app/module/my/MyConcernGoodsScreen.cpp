#include "app/module/my/MyConcernGoodsScreen.h"

#include "app/model/MallProductVO.h"
#include "app/module/my/MyConcernGoodsListItemRenderer.h"

namespace app {

MyConcernGoodsScreen::MyConcernGoodsScreen() = default;

MyConcernGoodsScreen::~MyConcernGoodsScreen() = default;

int MyConcernGoodsScreen::recordId(const Value& record) const {
  auto vo = record.as<MallProductVO>();
  return vo ? vo->rec_id : 0;
}

void MyConcernGoodsScreen::initSprite() {
  // The page owns the list, which owns the rows.
  makeListAndBar([this] { return std::make_shared<MyConcernGoodsListItemRenderer>(this); });
}

}  // namespace app
