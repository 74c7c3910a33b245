/*
 * Gives the app's screens a shared vocabulary of text ids, so that code which stores a screen and
 * code which asks for it meet on the same characters. The constants are string views over
 * literals, not enumerators: they cannot be the cases of a switch, and the compiler does not
 * notice if two carry equal text. all() offers the ids as name and value pairs for code that has
 * to walk through them. A new id therefore needs both its constant and its row in that table, at
 * the same place in the order.
 */
#pragma once

#include <span>
#include <string_view>

namespace app {

// The ids of the app's screens. The navigator keeps its screens under these values
// and tab screens use them as their tabs' ids. A value is its own name letter for
// letter, spellings included, except NEWS_VIDEO_SCREEN, whose value "NEWS_VEDIO_SCREEN"
// is the video news tab's id everywhere.
struct ScreenName {
  // The first-start guide.
  static constexpr std::string_view GUIDE_SCREEN = "GUIDE_SCREEN";

  // The interactive tab: forum, driver groups, mall and activities entries.
  static constexpr std::string_view INTERACTIVE_SCREEN = "INTERACTIVE_SCREEN";
  // Shares its first 22 characters with INTERACTIVE_DRIVERBBS_HOT_SCREEN, so ids must be compared
  // whole and not by how they begin.
  static constexpr std::string_view INTERACTIVE_DRIVERBBS_SCREEN = "INTERACTIVE_DRIVERBBS_SCREEN";
  static constexpr std::string_view HOT_CLASS_SCREEN = "HOT_CLASS_SCREEN";
  static constexpr std::string_view INTERACTIVE_LIST_SCREEN = "INTERACTIVE_LIST_SCREEN";
  // SEARCHPOST is one word here, while SEARCH_POST_SCREEN further down has an underscore. They are
  // two separate ids.
  static constexpr std::string_view SEARCHPOST_LIST_SCREEN = "SEARCHPOST_LIST_SCREEN";
  static constexpr std::string_view LAST_REPLY_SCREEN = "LAST_REPLY_SCREEN";
  static constexpr std::string_view NEW_PUBLISH_SCREEN = "NEW_PUBLISH_SCREEN";
  static constexpr std::string_view HOT_NOTE_SCREEN = "HOT_NOTE_SCREEN";
  // DETAILS is plural here, but singular in the two DRIVER_BBS_DETAIL ids below.
  static constexpr std::string_view BBS_DETAILS_SCREEN = "BBS_DETAILS_SCREEN";
  static constexpr std::string_view ADD_ACTIVITY_SCREEN = "ADD_ACTIVITY_SCREEN";
  static constexpr std::string_view INTERACTIVE_DRIVERBBS_HOT_SCREEN = "INTERACTIVE_DRIVERBBS_HOT_SCREEN";
  static constexpr std::string_view BBS_REPLY_SCREEN = "BBS_REPLY_SCREEN";
  // Differs from the next id only in LZ against ALL, so a test for the common beginning matches
  // both.
  static constexpr std::string_view DRIVER_BBS_DETAIL_LZ_SCREEN = "DRIVER_BBS_DETAIL_LZ_SCREEN";
  static constexpr std::string_view DRIVER_BBS_DETAIL_ALL_SCREEN = "DRIVER_BBS_DETAIL_ALL_SCREEN";
  // DRIVERBBS has no underscore here, unlike DRIVER_BBS in the two ids above.
  static constexpr std::string_view DRIVERBBS_FORUM_SCREEN = "DRIVERBBS_FORUM_SCREEN";
  // DRIVERGROUP is one word in this id and DRIVER_GROUP in the five that follow, so a search for
  // "DRIVER_GROUP" misses this one.
  static constexpr std::string_view INTERACTIVE_DRIVERGROUP_SCREEN = "INTERACTIVE_DRIVERGROUP_SCREEN";
  static constexpr std::string_view DRIVER_GROUP_CONTENT_SCREEN = "DRIVER_GROUP_CONTENT_SCREEN";
  static constexpr std::string_view DRIVER_GROUP_DETAIL_SCREEN = "DRIVER_GROUP_DETAIL_SCREEN";
  static constexpr std::string_view DRIVER_GROUP_DISCUSS_SCREEN = "DRIVER_GROUP_DISCUSS_SCREEN";
  static constexpr std::string_view DRIVER_GROUP_MEMBER_SCREEN = "DRIVER_GROUP_MEMBER_SCREEN";
  static constexpr std::string_view DRIVER_GROUP_HOT_SCREEN = "DRIVER_GROUP_HOT_SCREEN";
  static constexpr std::string_view INTERACTIVE_MALL_SCREEN = "INTERACTIVE_MALL_SCREEN";
  // Reads DRIVERACTIVE, whereas the driver activity ids further down begin with DRIVER_ACTIVITY.
  static constexpr std::string_view INTERACTIVE_DRIVERACTIVE_SCREEN = "INTERACTIVE_DRIVERACTIVE_SCREEN";

  // The news tab.
  static constexpr std::string_view NEWS_HOME_SCREEN = "NEWS_HOME_SCREEN";
  static constexpr std::string_view NEWS_OFFICIAL_SCREEN = "NEWS_OFFICIAL_SCREEN";
  // Ends with the whole of NEWS_OFFICIAL_SCREEN: searching this value for that id finds it at
  // position 5, so test for equality instead.
  static constexpr std::string_view MORE_NEWS_OFFICIAL_SCREEN = "MORE_NEWS_OFFICIAL_SCREEN";
  // Use the constant and not typed text: "NEWS_VIDEO_SCREEN" written by hand equals no id in this
  // list. Both spellings are 17 characters long, so a check of the length does not tell them
  // apart.
  static constexpr std::string_view NEWS_VIDEO_SCREEN = "NEWS_VEDIO_SCREEN";
  static constexpr std::string_view NEWS_ACTIVITY_SCREEN = "NEWS_ACTIVITY_SCREEN";
  // This id and the next keep VIDEO in their values, so the three video ids have only "NEWS_V" in
  // common.
  static constexpr std::string_view NEWS_VIDEO_DETAIL_SCREEN = "NEWS_VIDEO_DETAIL_SCREEN";
  static constexpr std::string_view NEWS_VIDEO_LIST_SCREEN = "NEWS_VIDEO_LIST_SCREEN";
  // The value says ACTIVTY, while NEWS_ACTIVITY_SCREEN has the full word. Respelling it in one
  // place alone would break the match with code that holds the old text.
  static constexpr std::string_view ACTIVTY_LIST_SCREEN = "ACTIVTY_LIST_SCREEN";

  // The application tab.
  static constexpr std::string_view APPLICATION_SCREEN = "APPLICATION_SCREEN";

  // Forum search and driver activities.
  static constexpr std::string_view SEARCH_POST_SCREEN = "SEARCH_POST_SCREEN";
  static constexpr std::string_view DRIVER_ACTIVITY_LATEST_SCREEN = "DRIVER_ACTIVITY_LATEST_SCREEN";
  static constexpr std::string_view DRIVER_ACTIVITY_SORT_SCREEN = "DRIVER_ACTIVITY_SORT_SCREEN";
  static constexpr std::string_view DRIVER_ACTIVITY_LIST_SCREEN = "DRIVER_ACTIVITY_LIST_SCREEN";

  // The points mall, cart and checkout.
  static constexpr std::string_view MALL_HOT_COMMODITY_SCREEN = "MALL_HOT_COMMODITY_SCREEN";
  static constexpr std::string_view MALL_SORT_SCREEN = "MALL_SORT_SCREEN";
  static constexpr std::string_view CLOSE_ACCOUNT_SCREEN = "CLOSE_ACCOUNT_SCREEN";
  static constexpr std::string_view MALL_LIST_SCREEN = "MALL_LIST_SCREEN";
  // This id and the two after it are each 32 characters long and differ only in LIST, SALE or
  // DATE.
  static constexpr std::string_view MALL_COMMODITY_PRICE_LIST_SCREEN = "MALL_COMMODITY_PRICE_LIST_SCREEN";
  static constexpr std::string_view MALL_COMMODITY_PRICE_SALE_SCREEN = "MALL_COMMODITY_PRICE_SALE_SCREEN";
  static constexpr std::string_view MALL_COMMODITY_PRICE_DATE_SCREEN = "MALL_COMMODITY_PRICE_DATE_SCREEN";
  static constexpr std::string_view PRODUCT_CONTENT_SCREEN = "PRODUCT_CONTENT_SCREEN";
  static constexpr std::string_view PRODUCT_DETAIL_SCREEN = "PRODUCT_DETAIL_SCREEN";
  static constexpr std::string_view PRODUCT_INTRODUCTION_SCREEN = "PRODUCT_INTRODUCTION_SCREEN";
  static constexpr std::string_view SHOPPING_CART_SCREEN = "SHOPPING_CART_SCREEN";
  static constexpr std::string_view PRODUCT_DISCUSS_SCREEN = "PRODUCT_DISCUSS_SCREEN";

  // Test-drive booking.
  static constexpr std::string_view DRIVEAPPOINTMENT_INDEXT_SCREEN = "DRIVEAPPOINTMENT_INDEXT_SCREEN";
  // The base word comes first and MY follows it; the maintenance ids below do not keep to this
  // pattern.
  static constexpr std::string_view DRIVEAPPOINTMENT_MY_SCREEN = "DRIVEAPPOINTMENT_MY_SCREEN";
  static constexpr std::string_view DRIVEAPPOINTMENT_SCREEN = "DRIVEAPPOINTMENT_SCREEN";

  // Photo albums.
  static constexpr std::string_view PHOTO_TAB_SCREEN = "PHOTO_TAB_SCREEN";
  static constexpr std::string_view MYPHOTO_SCREEN = "MYPHOTO_SCREEN";
  static constexpr std::string_view ADDPHOTO_SCREEN = "ADDPHOTO_SCREEN";

  // Maintenance booking.
  static constexpr std::string_view MAINTAINPPOINTMENT_INDEXT_SCREEN = "MAINTAINPPOINTMENT_INDEXT_SCREEN";
  // Carries MY twice, so it cannot be formed from DRIVEAPPOINTMENT_MY_SCREEN by swapping DRIVE for
  // MAINTAIN.
  static constexpr std::string_view MYMAINTAINAPPOINTMENT_MY_SCREEN = "MYMAINTAINAPPOINTMENT_MY_SCREEN";
  // Has the A after MAINTAIN that MAINTAINPPOINTMENT_INDEXT_SCREEN lacks, so the two share only
  // the beginning "MAINTAIN".
  static constexpr std::string_view MAINTAINAPPOINTMENT_SCREEN = "MAINTAINAPPOINTMENT_SCREEN";

  // The referral campaign.
  static constexpr std::string_view RIDERSPRIVILEGE_TAB_SCREEN = "RIDERSPRIVILEGE_TAB_SCREEN";
  static constexpr std::string_view RIDERSPRIVILEGE_INFOR_SCREEN = "RIDERSPRIVILEGE_INFOR_SCREEN";
  static constexpr std::string_view RIDERSPRIVILEGE_FLOW_SCREEN = "RIDERSPRIVILEGE_FLOW_SCREEN";
  static constexpr std::string_view RIDERSPRIVILEGE_JOIN_SCREEN = "RIDERSPRIVILEGE_JOIN_SCREEN";

  // The car encyclopedia.
  static constexpr std::string_view WIKI_TAB_SCREEN = "WIKI_TAB_SCREEN";
  static constexpr std::string_view SPLENDIDWORDS_SCREEN = "SPLENDIDWORDS_SCREEN";
  static constexpr std::string_view CLASSIFYWIKI_SCREEN = "CLASSIFYWIKI_SCREEN";
  static constexpr std::string_view IMAGEWIKI_SCREEN = "IMAGEWIKI_SCREEN";
  static constexpr std::string_view KWIKI_DOC_SCREEN = "KWIKI_DOC_SCREEN";
  static constexpr std::string_view KWIKI_IMGVIEW_SCREEN = "KWIKI_IMGVIEW_SCREEN";
  // CLASSIFYWIKI_SCREEN is not a prefix of this id: the two part after "CLASSIFYWIKI_".
  static constexpr std::string_view CLASSIFYWIKI_LIST_SCREEN = "CLASSIFYWIKI_LIST_SCREEN";

  // The membership card, hotline, parts search and violation lookup.
  static constexpr std::string_view KCARD_SCREEN = "KCARD_SCREEN";
  static constexpr std::string_view HOTLINE_SCREEN = "HOTLINE_SCREEN";
  static constexpr std::string_view KCARD_INTRODUCTION_SCREEN = "KCARD_INTRODUCTION_SCREEN";
  static constexpr std::string_view PART_SCREEN = "PART_SCREEN";
  static constexpr std::string_view BREAK_RULE_SEARCH_SCREEN = "BREAK_RULE_SEARCH_SCREEN";
  static constexpr std::string_view PART_RESULT_SCREEN = "PART_RESULT_SCREEN";
  // Ends with the whole of KCARD_SCREEN, so a test on the ending would take one for the other.
  static constexpr std::string_view MY_KCARD_SCREEN = "MY_KCARD_SCREEN";
  static constexpr std::string_view KCARD_APPLY_SCREEN = "KCARD_APPLY_SCREEN";
  static constexpr std::string_view KCARD_ACTIVATING_SCREEN = "KCARD_ACTIVATING_SCREEN";
  static constexpr std::string_view KCARD_REPLACEMENT_SCREEN = "KCARD_REPLACEMENT_SCREEN";

  // Service stations.
  static constexpr std::string_view SERVE_STATION_SCREEN = "SERVE_STATION_SCREEN";
  // STATICON belongs to this id and the next, while SERVE_STATION_SCREEN has STATION. A search for
  // "SERVE_STATION" finds only that one.
  static constexpr std::string_view SERVE_STATICON_GPS_SCREEN = "SERVE_STATICON_GPS_SCREEN";
  static constexpr std::string_view SERVE_STATICON_DETAIL_SCREEN = "SERVE_STATICON_DETAIL_SCREEN";

  // My car: hub, garage, account book, service history.
  static constexpr std::string_view LOVE_CAR_SCREEN = "LOVE_CAR_SCREEN";
  static constexpr std::string_view MY_CARPORT_SCREEN = "MY_CARPORT_SCREEN";
  // Not the same as ACCOUNT_SCREEN in the my tab's group, though it ends with that whole id.
  static constexpr std::string_view MY_ACCOUNT_SCREEN = "MY_ACCOUNT_SCREEN";
  static constexpr std::string_view MY_CARSERVICE_SCREEN = "MY_CARSERVICE_SCREEN";
  static constexpr std::string_view MY_CARPORT_CAR_SCREEN = "MY_CARPORT_CAR_SCREEN";
  static constexpr std::string_view ADD_ICAR_SCREEN = "ADD_ICAR_SCREEN";

  // The my tab: account, login, registration, friends, groups, orders, favourites.
  static constexpr std::string_view MY_SCREEN = "MY_SCREEN";
  static constexpr std::string_view ACCOUNT_SCREEN = "ACCOUNT_SCREEN";
  static constexpr std::string_view LOGIN_SCREEN = "LOGIN_SCREEN";
  static constexpr std::string_view REGISTER_SCREEN = "REGISTER_SCREEN";
  static constexpr std::string_view ABOUTAPP_SCREEN = "ABOUTAPP_SCREEN";
  // REGISTER_SCREEN with a K in front; a search for the shorter id also finds this one.
  static constexpr std::string_view KREGISTER_SCREEN = "KREGISTER_SCREEN";
  static constexpr std::string_view MY_KCOIN_SCREEN = "MY_KCOIN_SCREEN";
  static constexpr std::string_view COST_RECORD_SCREEN = "COST_RECORD_SCREEN";
  static constexpr std::string_view CHANGE_PASSWORD_SCREEN = "CHANGE_PASSWORD_SCREEN";
  static constexpr std::string_view MY_FRIEND_SCREEN = "MY_FRIEND_SCREEN";
  static constexpr std::string_view MY_CIRCLE_SCREEN = "MY_CIRCLE_SCREEN";
  static constexpr std::string_view MY_FLOW_SCREEN = "MY_FLOW_SCREEN";
  static constexpr std::string_view MY_CONCERN_SCREEN = "MY_CONCERN_SCREEN";
  // CONCERNPOST, like CONCERNGOODS below, is written as one word, so "MY_CONCERN_" is the start of
  // MY_CONCERN_SCREEN alone.
  static constexpr std::string_view MY_CONCERNPOST_SCREEN = "MY_CONCERNPOST_SCREEN";
  static constexpr std::string_view MY_CONCERNGOODS_SCREEN = "MY_CONCERNGOODS_SCREEN";
  static constexpr std::string_view BASIC_INFORMATION_SCREEN = "BASIC_INFORMATION_SCREEN";
  static constexpr std::string_view HISTORY_ORDER_SCREEN = "HISTORY_ORDER_SCREEN";
  static constexpr std::string_view MONTH_ORDER_SCREEN = "MONTH_ORDER_SCREEN";
  // Contains all of MONTH_ORDER_SCREEN from position 3, so the two need a full comparison.
  static constexpr std::string_view AGOMONTH_ORDER_SCREEN = "AGOMONTH_ORDER_SCREEN";

  // The account book's tabs.
  static constexpr std::string_view MY_ACCOUNTLIST_SCREEN = "MY_ACCOUNTLIST_SCREEN";
  // No underscore stands between ACCOUNT and ALL, which keeps "MY_ACCOUNT_" distinct from the
  // tabs' ids.
  static constexpr std::string_view MY_ACCOUNTALL_SCREEN = "MY_ACCOUNTALL_SCREEN";
  static constexpr std::string_view MY_COSTDETAILS_SCREEN = "MY_COSTDETAILS_SCREEN";

  // One row of the table: the constant's name and its value.
  struct Entry {
    // Equal to value except in the row for NEWS_VIDEO_SCREEN, so a lookup by screen id has to
    // compare value.
    std::string_view name;
    // A view owns no text. Rows must point at characters that outlast the table, as string
    // literals do.
    std::string_view value;
  };
  // Every id, in the order above.
  static std::span<const Entry> all();
};

}  // namespace app
