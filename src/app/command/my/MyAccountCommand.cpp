#include "app/command/my/MyAccountCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/net/Service.h"

namespace app {

void MyAccountCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void MyAccountCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (!isSuccessful) return;
  // A missing or unreadable balance counts as none at all.
  Data::getInstance().gameData->setMyaccount(data.get("myaccount").toInt32());
}

}  // namespace app
