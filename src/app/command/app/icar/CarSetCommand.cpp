/*
 * Sends the chosen car and, on success, shows a fixed notice and sets the car list from the reply.
 */
#include "app/command/app/icar/CarSetCommand.h"

#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GameData.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

namespace {
constexpr const char* kSetNotice = "已设置成常用爱车";
}

void CarSetCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void CarSetCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  BottomTip::show(kSetNotice);
  // The translator gets no dictionary here, whereas CarListsCommand passes the shared one; only
  // the list is set anew.
  Data::getInstance().gameData->setCarList(MyObjectTranslator::getVectorByArrayWithClass<CarSimpleVO>(data.get("array")));
}

}  // namespace app
