#pragma once

#include <string>

#include "app/enum/ScreenName.h"
#include "app/model/app/WikiImageListVO.h"
#include "app/module/app/mediator/kwiki/WikiPageMediator.h"
#include "app/module/app/screen/kwiki/ImageWikiScreen.h"

namespace app {

// The picture tab: pages of "kwiki/piclists"; a chosen tile opens in the picture viewer.
class ImageWikiScreenMediator : public WikiPageMediator<ImageWikiScreen, WikiImageListVO> {
 public:
  ImageWikiScreenMediator()
      : WikiPageMediator({WikiEvent::IMAGE_EVENT, "wikiImageList", ScreenName::KWIKI_IMGVIEW_SCREEN}) {}

  std::string className() const override { return "ImageWikiScreenMediator"; }
};

}  // namespace app
