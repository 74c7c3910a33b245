/*
 * Fetches one page of articles: execute() hands this command to Service with the event's data, and
 * result() turns the reply's records into the stored news list.
 */
#include "app/command/news/NewsListCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/news/NewsListSimpleVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void NewsListCommand::execute() {
  // shared_from_this() needs a shared_ptr to own this command already; one made on the stack would
  // throw here.
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void NewsListCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  // A failed reply, or one without the array, keeps both the old list and its recorded request.
  if (!isSuccessful || !data.has("array")) return;
  // The stored copy answers this request alone; offline no other request is shown it.
  Data::getInstance().noteAnswer("newsVector", event ? event->data() : platform::runtime::Value());
  Data::getInstance().gameData->setNewsVector(
      MyObjectTranslator::recordsWithoutNulls<NewsListSimpleVO>(data.get("array")));
}

}  // namespace app
