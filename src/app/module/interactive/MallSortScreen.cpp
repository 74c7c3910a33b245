#include "app/module/interactive/MallSortScreen.h"

#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/interactive/MallCateVO.h"
#include "app/module/interactive/MallCateChildListItemRenderer.h"
#include "app/module/interactive/MallCateListItemRenderer.h"

namespace app {

MallSortScreen::MallSortScreen()
    : TwoColumnPickerScreen([] { return std::make_shared<MallCateListItemRenderer>(); },
                            [] { return std::make_shared<MallCateChildListItemRenderer>(); }) {}

MallSortScreen::~MallSortScreen() = default;

void MallSortScreen::setData(const std::shared_ptr<MallCateVO>& category) {
  if (!category || !contentList_) return;
  // An unset list of sub-categories gives an empty column, which shows the no-records label.
  contentList_->setDataProvider(collectionOf(category->children));
}

}  // namespace app
