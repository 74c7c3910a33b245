/*
 * Turns the entry handed to the picture viewer into a request for its pictures, and each later
 * scroll into a filled details table. The answer arrives through the "wikiImgView" property in
 * setView, which gives the pager its pages; a scroll then loads the picture on show, and fill
 * writes the labels once the texture is there. These steps share current_, which is null from each
 * arrival until an answer comes, and without it scrolls and loaded textures change nothing.
 */
#include "app/module/app/mediator/kwiki/ImgInfoScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/WikiEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/app/PiclistImgVO.h"
#include "app/model/app/WikiImageListVO.h"
#include "app/model/app/WikiImgViewVO.h"
#include "app/module/app/screen/kwiki/ImgInfoScreen.h"
#include "app/module/interactive/ProductImgInfo.h"
#include "app/themes/ResoucesManager.h"
#include "platform/controls/Label.h"
#include "platform/display/Texture.h"

namespace app {

namespace display = platform::display;

ImgInfoScreenMediator::~ImgInfoScreenMediator() = default;

void ImgInfoScreenMediator::init(display::Event&) {
  auto screen = std::dynamic_pointer_cast<ImgInfoScreen>(viewComponent());
  if (!screen || !screen->ImgList) return;
  stopListening();
  // Reset before the binding below, so that a view the setter stores is not wiped again. Until
  // then a scroll cannot fill the table from the former entry.
  current_.reset();
  bindSetter([this](const Value& value) { setView(value); }, Data::getInstance().gameData, "wikiImgView");
  const auto& pager = screen->ImgList->imageList();
  pager_ = pager;
  // Without a pager the weak pointer stays empty, and setView then ignores what it is given.
  if (pager) pager->addEventListener(display::Event::SCROLL, this, &ImgInfoScreenMediator::onPagerScroll);
  auto entry = screen->data().as<WikiImageListVO>();
  if (!entry) return;
  dispatch(std::make_shared<WikiEvent>(WikiEvent::IMAGE_VIEW_EVENT,
                                       Value::object({{"imgid", Value(entry->imgid)}, {"did", Value(entry->did)}})));
}

void ImgInfoScreenMediator::setView(const Value& value) {
  auto view = value.as<WikiImgViewVO>();
  auto pager = pager_.lock();
  if (!view || !pager) return;
  // An entry without pictures gives an empty pager.
  pager->setDataProvider(collectionOf(view->piclist));
  // Stored after the pager has its new pages, so a scroll raised during the exchange is still
  // judged by the former view. A value of another type has returned above and leaves both the
  // pager and the view as they were.
  current_ = view;
}

void ImgInfoScreenMediator::onPagerScroll(display::Event&) {
  auto screen = std::dynamic_pointer_cast<ImgInfoScreen>(viewComponent());
  if (!screen || !current_ || !current_->piclist) return;
  const int page = screen->ImgList->currentPage();
  // With three pictures, pages 0 to 2 pass. The sign is tested first, since -1 cast to std::size_t
  // would become a huge number.
  if (page < 0 || std::size_t(page) >= current_->piclist->size()) return;
  const auto& picture = (*current_->piclist)[std::size_t(page)];
  if (!picture || !picture->attachment) return;
  // Fixed when the load starts, so a later scroll does not change which place in the picture list
  // the texture's size is paired with.
  const std::size_t index = std::size_t(page);
  ResoucesManager::getInstance().setData(
      platform::base::guard(loads_,
                            [this, index](const std::shared_ptr<display::Texture>& texture) {
                              // A load that ends without a texture leaves the table's present
                              // texts standing.
                              if (texture) fill(index, texture->width(), texture->height());
                            }),
      *picture->attachment, false);
}

void ImgInfoScreenMediator::fill(std::size_t index, double width, double height) {
  auto screen = std::dynamic_pointer_cast<ImgInfoScreen>(viewComponent());
  // Time has passed since the scroll: the screen may be gone or a shorter list may have come in,
  // so the index is checked again.
  if (!screen || !current_ || !current_->piclist || index >= current_->piclist->size()) return;
  const auto& picture = (*current_->piclist)[index];
  if (!picture) return;
  // The casts cut off fractions: 640.0 by 480.5 reads "640x480px".
  std::string size = std::to_string(int(width));
  size += "x";
  size += std::to_string(int(height));
  size += "px";
  screen->description->setText(picture->description.value_or(""));
  // Title, summary and author belong to the whole entry and stay the same on each page;
  // description, file size and file type come from the single picture.
  screen->title->setText(current_->title.value_or(""));
  screen->summary->setText(current_->summary.value_or(""));
  screen->imgsize->setText(size);
  screen->filesize->setText(std::to_string(picture->filesize));
  screen->filetype->setText(picture->filetype.value_or(""));
  // The table makes its cells HTML; the author is member text, shown as written.
  screen->author->setIsHTML(false);
  screen->author->setText(current_->author.value_or(""));
  // Runs last, when the labels hold their new texts.
  screen->mycardTableSprit->reset();
}

void ImgInfoScreenMediator::stopListening() {
  // Done whether or not the pager still exists. init calls this method too, so loads_ is used
  // again for new loads after this end.
  loads_.end();
  if (auto pager = pager_.lock())
    pager->removeEventListener(display::Event::SCROLL, this, &ImgInfoScreenMediator::onPagerScroll);
  pager_.reset();
}

void ImgInfoScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
