#include "app/core/mainconfig/ApplicationConfig.h"

#include "app/command/app/album/AlbumAddPicCommand.h"
#include "app/command/app/album/AlbumIndexCommand.h"
#include "app/command/app/album/AlbumListsCommand.h"
#include "app/command/app/album/CreateAlbumCommand.h"
#include "app/command/app/album/DelPicCommand.h"
#include "app/command/app/album/DeleteAlbumCommand.h"
#include "app/command/app/album/EditAlbumCommand.h"
#include "app/command/app/album/SetPicCommand.h"
#include "app/command/app/icar/CarAddCommand.h"
#include "app/command/app/icar/CarInfoCommand.h"
#include "app/command/app/icar/CarServiceCommand.h"
#include "app/command/app/icar/CarSetCommand.h"
#include "app/core/Data.h"
#include "app/event/AlbumEvent.h"
#include "app/event/CarEvent.h"
#include "app/module/app/ApplicationScreen.h"
#include "app/module/app/ApplicationScreenMediator.h"
#include "app/module/app/mediator/album/AddPhotoScreenMediator.h"
#include "app/module/app/mediator/album/MyAlbumScreenMediator.h"
#include "app/module/app/mediator/album/PicListScreenMediator.h"
#include "app/module/app/mediator/icar/AddIcarScreenMediator.h"
#include "app/module/app/mediator/icar/LoveCarScreenMediator.h"
#include "app/module/app/mediator/icar/MyCarPortCarScreenMediator.h"
#include "app/module/app/mediator/icar/MyIcarServiceScreenMediator.h"
#include "app/module/app/screen/album/AddPhotoScreen.h"
#include "app/module/app/screen/album/MyAlbumScreen.h"
#include "app/module/app/screen/album/PicListScreen.h"
#include "app/module/app/screen/icar/AddIcarScreen.h"
#include "app/module/app/screen/icar/LoveCarScreen.h"
#include "app/module/app/screen/icar/MyCarPortCarScreen.h"
#include "app/module/app/screen/icar/MyIcarServiceScreen.h"
#include "app/module/main/MainUI.h"

namespace app {

ApplicationConfig::ApplicationConfig() {
  if (auto* ui = MainUI::current()) ui->addApplicationScreen();
}

// The views in the order of the application table; the features' views join in their places as their screens land.
void ApplicationConfig::mediators() {
  mediatorMap->map<ApplicationScreen>().toMediator<ApplicationScreenMediator>();
  mediatorMap->map<LoveCarScreen>().toMediator<LoveCarScreenMediator>();
  mediatorMap->map<MyCarPortCarScreen>().toMediator<MyCarPortCarScreenMediator>();
  mediatorMap->map<AddIcarScreen>().toMediator<AddIcarScreenMediator>();
  mediatorMap->map<MyIcarServiceScreen>().toMediator<MyIcarServiceScreenMediator>();
  mediatorMap->map<MyAlbumScreen>().toMediator<MyAlbumScreenMediator>();
  mediatorMap->map<PicListScreen>().toMediator<PicListScreenMediator>();
  // Outside run mode "app" the upload tab shows its controls and does nothing.
  if (Data::getInstance().appData.isApp()) mediatorMap->map<AddPhotoScreen>().toMediator<AddPhotoScreenMediator>();
}

// The command rows in mapping order, each a (type, event class) pair; the features' commands join in their places as they land.
void ApplicationConfig::commands() {
  commandMap->map<CarEvent>(CarEvent::CAR_INFO_EVENT).toCommand<CarInfoCommand>();
  commandMap->map<CarEvent>(CarEvent::ADD_EVENT).toCommand<CarAddCommand>();
  commandMap->map<CarEvent>(CarEvent::SET_EVENT).toCommand<CarSetCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_SERVICE_EVENT).toCommand<CarServiceCommand>();
  commandMap->map<AlbumEvent>(AlbumEvent::INDEX_EVENT).toCommand<AlbumIndexCommand>();
  commandMap->map<AlbumEvent>(AlbumEvent::CREATE_ALBUM_EVENT).toCommand<CreateAlbumCommand>();
  commandMap->map<AlbumEvent>(AlbumEvent::EDITE_ALBUM_EVENT).toCommand<EditAlbumCommand>();
  commandMap->map<AlbumEvent>(AlbumEvent::DELETE_ALBUM_EVENT).toCommand<DeleteAlbumCommand>();
  commandMap->map<AlbumEvent>(AlbumEvent::LISTS_EVENT).toCommand<AlbumListsCommand>();
  commandMap->map<AlbumEvent>(AlbumEvent::SET_PIC_EVENT).toCommand<SetPicCommand>();
  commandMap->map<AlbumEvent>(AlbumEvent::DEL_PIC_EVENT).toCommand<DelPicCommand>();
  commandMap->map<AlbumEvent>(AlbumEvent::ADD_PIC_EVENT).toCommand<AlbumAddPicCommand>();
}

}  // namespace app
