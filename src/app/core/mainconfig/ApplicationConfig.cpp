/*
 * Connects the application feature to the MVC context through two tables. Construction adds the
 * application screen to the running main UI; mediators() pairs screen classes with the mediators
 * that serve them, and commands() pairs event types with the commands that answer them. Both
 * methods write through map pointers they do not test, so the maps must be in place before either
 * is called. No row in one table refers to the other: a screen and the commands it relies on are
 * joined by the events sent at run time, so a new feature usually needs rows in both.
 */
#include "app/core/mainconfig/ApplicationConfig.h"

#include "app/command/app/bespeak/BookServiceCommand.h"
#include "app/command/app/bespeak/CarDriveServiceCommand.h"
#include "app/command/app/bespeak/MyBookServiceCommand.h"
#include "app/command/app/bespeak/MyDriveServiceCommand.h"
#include "app/command/app/icar/account/CarAmerceCommand.h"
#include "app/command/app/icar/account/CarBeautyCommand.h"
#include "app/command/app/icar/account/CarBuyCommand.h"
#include "app/command/app/icar/account/CarDecorationCommand.h"
#include "app/command/app/icar/account/CarIncomeCommand.h"
#include "app/command/app/icar/account/CarInsuranceCommand.h"
#include "app/command/app/icar/account/CarLastOilCommand.h"
#include "app/command/app/icar/account/CarOilCommand.h"
#include "app/command/app/icar/account/CarRefitCommand.h"
#include "app/command/app/icar/account/CarRepairCommand.h"
#include "app/command/app/icar/account/CarRuleCommand.h"
#include "app/command/app/icar/account/CarStopCommand.h"
#include "app/command/app/icar/account/CarThroughCommand.h"
#include "app/command/app/icar/account/CarUpkeepCommand.h"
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
#include "app/command/app/kwiki/KwikiIndexCommand.h"
#include "app/command/app/kwiki/KwikiImageCommand.h"
#include "app/command/app/kwiki/KwikiCategoryListsCommand.h"
#include "app/command/app/kwiki/KwiliSearchCommand.h"
#include "app/command/app/kwiki/KwikiCreateCommand.h"
#include "app/command/app/kwiki/KwikiDocCommand.h"
#include "app/command/app/kwiki/KwikiViewImgCommand.h"
#include "app/command/app/kwiki/KwikiCategoryCommand.h"
#include "app/event/BespeakEvent.h"
#include "app/command/app/kcard/KCardIntroductionCommand.h"
#include "app/command/app/kcard/KCardIndexCommand.h"
#include "app/command/app/kcard/KCardPhoneMsgCommand.h"
#include "app/command/app/kcard/KCardNewApplyCommand.h"
#include "app/command/app/icar/account/CarFeeCommand.h"
#include "app/command/app/icar/account/CarFeelistCommand.h"
#include "app/command/app/icar/account/CarReportCommand.h"
#include "app/command/app/icar/account/DelfeeCommand.h"
#include "app/core/Data.h"
#include "app/event/AlbumEvent.h"
#include "app/command/app/kcard/KCardActiveCommand.h"
#include "app/command/app/kcard/KCardOldApplyCommand.h"
#include "app/command/app/kcard/KcardCreditCommand.h"
#include "app/command/app/friendmeet/FriendMeetIntroCommand.h"
#include "app/command/app/friendmeet/PDLApplyCommand.h"
#include "app/command/app/friendmeet/PDLAgainCommand.h"
#include "app/event/CarEvent.h"
#include "app/event/KCardEvent.h"
#include "app/event/FriendMeetEvent.h"
#include "app/event/WikiEvent.h"
#include "app/command/app/part/PartSearchCommand.h"
#include "app/event/PartEvent.h"
#include "app/module/app/ApplicationScreen.h"
#include "app/module/app/ApplicationScreenMediator.h"
#include "app/module/app/mediator/driveAppointment/DriveAppointmentIndexScreenMediator.h"
#include "app/module/app/mediator/driveAppointment/MyDriveAppointmentScreenMediator.h"
#include "app/module/app/mediator/icar/account/BreakCostScreenMediator.h"
#include "app/module/app/mediator/icar/account/BuyCostScreenMediator.h"
#include "app/module/app/mediator/icar/account/CrossCostScreenMediator.h"
#include "app/module/app/mediator/icar/account/DecorateCostScreenMediator.h"
#include "app/module/app/mediator/icar/account/IncomeCostScreenMediator.h"
#include "app/module/app/mediator/icar/account/InsuranceCostScreenMediator.h"
#include "app/module/app/mediator/icar/account/MaintainCostScreenMediator.h"
#include "app/module/app/mediator/icar/account/MyAccountListScreenMediator.h"
#include "app/module/app/mediator/icar/account/OilCostScreenMediator.h"
#include "app/module/app/mediator/icar/account/ParkCostScreenMediator.h"
#include "app/module/app/mediator/icar/account/ProjectCostScreenMediator.h"
#include "app/module/app/mediator/icar/account/RefitCostScreenMediator.h"
#include "app/module/app/mediator/icar/account/UpkeepCostScreenMediator.h"
#include "app/module/app/mediator/icar/account/WachCostScreenMedaiator.h"
#include "app/module/app/mediator/album/AddPhotoScreenMediator.h"
#include "app/module/app/mediator/album/MyAlbumScreenMediator.h"
#include "app/module/app/mediator/album/PicListScreenMediator.h"
#include "app/module/app/mediator/icar/AddIcarScreenMediator.h"
#include "app/module/app/mediator/icar/LoveCarScreenMediator.h"
#include "app/module/app/mediator/icar/MyCarPortCarScreenMediator.h"
#include "app/module/app/mediator/hotline/HotLineScreenMediator.h"
#include "app/module/app/mediator/icar/MyIcarServiceScreenMediator.h"
#include "app/module/app/mediator/kwiki/WikiTabScreenMediator.h"
#include "app/module/app/mediator/kwiki/SplendidWordsScreenMediator.h"
#include "app/module/app/mediator/kwiki/ClassifyWikiScreenMediator.h"
#include "app/module/app/mediator/kwiki/ImageWikiScreenMediator.h"
#include "app/module/app/mediator/kwiki/ClassifyWikiListScreenMediator.h"
#include "app/module/app/mediator/kwiki/KwikiDocScreenMediator.h"
#include "app/module/app/mediator/kwiki/ImgInfoScreenMediator.h"
#include "app/module/app/screen/kwiki/WikiTabScreen.h"
#include "app/module/app/screen/kwiki/SplendidWordsScreen.h"
#include "app/module/app/screen/kwiki/ClassifyWikiScreen.h"
#include "app/module/app/screen/kwiki/ImageWikiScreen.h"
#include "app/module/app/screen/kwiki/ClassifyWikiListScreen.h"
#include "app/module/app/screen/kwiki/KwikiDocScreen.h"
#include "app/module/app/screen/kwiki/ImgInfoScreen.h"
#include "app/module/app/mediator/maintainAppointment/MaintainAppointmentIndexScreenMediator.h"
#include "app/module/app/mediator/maintainAppointment/MyMaintainAppointmentScreenMediator.h"
#include "app/module/app/screen/driveAppointment/DriveAppointmentIndexScreen.h"
#include "app/module/app/screen/driveAppointment/MyDriveAppointmentScreen.h"
#include "app/module/app/screen/icar/account/AccountListScreen.h"
#include "app/module/app/screen/icar/account/BreakCostScreen.h"
#include "app/module/app/screen/icar/account/BuyCostScreen.h"
#include "app/module/app/screen/icar/account/CrossCostScreen.h"
#include "app/module/app/screen/icar/account/DecorateCostScreen.h"
#include "app/module/app/screen/icar/account/IncomeCostScreen.h"
#include "app/module/app/screen/icar/account/InsuranceCostScreen.h"
#include "app/module/app/screen/icar/account/MaintainCostScreen.h"
#include "app/module/app/screen/icar/account/OilCostScreen.h"
#include "app/module/app/screen/icar/account/ParkCostScreen.h"
#include "app/module/app/screen/icar/account/ProjectCostScreen.h"
#include "app/module/app/screen/icar/account/RefitCostScreen.h"
#include "app/module/app/screen/icar/account/UpkeepCostScreen.h"
#include "app/module/app/screen/icar/account/WachCostScreen.h"
#include "app/module/app/mediator/kcard/KCardIntroScreenMediator.h"
#include "app/module/app/mediator/kcard/MyKCardScreenMediator.h"
#include "app/module/app/mediator/kcard/KCardApplyScreenMediator.h"
#include "app/module/app/mediator/icar/account/MyAccountAllScreenMediator.h"
#include "app/module/app/mediator/icar/account/MyCostDetailsScreenMediator.h"
#include "app/module/app/mediator/icar/account/MyIcarAccountScreenMediator.h"
#include "app/module/app/screen/album/AddPhotoScreen.h"
#include "app/module/app/screen/album/MyAlbumScreen.h"
#include "app/module/app/screen/album/PicListScreen.h"
#include "app/module/app/mediator/part/PartResultScreenMediator.h"
#include "app/module/app/mediator/part/PartSearchScreenMediator.h"
#include "app/module/app/mediator/serve/ServeDetailScreenMediator.h"
#include "app/module/app/mediator/serve/ServeGpsScreenMediator.h"
#include "app/module/app/mediator/serve/ServeStationScreenMediator.h"
#include "app/module/app/mediator/kcard/KCardActiveScreenMediator.h"
#include "app/module/app/mediator/kcard/KCardReplacementScreenMediator.h"
#include "app/module/app/mediator/ridersPrivilege/RidersPrivilegeTabScreenMediator.h"
#include "app/module/app/mediator/ridersPrivilege/RiderPrivilegeInforScreenMediator.h"
#include "app/module/app/mediator/ridersPrivilege/RiderPrivilegeJoinScreenMediator.h"
#include "app/module/app/mediator/ridersPrivilege/JoinActivityScreenMediator.h"
#include "app/module/app/mediator/ridersPrivilege/JoinResultScreenMediator.h"
#include "app/module/app/screen/icar/AddIcarScreen.h"
#include "app/module/app/screen/icar/LoveCarScreen.h"
#include "app/module/app/screen/icar/MyCarPortCarScreen.h"
#include "app/module/app/screen/hotline/HotLineScreen.h"
#include "app/module/app/screen/icar/MyIcarServiceScreen.h"
#include "app/module/app/screen/maintainAppointment/MaintainAppointmentIndexScreen.h"
#include "app/module/app/screen/maintainAppointment/MyMaintainAppointmentScreen.h"
#include "app/module/app/screen/kcard/KCardIntroScreen.h"
#include "app/module/app/screen/kcard/MyKCardScreen.h"
#include "app/module/app/screen/kcard/KCardApplyScreen.h"
#include "app/module/app/screen/icar/account/MyAccountAllScreen.h"
#include "app/module/app/screen/icar/account/MyCostDetailsScreen.h"
#include "app/module/app/screen/icar/account/MyIcarAccountScreen.h"
#include "app/module/app/screen/part/PartResultScreen.h"
#include "app/module/app/screen/part/PartSearchScreen.h"
#include "app/module/app/screen/serve/ServeDetailScreen.h"
#include "app/module/app/screen/serve/ServeGpsScreen.h"
#include "app/module/app/screen/serve/ServeStationScreen.h"
#include "app/module/app/screen/kcard/KCardActivatingScreen.h"
#include "app/module/app/screen/kcard/KCardReplacementScreen.h"
#include "app/module/app/screen/ridersPrivilege/RidersPrivilegeTabScreen.h"
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeInforScreen.h"
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeJoinScreen.h"
#include "app/module/app/screen/ridersPrivilege/JoinActivityScreen.h"
#include "app/module/app/screen/ridersPrivilege/JoinResultScreen.h"
#include "app/module/main/MainUI.h"

namespace app {

// With no current main UI the step is skipped and not tried again by this object. The call happens
// during construction, hence before this object's mediators() can have mapped ApplicationScreen.
// Neither map is used here.
ApplicationConfig::ApplicationConfig() {
  if (auto* ui = MainUI::current()) ui->addApplicationScreen();
}

// The views in the order of the application table; the features' views join in their places as their screens land.
void ApplicationConfig::mediators() {
  // The feature's own screen, the one the constructor asks the main UI to add, heads the table.
  // Both classes in a row are template arguments, so a new row also needs the screen's and the
  // mediator's headers included above.
  mediatorMap->map<ApplicationScreen>().toMediator<ApplicationScreenMediator>();
  // Five kcard screens follow, each with a mediator of its own.
  mediatorMap->map<KCardIntroScreen>().toMediator<KCardIntroScreenMediator>();
  mediatorMap->map<MyKCardScreen>().toMediator<MyKCardScreenMediator>();
  mediatorMap->map<KCardApplyScreen>().toMediator<KCardApplyScreenMediator>();
  // The names differ in this pair: the Activating screen is served by the Active mediator. A
  // search for the screen's name will not find its mediator's class.
  mediatorMap->map<KCardActivatingScreen>().toMediator<KCardActiveScreenMediator>();
  mediatorMap->map<KCardReplacementScreen>().toMediator<KCardReplacementScreenMediator>();
  // Five ridersPrivilege screens. The tab screen is spelt with "Riders", the next two with
  // "Rider", and the two Join screens drop the prefix although they live in the same folder.
  mediatorMap->map<RidersPrivilegeTabScreen>().toMediator<RidersPrivilegeTabScreenMediator>();
  mediatorMap->map<RiderPrivilegeInforScreen>().toMediator<RiderPrivilegeInforScreenMediator>();
  mediatorMap->map<RiderPrivilegeJoinScreen>().toMediator<RiderPrivilegeJoinScreenMediator>();
  mediatorMap->map<JoinActivityScreen>().toMediator<JoinActivityScreenMediator>();
  mediatorMap->map<JoinResultScreen>().toMediator<JoinResultScreenMediator>();
  // Four icar screens outside the account folder; the account screens have their own run of rows
  // further down.
  mediatorMap->map<LoveCarScreen>().toMediator<LoveCarScreenMediator>();
  mediatorMap->map<MyCarPortCarScreen>().toMediator<MyCarPortCarScreenMediator>();
  mediatorMap->map<AddIcarScreen>().toMediator<AddIcarScreenMediator>();
  mediatorMap->map<MyIcarServiceScreen>().toMediator<MyIcarServiceScreenMediator>();
  // Seven kwiki screens, the tab screen first. The class names mix Wiki and Kwiki, so the folder
  // is a better guide to what belongs together than the prefix.
  mediatorMap->map<WikiTabScreen>().toMediator<WikiTabScreenMediator>();
  mediatorMap->map<SplendidWordsScreen>().toMediator<SplendidWordsScreenMediator>();
  // ClassifyWikiScreen and ClassifyWikiListScreen are separate classes with separate mediators,
  // and the names are close enough to mix up when editing.
  mediatorMap->map<ClassifyWikiScreen>().toMediator<ClassifyWikiScreenMediator>();
  mediatorMap->map<ImageWikiScreen>().toMediator<ImageWikiScreenMediator>();
  mediatorMap->map<ClassifyWikiListScreen>().toMediator<ClassifyWikiListScreenMediator>();
  mediatorMap->map<KwikiDocScreen>().toMediator<KwikiDocScreenMediator>();
  mediatorMap->map<ImgInfoScreen>().toMediator<ImgInfoScreenMediator>();
  // Maintenance and drive appointments each have an index screen and a "My" screen. Their headers
  // come from two folders, maintainAppointment and driveAppointment.
  mediatorMap->map<MaintainAppointmentIndexScreen>().toMediator<MaintainAppointmentIndexScreenMediator>();
  mediatorMap->map<MyMaintainAppointmentScreen>().toMediator<MyMaintainAppointmentScreenMediator>();
  mediatorMap->map<DriveAppointmentIndexScreen>().toMediator<DriveAppointmentIndexScreenMediator>();
  mediatorMap->map<MyDriveAppointmentScreen>().toMediator<MyDriveAppointmentScreenMediator>();
  // The mediator carries a "My" that the screen lacks. This row opens the seventeen icar account
  // screens, which end with MyCostDetailsScreen.
  mediatorMap->map<AccountListScreen>().toMediator<MyAccountListScreenMediator>();
  // From here thirteen cost screens run in alphabetical order, Break to Wach, with one mediator
  // each. No mediator is shared, so a change meant for all cost screens has to reach each class or
  // a base they have in common.
  mediatorMap->map<BreakCostScreen>().toMediator<BreakCostScreenMediator>();
  mediatorMap->map<BuyCostScreen>().toMediator<BuyCostScreenMediator>();
  mediatorMap->map<CrossCostScreen>().toMediator<CrossCostScreenMediator>();
  mediatorMap->map<DecorateCostScreen>().toMediator<DecorateCostScreenMediator>();
  mediatorMap->map<IncomeCostScreen>().toMediator<IncomeCostScreenMediator>();
  mediatorMap->map<InsuranceCostScreen>().toMediator<InsuranceCostScreenMediator>();
  // MaintainCostScreen is distinct from UpkeepCostScreen below and from the maintenance
  // appointment screens above, despite the similar names.
  mediatorMap->map<MaintainCostScreen>().toMediator<MaintainCostScreenMediator>();
  mediatorMap->map<OilCostScreen>().toMediator<OilCostScreenMediator>();
  mediatorMap->map<ParkCostScreen>().toMediator<ParkCostScreenMediator>();
  mediatorMap->map<ProjectCostScreen>().toMediator<ProjectCostScreenMediator>();
  mediatorMap->map<RefitCostScreen>().toMediator<RefitCostScreenMediator>();
  mediatorMap->map<UpkeepCostScreen>().toMediator<UpkeepCostScreenMediator>();
  // The mediator is spelt "Medaiator" in both its class and its header name; a correction has to
  // change the include, the class and this row together.
  mediatorMap->map<WachCostScreen>().toMediator<WachCostScreenMedaiator>();
  // The last three account screens are not cost entry classes by name: the account screen, the
  // overall one and the details one, each with a matching mediator.
  mediatorMap->map<MyIcarAccountScreen>().toMediator<MyIcarAccountScreenMediator>();
  mediatorMap->map<MyAccountAllScreen>().toMediator<MyAccountAllScreenMediator>();
  mediatorMap->map<MyCostDetailsScreen>().toMediator<MyCostDetailsScreenMediator>();
  // The album screens. These two are mapped in every run mode, while the third, for adding photos,
  // depends on the mode at the moment mediators() runs; a later change of mode does not revisit
  // the choice.
  mediatorMap->map<MyAlbumScreen>().toMediator<MyAlbumScreenMediator>();
  mediatorMap->map<PicListScreen>().toMediator<PicListScreenMediator>();
  // Outside run mode "app" the upload tab shows its controls and does nothing.
  if (Data::getInstance().appData.isApp()) mediatorMap->map<AddPhotoScreen>().toMediator<AddPhotoScreenMediator>();
  // The condition above covers a single statement, so these serve rows and the rest of the table
  // apply in every mode. Outside "app" the table has 51 rows, in it 52.
  mediatorMap->map<ServeStationScreen>().toMediator<ServeStationScreenMediator>();
  mediatorMap->map<ServeGpsScreen>().toMediator<ServeGpsScreenMediator>();
  mediatorMap->map<ServeDetailScreen>().toMediator<ServeDetailScreenMediator>();
  mediatorMap->map<HotLineScreen>().toMediator<HotLineScreenMediator>();
  // The part search and its result are two screens with two mediators; on the command side a
  // single row, the last one, belongs to them.
  mediatorMap->map<PartSearchScreen>().toMediator<PartSearchScreenMediator>();
  mediatorMap->map<PartResultScreen>().toMediator<PartResultScreenMediator>();
}

// The command rows in mapping order, each a (type, event class) pair; the features' commands join in their places as they land.
void ApplicationConfig::commands() {
  // The seven KCardEvent rows. The constant says ABOUT where the command says Introduction, so
  // follow the row and not the name when tracing an event.
  commandMap->map<KCardEvent>(KCardEvent::ABOUT_EVENT).toCommand<KCardIntroductionCommand>();
  // INDEX_EVENT is a member of KCardEvent, WikiEvent and AlbumEvent, and each has its own command
  // here. Search for it together with its class, or the wrong feature turns up.
  commandMap->map<KCardEvent>(KCardEvent::INDEX_EVENT).toCommand<KCardIndexCommand>();
  commandMap->map<KCardEvent>(KCardEvent::PHONEMSG_EVENT).toCommand<KCardPhoneMsgCommand>();
  // New and old applications are separate events with separate commands; the old one is mapped two
  // rows down, after activation.
  commandMap->map<KCardEvent>(KCardEvent::NEW_APPLY_EVENT).toCommand<KCardNewApplyCommand>();
  commandMap->map<KCardEvent>(KCardEvent::ACTIVE_EVENT).toCommand<KCardActiveCommand>();
  commandMap->map<KCardEvent>(KCardEvent::OLD_APPLY_EVENT).toCommand<KCardOldApplyCommand>();
  // CREATE_CARD_EVENT leads to KcardCreditCommand, spelt with a small "c" unlike the other KCard
  // commands, so a case-sensitive search for "KCard" misses it.
  commandMap->map<KCardEvent>(KCardEvent::CREATE_CARD_EVENT).toCommand<KcardCreditCommand>();
  // Three FriendMeetEvent rows. The introduction command carries the FriendMeet name, while the
  // apply and again commands start with PDL; all three headers are in the friendmeet folder.
  commandMap->map<FriendMeetEvent>(FriendMeetEvent::FRIENDMEET_INTRO).toCommand<FriendMeetIntroCommand>();
  commandMap->map<FriendMeetEvent>(FriendMeetEvent::APPLY_EVENT).toCommand<PDLApplyCommand>();
  commandMap->map<FriendMeetEvent>(FriendMeetEvent::AGAIN_EVENT).toCommand<PDLAgainCommand>();
  // CarEvent is mapped in two runs: these four rows for the car itself, then eighteen more after
  // the BespeakEvent rows for the account. Check both runs before adding a CarEvent type.
  commandMap->map<CarEvent>(CarEvent::CAR_INFO_EVENT).toCommand<CarInfoCommand>();
  commandMap->map<CarEvent>(CarEvent::ADD_EVENT).toCommand<CarAddCommand>();
  commandMap->map<CarEvent>(CarEvent::SET_EVENT).toCommand<CarSetCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_SERVICE_EVENT).toCommand<CarServiceCommand>();
  // Eight WikiEvent rows. The event class says Wiki where the command classes say Kwiki.
  commandMap->map<WikiEvent>(WikiEvent::INDEX_EVENT).toCommand<KwikiIndexCommand>();
  commandMap->map<WikiEvent>(WikiEvent::IMAGE_EVENT).toCommand<KwikiImageCommand>();
  // LISTS_EVENT goes to the category lists command, and CATEGORY_EVENT at the end of this run to
  // the category command. They are easily swapped, since both commands have Category in their
  // names.
  commandMap->map<WikiEvent>(WikiEvent::LISTS_EVENT).toCommand<KwikiCategoryListsCommand>();
  // The command is spelt "Kwili", in its header name as well, so it does not turn up in a search
  // for Kwiki classes.
  commandMap->map<WikiEvent>(WikiEvent::SEARCH_EVENT).toCommand<KwiliSearchCommand>();
  commandMap->map<WikiEvent>(WikiEvent::CREATE_EVENT).toCommand<KwikiCreateCommand>();
  commandMap->map<WikiEvent>(WikiEvent::DOC_EVENT).toCommand<KwikiDocCommand>();
  // Viewing an image is a different event from IMAGE_EVENT above, with a different command:
  // KwikiViewImgCommand here, KwikiImageCommand there.
  commandMap->map<WikiEvent>(WikiEvent::IMAGE_VIEW_EVENT).toCommand<KwikiViewImgCommand>();
  commandMap->map<WikiEvent>(WikiEvent::CATEGORY_EVENT).toCommand<KwikiCategoryCommand>();
  // BespeakEvent serves both kinds of appointment: booking a service, a car drive, and the "My"
  // form of each. Only the first of its four constants ends in _EVENT.
  commandMap->map<BespeakEvent>(BespeakEvent::BOOK_SERVICE_EVENT).toCommand<BookServiceCommand>();
  commandMap->map<BespeakEvent>(BespeakEvent::CAR_DRIVE_SERVICE).toCommand<CarDriveServiceCommand>();
  commandMap->map<BespeakEvent>(BespeakEvent::MY_BOOK_SERVICE).toCommand<MyBookServiceCommand>();
  commandMap->map<BespeakEvent>(BespeakEvent::MY_DRIVE_SERVICE).toCommand<MyDriveServiceCommand>();
  // The second run of CarEvent rows begins. LAST_OIL_EVENT and OIL_EVENT are two types with two
  // commands, so handling one does not cover the other.
  commandMap->map<CarEvent>(CarEvent::LAST_OIL_EVENT).toCommand<CarLastOilCommand>();
  commandMap->map<CarEvent>(CarEvent::OIL_EVENT).toCommand<CarOilCommand>();
  // With the oil row above, thirteen commands run from here to CAR_UPKEEP_EVENT, as many as there
  // are cost screens in mediators(). The two lists differ in order and often in wording, for
  // instance CarStopCommand here against ParkCostScreen there, so take the pairing from the events
  // a mediator sends and not from position.
  commandMap->map<CarEvent>(CarEvent::CAR_AMERCE_EVENT).toCommand<CarAmerceCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_BUY_EVENT).toCommand<CarBuyCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_THROUGH_EVENT).toCommand<CarThroughCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_DECORATION_EVENT).toCommand<CarDecorationCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_INCOME_EVENT).toCommand<CarIncomeCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_INSURANCE_EVENT).toCommand<CarInsuranceCommand>();
  // Repair and upkeep have separate events and commands; the upkeep row closes this group, five
  // rows below.
  commandMap->map<CarEvent>(CarEvent::CAR_REPAIR_EVENT).toCommand<CarRepairCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_BEAUTY_EVENT).toCommand<CarBeautyCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_STOP_EVENT).toCommand<CarStopCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_RULE_EVENT).toCommand<CarRuleCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_REFIT_EVENT).toCommand<CarRefitCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_UPKEEP_EVENT).toCommand<CarUpkeepCommand>();
  // Three fee types are handled apart: FEE_EVENT here, CAR_FEELIST_EVENT for the list, and
  // DEL_FEELIST_EVENT, whose command is DelfeeCommand.
  commandMap->map<CarEvent>(CarEvent::FEE_EVENT).toCommand<CarFeeCommand>();
  // REPORTEDIT_EVENT is answered by CarReportCommand; the "EDIT" in the constant has no
  // counterpart in the command's name.
  commandMap->map<CarEvent>(CarEvent::REPORTEDIT_EVENT).toCommand<CarReportCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_FEELIST_EVENT).toCommand<CarFeelistCommand>();
  commandMap->map<CarEvent>(CarEvent::DEL_FEELIST_EVENT).toCommand<DelfeeCommand>();
  // Eight AlbumEvent rows, the first five for albums and their lists, the last three for pictures.
  commandMap->map<AlbumEvent>(AlbumEvent::INDEX_EVENT).toCommand<AlbumIndexCommand>();
  commandMap->map<AlbumEvent>(AlbumEvent::CREATE_ALBUM_EVENT).toCommand<CreateAlbumCommand>();
  // The constant is spelt EDITE while the command is EditAlbumCommand; code sending this event has
  // to use the constant's spelling.
  commandMap->map<AlbumEvent>(AlbumEvent::EDITE_ALBUM_EVENT).toCommand<EditAlbumCommand>();
  commandMap->map<AlbumEvent>(AlbumEvent::DELETE_ALBUM_EVENT).toCommand<DeleteAlbumCommand>();
  // WikiEvent has a LISTS_EVENT too, mapped to another command above, so the event class decides
  // which one is meant.
  commandMap->map<AlbumEvent>(AlbumEvent::LISTS_EVENT).toCommand<AlbumListsCommand>();
  commandMap->map<AlbumEvent>(AlbumEvent::SET_PIC_EVENT).toCommand<SetPicCommand>();
  commandMap->map<AlbumEvent>(AlbumEvent::DEL_PIC_EVENT).toCommand<DelPicCommand>();
  // Mapped in every run mode, although the mediator of AddPhotoScreen is mapped in app mode alone.
  // The command therefore stays reachable for any other sender of the event.
  commandMap->map<AlbumEvent>(AlbumEvent::ADD_PIC_EVENT).toCommand<AlbumAddPicCommand>();
  // The sole PartEvent row. It brings the table to 53 rows, none of which depends on the run mode.
  commandMap->map<PartEvent>(PartEvent::PART_SEARCH_EVENT).toCommand<PartSearchCommand>();
}

}  // namespace app
