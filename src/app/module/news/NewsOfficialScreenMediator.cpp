/*
 * Connects the official page to the data store and to the requests that fill it. init() registers
 * the page, binds two store properties to setters, listens to the carousel and then dispatches the
 * requests; replies that change those properties come back through setAdImgList() and setList().
 * destroy() detaches the carousel listener before the base class cleans up.
 */
#include "app/module/news/NewsOfficialScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/GeneralEvent.h"
#include "app/event/NewsEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/InitLoading.h"
#include "app/model/GameData.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/news/NewsModelLocator.h"
#include "app/module/news/NewsOfficialScreen.h"
#include "app/module/news/NewsTitleHotspotSprite.h"
#include "app/themes/AssetsManager.h"
#include "platform/runtime/StartupTrace.h"

namespace app {

namespace display = platform::display;

NewsOfficialScreenMediator::~NewsOfficialScreenMediator() = default;

// Gives null when there is no view component or it is of another type, so callers test the result
// before use.
std::shared_ptr<NewsOfficialScreen> NewsOfficialScreenMediator::view() const {
  return std::dynamic_pointer_cast<NewsOfficialScreen>(viewComponent());
}

void NewsOfficialScreenMediator::init(display::Event&) {
  auto page = view();
  if (!page) return;
  InitLoading::hide();
  InteractiveModelLocator::getInstance().newsOfficialScreen = page;
  auto& locator = NewsModelLocator::getInstance();
  locator.newsBack = NewsModelLocator::BACK_NEWS_HOME;
  // The video tab may have changed the hand-off title since this page was built.
  locator.newsItemObj.set("title", Value(AssetsManager::getInstance().getLanguage(NewsOfficialScreen::kDetailTitleId)));

  const auto& store = Data::getInstance().gameData;
  // The bindings are made before the requests below are dispatched, so that a quick reply finds
  // its setter in place.
  bindSetter([this](const Value& v) { setAdImgList(v); }, store, "homeImgList");
  bindSetter([this](const Value& v) { setList(v); }, store, "newsOfficialVector");

  // Drops the listener of an earlier init() first, so that one carousel at most is listened to,
  // even if the page now has another one.
  stopListening();
  if (const auto& carousel = page->hotspot()->homeImageList()) {
    carousel->addEventListener(display::Event::CHANGE, this, &NewsOfficialScreenMediator::listChange);
    // Held weakly, so the mediator does not keep the carousel alive after its page is gone.
    carousel_ = carousel;
  }

  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::APPADV_EVENT, Value::object({{"cate", Value(kAdvertCate)}})));
  dispatch(std::make_shared<NewsEvent>(NewsEvent::NEWS_OFFICIAL_EVENT));
}

void NewsOfficialScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

// Can be called repeatedly: a carousel that has already been destroyed fails to lock and needs no
// removal, and the reset makes a second call do nothing.
void NewsOfficialScreenMediator::stopListening() {
  if (auto carousel = carousel_.lock())
    carousel->removeEventListener(display::Event::CHANGE, this, &NewsOfficialScreenMediator::listChange);
  carousel_.reset();
}

void NewsOfficialScreenMediator::setList(const Value& value) {
  // Comes before the checks, so the loading display is taken down for an empty list as well.
  InitLoading::hide();
  auto page = view();
  if (!page || !page->setList(TypedList<NewsSimpleVO>::from(value))) return;
  // The start-up benchmark's end: the next painted frame shows these rows.
  platform::runtime::StartupTrace::mark("news rows", true);
  // Asked again at every non-empty list until the static tables have arrived.
  if (!Data::getInstance().gameData->kStaticVO()) dispatch(std::make_shared<GeneralEvent>(GeneralEvent::KSTATIC_EVENT));
}

void NewsOfficialScreenMediator::setAdImgList(const Value& value) {
  if (auto page = view()) page->setAdImgList(TypedList<AdimgVO>::from(value));
}

// A change of the carousel's selection counts as the tap. When the selection is cleared there is
// no picture and nothing opens. Only `aid` is written here; the title was put into the hand-off by
// init().
void NewsOfficialScreenMediator::listChange(display::Event&) {
  auto carousel = std::dynamic_pointer_cast<BaseList>(carousel_.lock());
  if (!carousel) return;
  auto picture = carousel->selectedItem().as<AdimgVO>();
  if (!picture) return;
  auto& locator = NewsModelLocator::getInstance();
  locator.newsItemObj.set("aid", Value(picture->aid));
  UIManager::getInstance().showScreen(ScreenName::NEWS_VIDEO_DETAIL_SCREEN, locator.newsItemObj);
}

}  // namespace app

