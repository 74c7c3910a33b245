/*
 * Connects the activity data in GameData with the activity tab and opens the detail on a tap.
 * init() binds setList() before it dispatches the request, so the setter is in place when the
 * reply arrives. setList() shows the first activity, remembers its aid and only then turns taps
 * on; destroy() turns them off again.
 */
#include "app/module/news/NewsActivityScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/NewsEvent.h"
#include "app/model/GameData.h"
#include "app/model/news/NewsActivityVO.h"
#include "app/module/news/NewsActivityScreen.h"
#include "app/module/news/NewsModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"

namespace app {

namespace {
constexpr const char* kDetailTitleId = "10000054";  // "市场活动"
constexpr const char* kNewsActivityVector = "newsActivityVector";
}  // namespace

NewsActivityScreenMediator::~NewsActivityScreenMediator() = default;

void NewsActivityScreenMediator::init(platform::display::Event&) {
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, kNewsActivityVector);
  dispatch(std::make_shared<NewsEvent>(NewsEvent::NEWS_ACTIVITY_EVENT));
}

void NewsActivityScreenMediator::setList(const Value& value) {
  auto activities = TypedList<NewsActivityVO>::from(value);
  // A null first entry is treated like an empty list: page, aid and tap state stay as they are.
  if (!activities || activities->empty() || !activities->front()) return;
  const auto& first = *activities->front();
  if (auto view = std::dynamic_pointer_cast<NewsActivityScreen>(viewComponent()))
    view->showActivity(first.title.value_or(""), first.summary.value_or(""), first.thumbpic.value_or(""));
  aid_ = Value(first.aid).toString();
  // Safe to repeat for every new list, as listenToTaps() ignores a state it already has.
  listenToTaps(true);
}

void NewsActivityScreenMediator::onTap(platform::display::Event&) {
  if (aid_.empty()) return;
  // Set before the screen change, so that the back target is already in place when the detail
  // opens.
  NewsModelLocator::getInstance().newsBack = NewsModelLocator::BACK_ACTIVITY_LIST;
  UIManager::getInstance().showScreen(
      ScreenName::NEWS_VIDEO_DETAIL_SCREEN,
      Value::object({{"aid", aid_}, {"title", AssetsManager::getInstance().getLanguage(kDetailTitleId)}}));
}

void NewsActivityScreenMediator::listenToTaps(bool on) {
  if (on == listening_) return;
  auto view = std::dynamic_pointer_cast<NewsActivityScreen>(viewComponent());
  // Returning here leaves listening_ unchanged, so the flag matches the listener actually
  // registered and a later call can try again.
  if (!view || !view->alphaBtn()) return;
  if (on)
    view->alphaBtn()->addEventListener(platform::display::Event::TRIGGERED, this, &NewsActivityScreenMediator::onTap);
  else
    view->alphaBtn()->removeEventListener(platform::display::Event::TRIGGERED, this,
                                          &NewsActivityScreenMediator::onTap);
  listening_ = on;
}

void NewsActivityScreenMediator::destroy() {
  // The view is looked up through viewComponent(), so this runs ahead of the base class's
  // teardown.
  listenToTaps(false);
  BaseMediator::destroy();
}

}  // namespace app
