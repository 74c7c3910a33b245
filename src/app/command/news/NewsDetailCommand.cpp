#include "app/command/news/NewsDetailCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/news/NewsListSimpleVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void NewsDetailCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void NewsDetailCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (!isSuccessful) return;
  const auto first = data.get("array").at(0);
  // A reply without an article leaves the article on show as it is.
  if (!first.isObject()) return;
  // The stored copy answers this request alone; offline no other request is shown it.
  Data::getInstance().noteAnswer("currentNewsDetail", event ? event->data() : platform::runtime::Value());
  Data::getInstance().gameData->setCurrentNewsDetail(MyObjectTranslator::objectToInstance<NewsListSimpleVO>(first));
}

}  // namespace app
