#pragma once

#include <string>

#include "app/enum/ScreenName.h"
#include "app/model/app/WikiListItemVO.h"
#include "app/module/app/mediator/kwiki/WikiPageMediator.h"
#include "app/module/app/screen/kwiki/SplendidWordsScreen.h"

namespace app {

// The featured tab: pages of "kwiki/index"; a chosen entry opens in the entry screen.
class SplendidWordsScreenMediator : public WikiPageMediator<SplendidWordsScreen, WikiListItemVO> {
 public:
  SplendidWordsScreenMediator()
      : WikiPageMediator({WikiEvent::INDEX_EVENT, "wikiIndexList", ScreenName::KWIKI_DOC_SCREEN}) {}

  std::string className() const override { return "SplendidWordsScreenMediator"; }
};

}  // namespace app
