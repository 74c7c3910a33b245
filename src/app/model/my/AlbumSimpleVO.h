#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/utils/ValueObject.h"

namespace app {

// One photo album of the member.
class AlbumSimpleVO : public ValueObject {
 public:
  SORVANI_VO(AlbumSimpleVO,
             (Int, albumid),
             (Text, albumname),
             (Int, picnum),    // number of pictures
             (Text, pic),      // path or address of the cover picture
             (Text, depict),   // description
             (Int, friend_))   // "friend": privacy, the key of one option of the static tables

  static constexpr std::string_view kComputed[] = {"text"};
  std::int32_t id() const { return albumid; }
  // The label picker lists show.
  const std::optional<std::string>& text() const { return albumname; }
};

}  // namespace app
