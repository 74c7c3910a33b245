#pragma once

#include <memory>

#include "app/expand/TabScreen.h"
#include "platform/controls/List.h"

namespace platform::display {
class Scale3Image;
}

namespace app {

class BaseList;

// A page of two columns that pick together: the left column a third of the width,
// the right column the rest, a divider between them. The lists come whole (short,
// and their rows may differ in height): every row gets a view, none is recycled.
// The page's mediator fills both columns.
class TwoColumnPickerScreen : public TabScreen {
 public:
  // Both columns leave this much of the viewport's height to the frames above and below.
  static constexpr double kRoomAround = 392;
  // The divider stands this far left of the right column.
  static constexpr double kDividerGap = 7;
  static constexpr double kDividerFirstRegion = 295;
  static constexpr double kDividerMiddleRegion = 138;

  ~TwoColumnPickerScreen() override;

  // Both made with the page.
  const std::shared_ptr<BaseList>& list() const { return list_; }
  const std::shared_ptr<BaseList>& contentList() const { return contentList_; }

 protected:
  using RowFactory = platform::controls::List::ItemRendererFactory;
  TwoColumnPickerScreen(RowFactory leftRows, RowFactory rightRows);

  // The columns exist from the page's making, before its mediator first binds its data.
  void initSprite() override;
  void draw() override;

  std::shared_ptr<BaseList> list_;
  std::shared_ptr<BaseList> contentList_;

 private:
  RowFactory leftRows_;
  RowFactory rightRows_;
  std::shared_ptr<platform::display::Scale3Image> divider_;
};

}  // namespace app
