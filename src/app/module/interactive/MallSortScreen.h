#pragma once

#include <memory>
#include <string>

#include "app/expand/TabScreen.h"

namespace platform::display {
class Scale3Image;
}

namespace app {

class BaseList;
class MallCateVO;

// The mall's two-column category picker ("MALL_SORT_SCREEN"): categories on the
// left, the chosen category's sub-categories on the right. Its mediator fills
// the columns and turns selections into the goods list.
class MallSortScreen : public TabScreen {
 public:
  // Both columns leave this much of the viewport's height to the frames above and below.
  static constexpr double kRoomAround = 392;
  // The divider stands this far left of the right column.
  static constexpr double kDividerGap = 7;
  static constexpr double kDividerFirstRegion = 295;
  static constexpr double kDividerMiddleRegion = 138;

  MallSortScreen();
  ~MallSortScreen() override;

  // The right column shows `category`'s sub-categories (no rows when it has none); null changes nothing.
  void setData(const std::shared_ptr<MallCateVO>& category);

  // Both made with the page.
  const std::shared_ptr<BaseList>& list() const { return list_; }
  const std::shared_ptr<BaseList>& contentList() const { return contentList_; }

  std::string className() const override { return "MallSortScreen"; }

 protected:
  // The columns exist from the page's making, before its mediator first binds the categories.
  void initSprite() override;
  void draw() override;

 private:
  std::shared_ptr<BaseList> list_;
  std::shared_ptr<BaseList> contentList_;
  std::shared_ptr<platform::display::Scale3Image> divider_;
};

}  // namespace app
