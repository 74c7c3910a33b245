#include "app/core/mainconfig/MyConfig.h"

#include "app/command/interactive/MyCircleCommand.h"
#include "app/command/interactive/MyPostCommand.h"
#include "app/command/my/DeleteFriendCommand.h"
#include "app/command/my/LogAccountCommand.h"
#include "app/command/my/MyAccountCommand.h"
#include "app/command/my/MyFriendListCommand.h"
#include "app/event/AccountEvent.h"
#include "app/event/CommunityEvent.h"
#include "app/event/FriendEvent.h"
#include "app/module/main/MainUI.h"
#include "app/module/my/CostRecordScreen.h"
#include "app/module/my/CostRecordScreenMediator.h"
#include "app/module/my/MyCircleScreen.h"
#include "app/module/my/MyCircleScreenMediator.h"
#include "app/module/my/MyFriendScreen.h"
#include "app/module/my/MyFriendScreenMediator.h"
#include "app/module/my/MyKCoinScreen.h"
#include "app/module/my/MyKCoinScreenMediator.h"

namespace app {

MyConfig::MyConfig() {
  if (auto* ui = MainUI::current()) ui->addMyScreen();
}

// The views in the order of the "my" table; the consignee and order-detail views
// join in their places as their screens are written.
void MyConfig::mediators() {
  mediatorMap->map<MyFriendScreen>().toMediator<MyFriendScreenMediator>();
  mediatorMap->map<MyCircleScreen>().toMediator<MyCircleScreenMediator>();
  mediatorMap->map<CostRecordScreen>().toMediator<CostRecordScreenMediator>();
  mediatorMap->map<MyKCoinScreen>().toMediator<MyKCoinScreenMediator>();
}

// The command rows in mapping order. The account forms' commands (password recovery
// and reset, SMS code, new car, registration, mobile binding) are mapped at start by
// GeneralConfig.
void MyConfig::commands() {
  commandMap->map<AccountEvent>(AccountEvent::LOG_ACCOUNT_EVENT).toCommand<LogAccountCommand>();
  commandMap->map<AccountEvent>(AccountEvent::MY_ACCOUNT_EVENT).toCommand<MyAccountCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::MY_CIRCLE_EVENT).toCommand<MyCircleCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::MY_POST_EVENT).toCommand<MyPostCommand>();
  commandMap->map<FriendEvent>(FriendEvent::MY_FRIEND_LIST).toCommand<MyFriendListCommand>();
  commandMap->map<FriendEvent>(FriendEvent::DELETE_FRIEND).toCommand<DeleteFriendCommand>();
}

}  // namespace app
