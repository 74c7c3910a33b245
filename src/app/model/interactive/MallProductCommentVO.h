#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// One comment on a product. Its id is absent.
class MallProductCommentVO : public ValueObject {
 public:
  SORVANI_VO(MallProductCommentVO,
             (Text, user_name),
             (Text, userimg),       // path on the club server or full address
             (Int, add_time),       // epoch seconds
             (Int, comment_rank),   // number of stars
             (Text, content))

  platform::runtime::Value id() const { return nullptr; }
};

}  // namespace app
