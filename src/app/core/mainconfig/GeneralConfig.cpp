/*
 * Fills the two lookup tables for what must work whichever tab is opened first. mediators() pairs
 * a view class with its mediator class; commands() pairs an event class and one of its type
 * constants with a command class. The tables do not refer to each other, so a feature such as the
 * shopping cart needs rows in both. A pair belongs here when something outside its own tab can
 * reach it before that tab is shown; otherwise it goes with the tab's own configuration, as the
 * friend and circle views do in MyConfig.
 */
#include "app/core/mainconfig/GeneralConfig.h"

#include "app/command/app/icar/CarListsCommand.h"
#include "app/command/general/AppadvCommand.h"
#include "app/command/general/BrandsCommand.h"
#include "app/command/general/CarModelsCommand.h"
#include "app/command/general/DistrictCommand.h"
#include "app/command/general/GetServiceStationCommand.h"
#include "app/command/general/GettrydealerCommande.h"
#include "app/command/general/HotLineCommand.h"
#include "app/command/general/IllegalCityCommand.h"
#include "app/command/general/KStaticCommand.h"
#include "app/command/general/PdlJoinCommand.h"
#include "app/command/general/SearchDealerCommand.h"
#include "app/command/general/SearchServiceStationCommand.h"
#include "app/command/general/SeriesCommand.h"
#include "app/command/general/VerificationCommand.h"
#include "app/command/interactive/CommunityForumCommand.h"
#include "app/command/interactive/CommunityHotGroupCommand.h"
#include "app/command/interactive/CommunityJoinGroupCommand.h"
#include "app/command/interactive/CommunityListGroupCommand.h"
#include "app/command/interactive/CommunityListThreadCommand.h"
#include "app/command/interactive/AddOrderCommand.h"
#include "app/command/interactive/AddToCartCommand.h"
#include "app/command/interactive/HistoryorderCommand.h"
#include "app/command/interactive/MallDeleteCartCommand.h"
#include "app/command/interactive/MallListCartCommand.h"
#include "app/command/interactive/UpdateCartCommand.h"
#include "app/command/interactive/MallCateCommand.h"
#include "app/command/interactive/MallHotCommand.h"
#include "app/command/interactive/MallListCommand.h"
#include "app/command/interactive/MallCollectCommand.h"
#include "app/command/interactive/MallCommentCommand.h"
#include "app/command/interactive/MallDeCollectCommand.h"
#include "app/command/interactive/MallDetailCommand.h"
#include "app/command/interactive/MallListCollectCommand.h"
#include "app/command/interactive/CommunityOutGroupCommand.h"
#include "app/command/interactive/CommunityViewGroupCommand.h"
#include "app/command/interactive/CommunityViewThreadCommand.h"
#include "app/command/interactive/DeletePostCommand.h"
#include "app/command/interactive/NewThreadCommand.h"
#include "app/command/interactive/ReplyThreadCommand.h"
#include "app/command/my/BindMobileCommand.h"
#include "app/command/my/CheckingCommand.h"
#include "app/command/my/EditpwdCommand.h"
#include "app/command/my/FindpwdCommand.h"
#include "app/command/my/LoginCommand.h"
#include "app/command/my/LogoutCommand.h"
#include "app/command/my/MobileMsgCommand.h"
#include "app/command/my/NewCarCommand.h"
#include "app/command/my/RegisterCommand.h"
#include "app/command/my/ResetpwdCommand.h"
#include "app/command/my/flow/AddConsigneeCommand.h"
#include "app/command/my/flow/DelConsigneeCommand.h"
#include "app/command/my/flow/EditConsigneeCommand.h"
#include "app/command/my/flow/MyFlowConsigneeCommand.h"
#include "app/command/my/flow/SetConsigennCommand.h"
#include "app/event/CarEvent.h"
#include "app/event/CommunityEvent.h"
#include "app/event/FlowEvent.h"
#include "app/event/GeneralEvent.h"
#include "app/event/UserInfoEvent.h"
#include "app/module/app/mediator/breakrule/BreakRuleScreenMediator.h"
#include "app/module/app/screen/breakrule/BreakRuleScreen.h"
#include "app/module/interactive/MallCommodityListScreen.h"
#include "app/module/interactive/MallCommodityListScreenMediator.h"
#include "app/module/interactive/MallHotCommodityScreen.h"
#include "app/module/interactive/MallHotCommodityScreenMediator.h"
#include "app/module/interactive/MallListScreen.h"
#include "app/module/interactive/MallListScreenMediator.h"
#include "app/module/interactive/MallSortScreen.h"
#include "app/module/interactive/MallSortScreenMediator.h"
#include "app/module/interactive/DriverGroupDetailScreen.h"
#include "app/module/interactive/DriverGroupDetailScreenMediator.h"
#include "app/module/interactive/DriverGroupDiscussScreen.h"
#include "app/module/interactive/DriverGroupDiscussScreenMediator.h"
#include "app/module/interactive/DriverGroupHotScreen.h"
#include "app/module/interactive/DriverGroupHotScreenMediator.h"
#include "app/module/interactive/DriverGroupMemberScreen.h"
#include "app/module/interactive/DriverGroupMemberScreenMediator.h"
#include "app/module/interactive/DriverBBSDetailAllScreen.h"
#include "app/module/interactive/DriverBBSDetailAllScreenMediator.h"
#include "app/module/interactive/DriverBBSDetailScreen.h"
#include "app/module/interactive/DriverBBSDetailScreenMediator.h"
#include "app/module/interactive/NoteListScreen.h"
#include "app/module/interactive/NoteListScreenMediator.h"
#include "app/module/interactive/ProductDetailScreen.h"
#include "app/module/interactive/ProductDetailScreenMediator.h"
#include "app/module/interactive/ProductDiscussScreen.h"
#include "app/module/interactive/ProductDiscussScreenMediator.h"
#include "app/module/interactive/ProductIntroductionScreen.h"
#include "app/module/interactive/ProductIntroductionScreenMediator.h"
#include "app/module/interactive/CloseAccountScreen.h"
#include "app/module/interactive/CloseAccountScreenMediator.h"
#include "app/module/interactive/ShoppingCartScreen.h"
#include "app/module/interactive/ShoppingCartScreenMediator.h"
#include "app/module/my/historyorder/HistoryOrderDetailsScreen.h"
#include "app/module/my/historyorder/HistoryOrderDetailsScreenMediator.h"
#include "app/module/my/ChangePasswordPanel.h"
#include "app/module/my/ChangePasswordPanelMediator.h"
#include "app/module/my/MyConcernGoodsScreen.h"
#include "app/module/my/MyConcernGoodsScreenMediator.h"
#include "app/module/my/MyConcernPostScreen.h"
#include "app/module/my/MyConcernPostScreenMediator.h"
#include "app/module/my/LoginScreen.h"
#include "app/module/my/LoginScreenMediator.h"
#include "app/module/my/MyScreen.h"
#include "app/module/my/MyScreenMediator.h"
#include "app/module/my/RegisterScreen.h"
#include "app/module/my/RegisterScreenMediator.h"
#include "app/module/my/mediator/flow/AddFlowInfoPanelMediator.h"
#include "app/module/my/mediator/flow/FlowInfoPanelMediator.h"
#include "app/module/my/mediator/flow/MyFlowScreenMediator.h"
#include "app/module/my/screen/flow/MyFlowScreen.h"
#include "app/module/my/view/flow/AddFlowInfoPanel.h"
#include "app/module/my/view/flow/FlowInfoPanel.h"

namespace app {

// The shared views (forum, groups, mall, account, consignee addresses, the "my"
// tab's home) are mapped here as their screens and panels are written.
void GeneralConfig::mediators() {
  // Both sides of the pair are template arguments and no instance is handed over, so the table can
  // be complete before any of these views exists.
  mediatorMap->map<NoteListScreen>().toMediator<NoteListScreenMediator>();
  // From here down to CloseAccountScreen the views come from the interactive module's folder, yet
  // their rows are here and not in CommunityConfig. The mall's commands are in this class too, but
  // in three separate runs of commands(): browsing and collected goods first, then product detail,
  // then the cart.
  mediatorMap->map<MallHotCommodityScreen>().toMediator<MallHotCommodityScreenMediator>();
  mediatorMap->map<MallSortScreen>().toMediator<MallSortScreenMediator>();
  mediatorMap->map<MallListScreen>().toMediator<MallListScreenMediator>();
  mediatorMap->map<MallCommodityListScreen>().toMediator<MallCommodityListScreenMediator>();
  // Detail, introduction and discussion are three view classes, each with its own mediator. A row
  // for ProductDetailScreen says nothing about the other two, so removing either of theirs would
  // leave that view without a pair.
  mediatorMap->map<ProductDetailScreen>().toMediator<ProductDetailScreenMediator>();
  mediatorMap->map<ProductIntroductionScreen>().toMediator<ProductIntroductionScreenMediator>();
  mediatorMap->map<ProductDiscussScreen>().toMediator<ProductDiscussScreenMediator>();
  mediatorMap->map<ShoppingCartScreen>().toMediator<ShoppingCartScreenMediator>();
  mediatorMap->map<CloseAccountScreen>().toMediator<CloseAccountScreenMediator>();
  // Four group views follow, against five group events in commands(). The counts need not match,
  // because a command is tied to an event type and not to a view.
  mediatorMap->map<DriverGroupHotScreen>().toMediator<DriverGroupHotScreenMediator>();
  mediatorMap->map<DriverGroupDetailScreen>().toMediator<DriverGroupDetailScreenMediator>();
  mediatorMap->map<DriverGroupDiscussScreen>().toMediator<DriverGroupDiscussScreenMediator>();
  mediatorMap->map<DriverGroupMemberScreen>().toMediator<DriverGroupMemberScreenMediator>();
  mediatorMap->map<DriverBBSDetailAllScreen>().toMediator<DriverBBSDetailAllScreenMediator>();
  mediatorMap->map<DriverBBSDetailScreen>().toMediator<DriverBBSDetailScreenMediator>();
  // MyConfig calls addMyScreen() on the main UI but has no row for MyScreen, so the view's
  // mediator comes from this row. Dropping it as a duplicate of the "my" tab's wiring would leave
  // the view unmapped.
  mediatorMap->map<MyScreen>().toMediator<MyScreenMediator>();
  mediatorMap->map<LoginScreen>().toMediator<LoginScreenMediator>();
  // Panels are mapped in the same way as full screens: the key is the view class, whatever its
  // role on the display. AddFlowInfoPanel and FlowInfoPanel below are further cases.
  mediatorMap->map<ChangePasswordPanel>().toMediator<ChangePasswordPanelMediator>();
  mediatorMap->map<RegisterScreen>().toMediator<RegisterScreenMediator>();
  // The address views keep their classes apart from their mediators: the screen is under
  // screen/flow, the two panels under view/flow and the mediators under mediator/flow. The account
  // views above have view and mediator side by side in one folder.
  mediatorMap->map<MyFlowScreen>().toMediator<MyFlowScreenMediator>();
  mediatorMap->map<AddFlowInfoPanel>().toMediator<AddFlowInfoPanelMediator>();
  // The edit panel is reached from checkout's address list before the "my" tab may have been shown.
  mediatorMap->map<FlowInfoPanel>().toMediator<FlowInfoPanelMediator>();
  // These two views come from the "my" module's folder but are absent from MyConfig's table. When
  // a row moves between configurations, take it out of the old one: no view class is listed in
  // more than one of these tables.
  mediatorMap->map<MyConcernPostScreen>().toMediator<MyConcernPostScreenMediator>();
  mediatorMap->map<MyConcernGoodsScreen>().toMediator<MyConcernGoodsScreenMediator>();
  // The violation lookup is shown by its id from anywhere once the application tab has registered it.
  mediatorMap->map<BreakRuleScreen>().toMediator<BreakRuleScreenMediator>();
  // Of the "my" tab's views, but mapped at start: the order-placed panel opens the history before that tab may have been shown.
  mediatorMap->map<HistoryOrderDetailsScreen>().toMediator<HistoryOrderDetailsScreenMediator>();
}

// The command rows in mapping order; rows of commands still to be written join in their places.
void GeneralConfig::commands() {
  // A command is selected by two things together, the event class in angle brackets and the type
  // constant in parentheses. UserInfoEvent heads ten rows in this function, so the class alone
  // could not tell LOGIN_EVENT from LOGOUT_EVENT. In each row the constant is taken from the same
  // class that is named in the brackets; keep the two in step.
  commandMap->map<UserInfoEvent>(UserInfoEvent::LOGIN_EVENT).toCommand<LoginCommand>();
  commandMap->map<UserInfoEvent>(UserInfoEvent::LOGOUT_EVENT).toCommand<LogoutCommand>();
  // Constant and command names do not follow one pattern, so find a handler by searching for the
  // constant as spelled here. CHACKING_EVENT leads to CheckingCommand, REGISTE_EVENT to
  // RegisterCommand and ILLEGAL_EVENT to IllegalCityCommand.
  commandMap->map<UserInfoEvent>(UserInfoEvent::CHACKING_EVENT).toCommand<CheckingCommand>();
  commandMap->map<UserInfoEvent>(UserInfoEvent::EDITPWD_EVENT).toCommand<EditpwdCommand>();
  // Mapped at start, not with the "my" tab: the referral form opens the binding panel before that tab is shown.
  commandMap->map<UserInfoEvent>(UserInfoEvent::BINDMOBILE_EVENT).toCommand<BindMobileCommand>();
  commandMap->map<GeneralEvent>(GeneralEvent::DISTRICT_EVENT).toCommand<DistrictCommand>();
  // CommunityEvent carries the forum, the groups and the mall alike, so its rows recur through
  // this function. Its other types are mapped in CommunityConfig and MyConfig.
  commandMap->map<CommunityEvent>(CommunityEvent::COMMUNITY_FORUM_EVENT).toCommand<CommunityForumCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::COMMUNITY_LIST_THREAD_EVENT).toCommand<CommunityListThreadCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::MALL_HOT_EVENT).toCommand<MallHotCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::MALL_CATE_EVENT).toCommand<MallCateCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::MALL_LISTS_EVENT).toCommand<MallListCommand>();
  // The commands for collected goods are not together: listing and removal are here, while
  // MALL_COLLECT_EVENT comes much further down, after the product detail row. A change to this
  // feature has to cover all three.
  commandMap->map<CommunityEvent>(CommunityEvent::MALL_LIST_COLLECT_EVENT).toCommand<MallListCollectCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::MALL_DECOLLECT_EVENT).toCommand<MallDeCollectCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::COMMUNITY_HOT_GROUP_EVENT).toCommand<CommunityHotGroupCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::COMMUNITY_VIEW_GROUP_EVENT).toCommand<CommunityViewGroupCommand>();
  // Joining and leaving are separate event types with separate commands. The row is what joins a
  // constant to its class, so exchanging the two commands would make a join event run
  // CommunityOutGroupCommand.
  commandMap->map<CommunityEvent>(CommunityEvent::COMMUNITY_JOIN_GROUP_EVENT).toCommand<CommunityJoinGroupCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::COMMUNITY_OUT_GROUP_EVENT).toCommand<CommunityOutGroupCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::COMMUNITY_LIST_GROUP_EVENT).toCommand<CommunityListGroupCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::COMMUNITY_VIEW_THREAD_EVENT).toCommand<CommunityViewThreadCommand>();
  // The editor and the favourites' deletion are reached from the "my" tab before the forum is built.
  commandMap->map<CommunityEvent>(CommunityEvent::NEW_THREAD_EVENT).toCommand<NewThreadCommand>();
  // The reply command is mapped here although ReplyScreen has its mediator row in CommunityConfig;
  // look in both places when changing how replies work.
  commandMap->map<CommunityEvent>(CommunityEvent::REPLY_THREAD_EVENT).toCommand<ReplyThreadCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::DELETE_POST_EVENT).toCommand<DeletePostCommand>();
  // Thirteen GeneralEvent rows run from here to ILLEGAL_EVENT. The fourteenth, DISTRICT_EVENT,
  // stands alone higher up, between the account and the forum rows.
  commandMap->map<GeneralEvent>(GeneralEvent::VERIFICATION_EVENT).toCommand<VerificationCommand>();
  commandMap->map<GeneralEvent>(GeneralEvent::HOTLINE_EVENT).toCommand<HotLineCommand>();
  commandMap->map<GeneralEvent>(GeneralEvent::BRANDS_EVENT).toCommand<BrandsCommand>();
  commandMap->map<GeneralEvent>(GeneralEvent::APPADV_EVENT).toCommand<AppadvCommand>();
  commandMap->map<GeneralEvent>(GeneralEvent::PDLJOIN_EVENT).toCommand<PdlJoinCommand>();
  // Brands, series and car models are three independent events. Their order in the table does not
  // chain them: nothing here makes a brands request lead on to a series request, so the code that
  // sends the events has to do that.
  commandMap->map<GeneralEvent>(GeneralEvent::SERIES_EVENT).toCommand<SeriesCommand>();
  commandMap->map<GeneralEvent>(GeneralEvent::CAR_MODELS_EVENT).toCommand<CarModelsCommand>();
  commandMap->map<GeneralEvent>(GeneralEvent::KSTATIC_EVENT).toCommand<KStaticCommand>();
  commandMap->map<GeneralEvent>(GeneralEvent::GETTRYDEALER_EVENT).toCommand<GettrydealerCommande>();
  // Two event types concern service stations. SERVICE_STATION_EVENT runs GetServiceStationCommand,
  // while SEARCH_SERVICE_STATION_EVENT, two rows down, runs SearchServiceStationCommand; the names
  // are close enough to mix up when sending one.
  commandMap->map<GeneralEvent>(GeneralEvent::SERVICE_STATION_EVENT).toCommand<GetServiceStationCommand>();
  commandMap->map<GeneralEvent>(GeneralEvent::SEARCH_DEALER_EVENT).toCommand<SearchDealerCommand>();
  commandMap->map<GeneralEvent>(GeneralEvent::SEARCH_SERVICE_STATION_EVENT).toCommand<SearchServiceStationCommand>();
  commandMap->map<GeneralEvent>(GeneralEvent::ILLEGAL_EVENT).toCommand<IllegalCityCommand>();
  // Every car picker asks for the member's cars, also before the application tab has been shown.
  commandMap->map<CarEvent>(CarEvent::LISTS_EVENT).toCommand<CarListsCommand>();
  // The account forms open from the login panel at any time, so their commands exist from the start.
  commandMap->map<UserInfoEvent>(UserInfoEvent::REGISTE_EVENT).toCommand<RegisterCommand>();
  // This is keyed on UserInfoEvent, not on CarEvent, whose single row here is LISTS_EVENT. Code
  // that wants NewCarCommand to run must send the UserInfoEvent type.
  commandMap->map<UserInfoEvent>(UserInfoEvent::NEWCAR_EVENT).toCommand<NewCarCommand>();
  commandMap->map<UserInfoEvent>(UserInfoEvent::MOBILEMSG_EVENT).toCommand<MobileMsgCommand>();
  // Password handling is spread over three types: FINDPWD_EVENT and RESETPWD_EVENT here, and
  // EDITPWD_EVENT among the first rows of the function.
  commandMap->map<UserInfoEvent>(UserInfoEvent::FINDPWD_EVENT).toCommand<FindpwdCommand>();
  commandMap->map<UserInfoEvent>(UserInfoEvent::RESETPWD_EVENT).toCommand<ResetpwdCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::MALL_DETAIL_EVENT).toCommand<MallDetailCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::MALL_COMMENT_EVENT).toCommand<MallCommentCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::MALL_COLLECT_EVENT).toCommand<MallCollectCommand>();
  // Five address rows start here. CONSIGNEE_EVENT, the one without a verb, goes to
  // MyFlowConsigneeCommand; the others add, set, edit and delete. SET_CONSIGNEE_EVENT and
  // EDIT_CONSIGNEE_EVENT are different requests with different commands, so one cannot stand in
  // for the other.
  commandMap->map<FlowEvent>(FlowEvent::CONSIGNEE_EVENT).toCommand<MyFlowConsigneeCommand>();
  commandMap->map<FlowEvent>(FlowEvent::ADD_CONSIGNEE_EVENT).toCommand<AddConsigneeCommand>();
  commandMap->map<FlowEvent>(FlowEvent::SET_CONSIGNEE_EVENT).toCommand<SetConsigennCommand>();
  commandMap->map<FlowEvent>(FlowEvent::EDIT_CONSIGNEE_EVENT).toCommand<EditConsigneeCommand>();
  commandMap->map<FlowEvent>(FlowEvent::DEL_CONSIGNEE_EVENT).toCommand<DelConsigneeCommand>();
  // The four cart commands belong to CommunityEvent, although the address rows before them and the
  // order rows after them use FlowEvent. A listener or sender that handles the whole purchase
  // therefore deals with both event classes.
  commandMap->map<CommunityEvent>(CommunityEvent::MALL_LIST_CART_EVENT).toCommand<MallListCartCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::MALL_ADD_TO_CART_EVENT).toCommand<AddToCartCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::MALL_DELETE_CART_EVENT).toCommand<MallDeleteCartCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::MALL_UPDATE_CART_EVENT).toCommand<UpdateCartCommand>();
  // Order history and order placing use FlowEvent like the addresses, but their command headers
  // are under command/interactive, whereas the address commands are under command/my/flow. The
  // event class does not tell which folder holds the command.
  commandMap->map<FlowEvent>(FlowEvent::HISTORYORDER_EVENT).toCommand<HistoryorderCommand>();
  commandMap->map<FlowEvent>(FlowEvent::ADD_ORDER_EVENT).toCommand<AddOrderCommand>();
}

}  // namespace app
