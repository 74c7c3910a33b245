/*
 * Holds one exchange's record and derives its network time and reply size, the size being cached
 * until the text changes.
 */
#include "app/net/MonitorNetVO.h"

#include <utility>

#include "app/utils/MyString.h"
#include "platform/base/Value.h"

namespace app {

void MonitorNetVO::setResponeString(std::string text) {
  if (text == responeString_) return;
  responeString_ = std::move(text);
  byteLengthStale_ = true;
}

std::int32_t MonitorNetVO::nRuningTime() const {
  return platform::runtime::Value(responeDate - requestDate).toInt32();
}

double MonitorNetVO::responeStringByteLegth() const {
  // A length of 0 also counts as not computed, which covers a record whose text was never set.
  if (byteLength_ == 0 || byteLengthStale_) {
    byteLength_ = MyString::getByteLegth(responeString_, true, "B", "cn-gb");
    byteLengthStale_ = false;
  }
  return byteLength_;
}

}  // namespace app
