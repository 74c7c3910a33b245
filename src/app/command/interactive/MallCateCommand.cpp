#include "app/command/interactive/MallCateCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/MallCateVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void MallCateCommand::execute() {
  // The categories are the same for every member and screen: the request carries no data at all.
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), platform::runtime::Value());
}

void MallCateCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (!isSuccessful) return;
  // A missing or empty array is an empty mall: the picker empties its left column.
  Data::getInstance().gameData->setMallCateVector(MyObjectTranslator::recordsWithoutNulls<MallCateVO>(data.get("array")));
}

}  // namespace app
