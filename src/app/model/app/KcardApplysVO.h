#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One membership-card application of the member. Kept in the data store and its saved
// copy; nothing fills or shows it yet.
class KcardApplysVO : public ValueObject {
 public:
  SORVANI_VO(KcardApplysVO,
             (Int, card_id),
             (Int, apply_time),          // epoch seconds
             (Int, send_time),           // epoch seconds
             (Text, applytype, " "),     // a single blank until set
             (Text, applyreason, " "),
             (Text, card_status, " "),
             (Text, carowner),
             (Text, mobile),
             (Text, province),
             (Text, city),
             (Text, district),
             (Text, address),
             (Text, logistics_company, ""),
             (Text, logistics_num),
             (Text, remark))

  std::int32_t id() const { return card_id; }
};

}  // namespace app
