/*
 * Keeps the category table in step with the stored "kwikiCategoryVector". The dispatch returns no
 * tree; setTree receives it through the binding.
 */
#include "app/module/app/mediator/kwiki/ClassifyWikiScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/WikiEvent.h"
#include "app/model/GameData.h"
#include "app/model/app/KwikiCategoryVO.h"
#include "app/module/app/screen/kwiki/ClassifyWikiScreen.h"
#include "app/utils/TypedList.h"

namespace app {

void ClassifyWikiScreenMediator::init(platform::display::Event&) {
  if (!std::dynamic_pointer_cast<ClassifyWikiScreen>(viewComponent())) return;
  // Bound ahead of the request, so a tree stored in answer to it is not missed.
  bindSetter([this](const Value& value) { setTree(value); }, Data::getInstance().gameData, "kwikiCategoryVector");
  dispatch(std::make_shared<WikiEvent>(WikiEvent::CATEGORY_EVENT, Value::object()));
}

void ClassifyWikiScreenMediator::setTree(const Value& value) {
  auto screen = std::dynamic_pointer_cast<ClassifyWikiScreen>(viewComponent());
  if (!screen) return;
  auto tree = TypedList<KwikiCategoryVO>::from(value);
  // The typed list serves just as a check; the screen receives the original value.
  if (tree && !tree->empty()) screen->setData(value);
}

}  // namespace app
