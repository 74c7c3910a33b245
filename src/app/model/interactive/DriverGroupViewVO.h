#pragma once

#include <cstdint>
#include <memory>

#include "app/model/RoleVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// The card of one driver group (no id); its owner comes as one member record.
class DriverGroupViewVO : public ValueObject {
 public:
  SORVANI_VO(DriverGroupViewVO,
             (Text, name),
             (Text, description),   // the card renders its markup
             (Text, icon),
             (Int, dateline),       // creation time, epoch seconds
             (Int, membernum),
             (Int, commoncredits),
             (Int, posts),
             (Int, ranking),
             (Object<RoleVO>, moderators),  // the group owner
             (Int, isapply))        // 0 until the member has joined

  // The card of a view, join or leave reply, marked with the group it was asked for: a
  // reply for another group than the one on show must not fill the card.
  static std::shared_ptr<DriverGroupViewVO> forGroup(const ::platform::runtime::Value& object, std::int32_t group) {
    auto card = getInstanceByObject(object);
    if (card) card->groupFid = group;
    return card;
  }

  // The group the card was asked for; not a server field, so not saved either (a restored
  // card belongs to no opening).
  std::int32_t groupFid = 0;
};

}  // namespace app
