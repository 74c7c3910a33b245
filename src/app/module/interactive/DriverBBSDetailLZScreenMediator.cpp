/*
 * Fills the single-post view from the thread parts bound in gameData. init binds setThread first
 * and then dispatches the request with the tid of the shared interactiveVO. setThread takes the
 * header from the first part and the post from the second, and writes the header's fid back into
 * that shared record.
 */
#include "app/module/interactive/DriverBBSDetailLZScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CommunityEvent.h"
#include "app/model/GameData.h"
#include "app/model/interactive/CommunityThemeVO.h"
#include "app/module/interactive/DriverBBSDetailLZScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/PostDetailsMiddleSprite.h"
#include "app/module/interactive/PostDetailsTopSprite.h"
#include "app/utils/TypedList.h"

namespace app {

void DriverBBSDetailLZScreenMediator::init(platform::display::Event&) {
  bindSetter([this](const Value& v) { setThread(v); }, Data::getInstance().gameData, "communityThemeVector");
  dispatch(std::make_shared<CommunityEvent>(
      CommunityEvent::COMMUNITY_VIEW_THREAD_EVENT,
      Value::object({{"tid", InteractiveModelLocator::getInstance().interactiveVO->tid}})));
}

void DriverBBSDetailLZScreenMediator::setThread(const Value& value) {
  auto screen = std::dynamic_pointer_cast<DriverBBSDetailLZScreen>(viewComponent());
  auto parts = TypedList<CommunityThemeVO>::from(value);
  if (!screen || !parts || parts->empty() || !parts->front()) return;
  const CommunityThemeVO& header = *parts->front();
  screen->topSprite()->setThread(header);
  InteractiveModelLocator::getInstance().interactiveVO->fid = header.fid;
  // A list with one part leaves the header filled and the author block as it was; with a second
  // part, only its first post is used.
  if (parts->size() < 2 || !(*parts)[1]) return;
  const auto& posts = (*parts)[1]->post;
  if (posts && !posts->empty() && posts->front()) screen->middleSprite()->setPost(*posts->front());
}

}  // namespace app
