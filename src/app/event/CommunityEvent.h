/*
 * Supplies the type values that community commands are mapped and sent under, together with the
 * event class that carries them. A sender picks a constant and may attach a data object; the
 * constructor passes both to GameEvent, which fixes the event as neither bubbling nor cancelable.
 * The class holds no state of its own, so a new command needs only a new constant with a value not
 * yet used here.
 */
#pragma once

#include <string_view>

#include "app/event/GameEvent.h"

namespace app {

// The command events of the forum, driver groups, driver activities, the points mall and the cart.
// The exact class is half of the key a command is mapped under, so a type value
// shared with another event class still runs only this class's commands.
class CommunityEvent : public GameEvent {
 public:
  // Apart from MALL_LIST_COLLECT_EVENT, each constant here has a value equal to its name, so match
  // on the constant rather than on retyped text.
  static constexpr std::string_view COMMUNITY_FORUM_EVENT = "COMMUNITY_FORUM_EVENT";
  static constexpr std::string_view COMMUNITY_HOT_THREAD_EVENT = "COMMUNITY_HOT_THREAD_EVENT";
  static constexpr std::string_view COMMUNITY_HOT_GROUP_EVENT = "COMMUNITY_HOT_GROUP_EVENT";
  static constexpr std::string_view MY_CIRCLE_EVENT = "MY_CIRCLE_EVENT";
  static constexpr std::string_view COMMUNITY_HOT_CATE_EVENT = "COMMUNITY_HOT_CATE_EVENT";
  static constexpr std::string_view MY_POST_EVENT = "MY_POST_EVENT";
  static constexpr std::string_view MY_FAVPOST_EVENT = "MY_FAVPOST_EVENT";
  static constexpr std::string_view COMMUNITY_VIEW_THREAD_EVENT = "COMMUNITY_VIEW_THREAD_EVENT";
  static constexpr std::string_view SEARCH_POST_EVENT = "SEARCH_POST_EVENT";
  static constexpr std::string_view COMMUNITY_VIEW_GROUP_EVENT = "COMMUNITY_VIEW_GROUP_EVENT";
  static constexpr std::string_view COMMUNITY_JOIN_GROUP_EVENT = "COMMUNITY_JOIN_GROUP_EVENT";
  static constexpr std::string_view COMMUNITY_OUT_GROUP_EVENT = "COMMUNITY_OUT_GROUP_EVENT";
  static constexpr std::string_view COMMUNITY_LIST_GROUP_EVENT = "COMMUNITY_LIST_GROUP_EVENT";
  static constexpr std::string_view COMMUNITY_LIST_THREAD_EVENT = "COMMUNITY_LIST_THREAD_EVENT";
  static constexpr std::string_view REPLY_THREAD_EVENT = "REPLY_THREAD_EVENT";
  static constexpr std::string_view NEW_THREAD_EVENT = "NEW_THREAD_EVENT";
  static constexpr std::string_view HOTCATE_LIST_THREAD_EVENT = "HOTCATE_LIST_THREAD_EVENT";
  static constexpr std::string_view GROUP_LIST_DISCUSS_EVENT = "GROUP_LIST_DISCUSS_EVENT";
  static constexpr std::string_view DRIVER_ACTIVITY_INDEX_EVENT = "DRIVER_ACTIVITY_INDEX_EVENT";
  static constexpr std::string_view ADD_ACTIVITY_EVENT = "ADD_ACTIVITY_EVENT";
  static constexpr std::string_view DRIVER_ACTIVITY_CATE_EVENT = "DRIVER_ACTIVITY_CATE_EVENT";
  static constexpr std::string_view MALL_HOT_EVENT = "MALL_HOT_EVENT";
  static constexpr std::string_view MALL_CATE_EVENT = "MALL_CATE_EVENT";
  static constexpr std::string_view MALL_LISTS_EVENT = "MALL_LISTS_EVENT";
  static constexpr std::string_view MALL_DETAIL_EVENT = "MALL_DETAIL_EVENT";
  static constexpr std::string_view MALL_COMMENT_EVENT = "MALL_COMMENT_EVENT";
  static constexpr std::string_view MALL_LIST_CART_EVENT = "MALL_LIST_CART_EVENT";
  static constexpr std::string_view MALL_ADD_TO_CART_EVENT = "MALL_ADD_TO_CART_EVENT";
  static constexpr std::string_view MALL_UPDATE_CART_EVENT = "MALL_UPDATE_CART_EVENT";
  static constexpr std::string_view MALL_DELETE_CART_EVENT = "MALL_DELETE_CART_EVENT";
  // Distinct from MALL_COLLECT_EVENT below: the two values differ, so a command mapped under one
  // does not run for the other.
  static constexpr std::string_view MALL_COLLECT_CART_EVENT = "MALL_COLLECT_CART_EVENT";
  // Spelled with one L: the favourite-goods list is asked for under this value.
  static constexpr std::string_view MALL_LIST_COLLECT_EVENT = "MAL_LIST_COLLECT_EVENT";
  static constexpr std::string_view MALL_COLLECT_EVENT = "MALL_COLLECT_EVENT";
  static constexpr std::string_view MALL_DECOLLECT_EVENT = "MALL_DECOLLECT_EVENT";
  static constexpr std::string_view DELETE_POST_EVENT = "DELETE_POST_EVENT";

  // The view is copied into a string during construction, so the caller's text need not outlive
  // the call. Being explicit, it stops a bare string from turning into an event unnoticed.
  explicit CommunityEvent(std::string_view type = {}, Value data = nullptr);

  // Replaces the "GameEvent" name of the base; a further subclass would report this name unless it
  // overrides the method too.
  std::string className() const override { return "CommunityEvent"; }
};

}  // namespace app
