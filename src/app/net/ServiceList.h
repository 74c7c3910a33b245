/*
 * Holds the fixed strings the app uses to talk to the club server, and declares the functions that
 * turn relative paths into full addresses. An action string does two jobs in Service: it supplies
 * the request's `mod` and `act`, and it is the key of the request channel. Two commands that send
 * the same action therefore share a channel, and the later send cancels the earlier one if it is
 * still open. The C++ names are local to the app and may differ from the strings, while a changed
 * string changes what is sent.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace app {

// The vocabulary of the club server: its addresses and every server action, a module
// and an act joined by "/". All club addresses derive from one setting, SERVER_IP.
class ServiceList {
 public:
  // The club server's base address when no --server is given (HTTPS: request bodies
  // carry the session key and passwords). A build may set its own with -DSORVANI_DEFAULT_SERVER=...
  static const std::string_view kDefaultServer;

  // The base address in force: the runtime's server setting, else the build default;
  // scheme included, always ending in "/".
  static std::string SERVER_IP();
  // Has no leading slash because SERVER_IP() already ends in one; apiUrl() simply joins the two.
  static constexpr std::string_view SERVER_URL = "api/app/index.php";
  // Goes between the base address and a relative picture path in pictureUrl(). Nothing adds a
  // separator after it, so a directory put here has to end in "/". Full web addresses bypass it.
  static constexpr std::string_view SERVER_IMG_URL = "";
  // Verification pictures lie under this path of the base address.
  static constexpr std::string_view VERIFICATION_PATH = "kavlo/";
  // The forum's quick-login page; the form hash follows, then a mode.
  static constexpr std::string_view QUICK_LOGIN_PAGE = "plugin.php?id=morquin:l&fh=";
  // Starts with "&" because quickLoginUrl() appends it directly after the form hash, where it has
  // to open the next query parameter. It is not encoded on the way.
  static constexpr std::string_view QUICK_LOGIN_WEIBO = "&m=_login._weibo";
  // Takes the same place as QUICK_LOGIN_WEIBO; a page address carries one mode or the other, and
  // only the part after "_login." differs.
  static constexpr std::string_view QUICK_LOGIN_TAOBAO = "&m=_login._taobao";

  // The API's address.
  static std::string apiUrl();
  // A verification picture's address, from its path.
  static std::string verificationUrl(std::string_view path);
  // A remote picture's address: a full http/https address as it is, else a path under the base address.
  static std::string pictureUrl(std::string_view pathOrAddress);
  // A quick-login page for one outside service (mode QUICK_LOGIN_WEIBO or QUICK_LOGIN_TAOBAO).
  static std::string quickLoginUrl(std::string_view formHash, std::string_view mode);

  // news
  static constexpr std::string_view NEWS_INDEX = "news/index";
  // The part before "/" is the module and the part after it the act, here "news" and "recommend".
  static constexpr std::string_view NEWS_RECOMMEND = "news/recommend";
  // Belongs to the "news" module despite its name; the index of the "activity" module is
  // DRIVER_ACTIVITY_INDEX.
  static constexpr std::string_view ACTIVITY_INDEX = "news/activity";
  // The act is the plural "lists", as it is in the kwiki, mall, album and car modules, although
  // this name is singular.
  static constexpr std::string_view NEWS_LIST = "news/lists";
  static constexpr std::string_view NEWS_DETAIL = "news/detail";
  // kwiki
  static constexpr std::string_view KWIKI_INDEX = "kwiki/index";
  static constexpr std::string_view KWIKI_CATEGORY = "kwiki/category";
  static constexpr std::string_view KWIKI_DOC = "kwiki/doc";
  static constexpr std::string_view KWIKI_SEARCH = "kwiki/search";
  // The act is "piclists", so searching the sources for "kwiki/image" finds nothing.
  static constexpr std::string_view KWIKI_IMAGE = "kwiki/piclists";
  static constexpr std::string_view KWIKI_VIEW = "kwiki/view";
  static constexpr std::string_view KWIKI_CREATE = "kwiki/create";
  // Kept apart from KWIKI_INDEX and KWIKI_CATEGORY: each string has a channel of its own, so these
  // requests can be open together without cancelling one another.
  static constexpr std::string_view KWIKI_LISTS = "kwiki/lists";
  // community
  static constexpr std::string_view COMMUNITY_FORUM = "community/forum";
  // Names without the COMMUNITY_ prefix in this group still carry the "community" module. This one
  // pairs with MY_POST_THREAD ("favthread") and DELETE_MYPOST ("delfavthread"), which work on the
  // same "fav" family of acts.
  static constexpr std::string_view ADD_FAVPOST = "community/fav";
  static constexpr std::string_view SEARCH_POST = "community/search";
  static constexpr std::string_view COMMUNITY_HOT_THREAD = "community/hotthread";
  // Sends "favthread": the string speaks of favourites, where the name speaks of the user's posts.
  static constexpr std::string_view MY_POST_THREAD = "community/favthread";
  static constexpr std::string_view COMMUNITY_HOT_GROUP = "community/hotgroup";
  // The unusual spelling exists in the C++ name only; the act sent is "joingroup". The name can be
  // changed together with its uses, the string cannot without changing the request.
  static constexpr std::string_view COMMUNITY_JION_GROUP = "community/joingroup";
  static constexpr std::string_view COMMUNITY_OUT_GROUP = "community/outgroup";
  static constexpr std::string_view MY_GROUP = "community/mygroup";
  static constexpr std::string_view COMMUNITY_HOT_CATE = "community/hotcate";
  static constexpr std::string_view COMMUNITY_REPLY_THREAD = "community/replythread";
  static constexpr std::string_view COMMUNITY_NEW_THREAD = "community/newthread";
  static constexpr std::string_view COMMUNITY_VIEW_THREAD = "community/viewthread";
  static constexpr std::string_view COMMUNITY_VIEW_GROUP = "community/viewgroup";
  // This act and the two after it begin alike ("listgroup", "listthread", "listcatethread"), so
  // they have to be compared as whole strings, not by prefix.
  static constexpr std::string_view COMMUNITY_LIST_GROUP = "community/listgroup";
  static constexpr std::string_view COMMUNITY_LIST_THREAD = "community/listthread";
  static constexpr std::string_view COMMUNITY_LISTCATE_THREAD = "community/listcatethread";
  // Removes through "delfavthread", the counterpart of ADD_FAVPOST, and not through an act named
  // after posts.
  static constexpr std::string_view DELETE_MYPOST = "community/delfavthread";
  // carpart
  static constexpr std::string_view CARPART_SEARCH = "carpart/search";
  // mall
  static constexpr std::string_view MALL_HOT = "mall/hot";
  static constexpr std::string_view MALL_CATE = "mall/cate";
  static constexpr std::string_view MALL_LISTS = "mall/lists";
  static constexpr std::string_view MALL_DETAIL = "mall/detail";
  static constexpr std::string_view MALL_COMMENT = "mall/comment";
  // A different action from FLOW_HISTORYORDER, which sits in the "flow" module; the two have
  // separate channels and do not cancel each other.
  static constexpr std::string_view MALL_MYORDER = "mall/myorder";
  static constexpr std::string_view MALL_LIST_CART = "mall/listcart";
  static constexpr std::string_view MALL_ADD_TO_CART = "mall/addtocart";
  static constexpr std::string_view MALL_UPDATE_CART = "mall/updatecart";
  // The cart's delete act is "delincart", while the collection's is "delcollect"; the two strings
  // follow no common pattern, so neither can be derived from the other.
  static constexpr std::string_view MALL_DELIN_CART = "mall/delincart";
  static constexpr std::string_view MALL_LIST_COLLECT = "mall/listcollect";
  static constexpr std::string_view MALL_COLLECT = "mall/collect";
  static constexpr std::string_view MALL_DELCOLLECT = "mall/delcollect";
  // flow
  static constexpr std::string_view FLOW_CONSIGNEE = "flow/consignee";
  static constexpr std::string_view FLOW_HISTORYORDER = "flow/historyorder";
  // The act is "setconsignee"; the word "default" appears in the C++ name only.
  static constexpr std::string_view SET_DEFAULT_CONSIGNEE = "flow/setconsignee";
  static constexpr std::string_view FLOW_ADD_CONSIGNEE = "flow/addconsignee";
  // The act is sent exactly as spelled here, "ediconsignee". Altering its letters would make it a
  // different action for the server and a different channel key in the app.
  static constexpr std::string_view FLOW_EDIT_CONSIGNEE = "flow/ediconsignee";
  static constexpr std::string_view FLOW_DEL_CONSIGNEE = "flow/delconsignee";
  static constexpr std::string_view FLOW_ADD_ORDER = "flow/addorder";
  // activity
  static constexpr std::string_view DRIVER_ACTIVITY_INDEX = "activity/index";
  static constexpr std::string_view DRIVER_ACTIVITY_CATE = "activity/cate";
  // The act is "apply", the same as in PDL_APPLY. Because the module is part of the string,
  // "activity/apply" and "pdl/apply" remain distinct actions with distinct channels.
  static constexpr std::string_view ADD_ACTIVITY = "activity/apply";
  // pdl
  static constexpr std::string_view FRIENDMEET_INTRO_INDEX = "pdl/index";
  static constexpr std::string_view PDL_APPLY = "pdl/apply";
  static constexpr std::string_view PDL_AGAIN = "pdl/again";
  // album
  static constexpr std::string_view ALBUM_INDEX = "album/index";
  static constexpr std::string_view ALBUM_LISTS = "album/lists";
  static constexpr std::string_view ALBUM_ADD_PIC = "album/addpic";
  static constexpr std::string_view ALBUM_CREATE_ALBUM = "album/create";
  // As with FLOW_EDIT_CONSIGNEE, the spelling "editealbum" is part of the request and is not free
  // to change.
  static constexpr std::string_view ALBUM_EDITE_ALBUM = "album/editealbum";
  static constexpr std::string_view ALBUM_DELETE_ALBUM = "album/delalbum";
  static constexpr std::string_view ALBUM_DEL_PIC = "album/delpic";
  static constexpr std::string_view ALBUM_SET_PIC = "album/setpic";
  // Account
  static constexpr std::string_view LOGIN_CHECK = "Account/CheckAccount";
  // login
  static constexpr std::string_view REGISTER_GET = "login/register";
  static constexpr std::string_view BIND_MOBILE = "login/bindmobile";
  // The act is "logging", not "login"; "login" is the module.
  static constexpr std::string_view LOGIN_GET_LOGIN = "login/logging";
  static constexpr std::string_view LOGIN_GET_LOGOUT = "login/logout";
  static constexpr std::string_view LOGIN_GET_EDITPWD = "login/editpwd";
  // Not the same action as LOGIN_CHECK, which uses the "Account" module.
  static constexpr std::string_view LOGIN_GET_CHECKING = "login/checking";
  static constexpr std::string_view GET_FINDPWD = "login/findpwd";
  static constexpr std::string_view SET_RESETPWD = "login/resetpwd";
  // Shares its act with KCARD_PHONEMSG ("kcard/msg"). The module keeps them apart, so a message
  // request from one module leaves the other's pending request alone.
  static constexpr std::string_view GET_MSG = "login/msg";
  static constexpr std::string_view NEWCAR_REGISTER = "login/carreg";
  // bespeak
  static constexpr std::string_view BESPOKECON = "bespeak/bespokecon";
  static constexpr std::string_view MYBOOKSERVICE = "bespeak/mybookservice";
  // Together with CAR_DRIVE_SERVICE this forms the "try" pair, "mybooktry" and "booktry", beside
  // the "service" pair "mybookservice" and "bookservice".
  static constexpr std::string_view MYDRIVESERVICE = "bespeak/mybooktry";
  static constexpr std::string_view BESPEAK_BOOK_SERVICE = "bespeak/bookservice";
  static constexpr std::string_view CAR_DRIVE_SERVICE = "bespeak/booktry";
  // kcard
  static constexpr std::string_view KCARD_ABOUT = "kcard/about";
  static constexpr std::string_view KCARD_INDEX = "kcard/index";
  static constexpr std::string_view KCARD_NEW_APPLY = "kcard/newapply";
  static constexpr std::string_view KCARD_PHONEMSG = "kcard/msg";
  static constexpr std::string_view KCARD_ACTIVE = "kcard/active";
  // The act is "credit", which differs from the name by more than case, so look for the string
  // when matching a request to this constant.
  static constexpr std::string_view KCARD_CREATE = "kcard/credit";
  static constexpr std::string_view KCARD_OLD_APPLY = "kcard/oldapply";
  // car
  static constexpr std::string_view CAR_LISTS = "car/lists";
  static constexpr std::string_view CAR_LAST = "car/last";
  static constexpr std::string_view CAR_FEE = "car/fee";
  static constexpr std::string_view CAR_ADD = "car/add";
  static constexpr std::string_view CAR_INFO = "car/info";
  static constexpr std::string_view CAR_BEAUTY = "car/beauty";
  static constexpr std::string_view CAR_BUY = "car/buy";
  // Name and act share the spelling "maintian"; the string is the part that reaches the server.
  static constexpr std::string_view CAR_MAINTIAN = "car/maintian";
  static constexpr std::string_view CAR_REFIT = "car/refit";
  static constexpr std::string_view CAR_REPORT = "car/report";
  static constexpr std::string_view CAR_THROUGH = "car/through";
  static constexpr std::string_view CAR_INCOME = "car/income";
  static constexpr std::string_view CAR_RULE = "car/rule";
  static constexpr std::string_view CAR_FEELIST = "car/feelist";
  // Pairs with CAR_FEELIST, but its act is "delfee", without "list".
  static constexpr std::string_view DEL_FEELIST = "car/delfee";
  static constexpr std::string_view CAR_STOP = "car/stop";
  static constexpr std::string_view CAR_DECORATION = "car/decoration";
  static constexpr std::string_view CAR_AMERCE = "car/amercement";
  static constexpr std::string_view CAR_SET = "car/set";
  static constexpr std::string_view CAR_REPAIR = "car/repair";
  static constexpr std::string_view CAR_OIL = "car/oil";
  static constexpr std::string_view CAR_INSURANCE = "car/insurance";
  // The act is "servicehistory", longer than the name suggests. It has nothing in common with the
  // "bespeak" actions, whose names also contain SERVICE.
  static constexpr std::string_view CAR_SERVICE = "car/servicehistory";
  // account
  static constexpr std::string_view ACCOUNT_MY_ACCOUNT = "account/myaccount";
  // The module is the lower-case "account", while LOGIN_CHECK has "Account". String comparison is
  // case-sensitive, so the two are different modules to the app and their case should not be made
  // uniform.
  static constexpr std::string_view ACCOUNT_LOG_ACCOUNT = "account/logaccount";
  // general
  static constexpr std::string_view HOT_LINE = "general/contact";
  static constexpr std::string_view ILLEGAL_CITY = "general/illegal";
  static constexpr std::string_view GENERAL_DISTRICT = "general/district";
  // An ordinary action with a channel of its own. The picture is fetched separately by its path,
  // through Service::sendVerfication, on a channel keyed by that path.
  static constexpr std::string_view GENERAL_VERIFICATION = "general/verification";
  static constexpr std::string_view GENERAL_BRANDS = "general/brands";
  static constexpr std::string_view GENERAL_APPADV = "general/appadv";
  // Lies in the "general" module, not in "pdl" with PDL_APPLY and PDL_AGAIN.
  static constexpr std::string_view GENERAL_PDLJOIN = "general/pdljoin";
  static constexpr std::string_view GENERAL_SERIES = "general/series";
  static constexpr std::string_view GENERAL_MODELS = "general/models";
  static constexpr std::string_view GENERAL_KSTATIC = "general/kstatic";
  static constexpr std::string_view GENERAL_GETTRYDEALER = "general/gettrydealer";
  static constexpr std::string_view GENERAL_GETSERVICESTATION = "general/getservicestation";
  static constexpr std::string_view GENERAL_SEARCH_DEALER = "general/searchdealer";
  static constexpr std::string_view GENERAL_SEARCH_SERVICE_STATION = "general/searchservicestation";
  // friends
  static constexpr std::string_view MYFRIEND_LIST = "friends/myfriends";
  // An action added to this table also has to be added to ACTIONS below and its size raised. With
  // too many entries for the size the array does not compile, but with too few it compiles and
  // ends in empty strings. The groups help when counting: news 5, kwiki 8 and community 18 make 31
  // before "carpart".
  static constexpr std::string_view DELETE_MYFRIEND = "friends/delmyfriends";

  // Every action above, in the order of the table.
  static constexpr std::array<std::string_view, 130> ACTIONS = {
      NEWS_INDEX, NEWS_RECOMMEND, ACTIVITY_INDEX, NEWS_LIST, NEWS_DETAIL,
      KWIKI_INDEX, KWIKI_CATEGORY, KWIKI_DOC, KWIKI_SEARCH, KWIKI_IMAGE, KWIKI_VIEW, KWIKI_CREATE, KWIKI_LISTS,
      COMMUNITY_FORUM, ADD_FAVPOST, SEARCH_POST, COMMUNITY_HOT_THREAD, MY_POST_THREAD, COMMUNITY_HOT_GROUP,
      COMMUNITY_JION_GROUP, COMMUNITY_OUT_GROUP, MY_GROUP, COMMUNITY_HOT_CATE, COMMUNITY_REPLY_THREAD,
      COMMUNITY_NEW_THREAD, COMMUNITY_VIEW_THREAD, COMMUNITY_VIEW_GROUP, COMMUNITY_LIST_GROUP,
      COMMUNITY_LIST_THREAD, COMMUNITY_LISTCATE_THREAD, DELETE_MYPOST,
      CARPART_SEARCH,
      MALL_HOT, MALL_CATE, MALL_LISTS, MALL_DETAIL, MALL_COMMENT, MALL_MYORDER, MALL_LIST_CART, MALL_ADD_TO_CART,
      MALL_UPDATE_CART, MALL_DELIN_CART, MALL_LIST_COLLECT, MALL_COLLECT, MALL_DELCOLLECT,
      FLOW_CONSIGNEE, FLOW_HISTORYORDER, SET_DEFAULT_CONSIGNEE, FLOW_ADD_CONSIGNEE, FLOW_EDIT_CONSIGNEE,
      FLOW_DEL_CONSIGNEE, FLOW_ADD_ORDER,
      DRIVER_ACTIVITY_INDEX, DRIVER_ACTIVITY_CATE, ADD_ACTIVITY,
      FRIENDMEET_INTRO_INDEX, PDL_APPLY, PDL_AGAIN,
      ALBUM_INDEX, ALBUM_LISTS, ALBUM_ADD_PIC, ALBUM_CREATE_ALBUM, ALBUM_EDITE_ALBUM, ALBUM_DELETE_ALBUM,
      ALBUM_DEL_PIC, ALBUM_SET_PIC,
      LOGIN_CHECK,
      REGISTER_GET, BIND_MOBILE, LOGIN_GET_LOGIN, LOGIN_GET_LOGOUT, LOGIN_GET_EDITPWD, LOGIN_GET_CHECKING,
      GET_FINDPWD, SET_RESETPWD, GET_MSG, NEWCAR_REGISTER,
      BESPOKECON, MYBOOKSERVICE, MYDRIVESERVICE, BESPEAK_BOOK_SERVICE, CAR_DRIVE_SERVICE,
      KCARD_ABOUT, KCARD_INDEX, KCARD_NEW_APPLY, KCARD_PHONEMSG, KCARD_ACTIVE, KCARD_CREATE, KCARD_OLD_APPLY,
      CAR_LISTS, CAR_LAST, CAR_FEE, CAR_ADD, CAR_INFO, CAR_BEAUTY, CAR_BUY, CAR_MAINTIAN, CAR_REFIT, CAR_REPORT,
      CAR_THROUGH, CAR_INCOME, CAR_RULE, CAR_FEELIST, DEL_FEELIST, CAR_STOP, CAR_DECORATION, CAR_AMERCE, CAR_SET,
      CAR_REPAIR, CAR_OIL, CAR_INSURANCE, CAR_SERVICE,
      ACCOUNT_MY_ACCOUNT, ACCOUNT_LOG_ACCOUNT,
      HOT_LINE, ILLEGAL_CITY, GENERAL_DISTRICT, GENERAL_VERIFICATION, GENERAL_BRANDS, GENERAL_APPADV,
      GENERAL_PDLJOIN, GENERAL_SERIES, GENERAL_MODELS, GENERAL_KSTATIC, GENERAL_GETTRYDEALER,
      GENERAL_GETSERVICESTATION, GENERAL_SEARCH_DEALER, GENERAL_SEARCH_SERVICE_STATION,
      MYFRIEND_LIST, DELETE_MYFRIEND,
  };
};

}  // namespace app
