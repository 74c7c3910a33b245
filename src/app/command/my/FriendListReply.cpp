/*
 * Turns a friends reply into FriendVO records and replaces the stored list with them.
 */
#include "app/command/my/FriendListReply.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/my/FriendVO.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void storeFriendList(const platform::runtime::Value& reply) {
  // Without this test a reply lacking the key would go on and empty the stored list.
  if (!reply.has("myaccount")) return;
  const platform::runtime::Value account = reply.get("myaccount");
  Data::getInstance().gameData->setFriendVector(MyObjectTranslator::recordsWithoutNulls<FriendVO>(account.get("lists")));
}

}  // namespace app
