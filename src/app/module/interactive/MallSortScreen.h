#pragma once

#include <memory>
#include <string>

#include "app/expand/TwoColumnPickerScreen.h"

namespace app {

class MallCateVO;

// The mall's two-column category picker ("MALL_SORT_SCREEN"): categories on the
// left, the chosen category's sub-categories on the right. Its mediator fills
// the columns and turns selections into the goods list.
class MallSortScreen : public TwoColumnPickerScreen {
 public:
  MallSortScreen();
  ~MallSortScreen() override;

  // The right column shows `category`'s sub-categories (no rows when it has none); null changes nothing.
  void setData(const std::shared_ptr<MallCateVO>& category);

  std::string className() const override { return "MallSortScreen"; }
};

}  // namespace app
