/*
 * Connects the hot categories in the game data with the page's list. init() binds setList() to the
 * property and then sends the request, so a reply stored there reaches the list through the
 * binding.
 */
#include "app/module/interactive/HotClassScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/interactive/HotCartVO.h"
#include "app/module/interactive/HotClassScreen.h"
#include "app/utils/TypedList.h"

namespace app {

namespace {
constexpr const char* kCommunityHotCateVector = "communityHotCateVector";
}  // namespace

HotClassScreenMediator::~HotClassScreenMediator() = default;

void HotClassScreenMediator::init(platform::display::Event&) {
  // The binding comes before the request, so a reply can't be stored before anyone listens.
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, kCommunityHotCateVector);
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::COMMUNITY_HOT_CATE_EVENT));
}

void HotClassScreenMediator::setList(const Value& value) {
  auto screen = std::dynamic_pointer_cast<HotClassScreen>(viewComponent());
  // A value that comes before the page has its list is dropped, not kept for later.
  if (!screen || !screen->list()) return;
  auto categories = TypedList<HotCartVO>::from(value);
  // No collection at all, rather than an empty one, so that no empty label shows.
  screen->list()->setDataProvider(categories && !categories->empty() ? collectionOf(categories) : nullptr);
}

}  // namespace app
