/*
 * Records the whole address, then answers by looking up only its scheme.
 */
#include "platform/testing/FakeAppQuery.h"

#include "platform/runtime/WebAddress.h"

namespace platform::testing {

bool FakeAppQuery::canOpen(const std::string& url) {
  asked_.push_back(url);
  return installed_.contains(runtime::schemeOf(url));
}

}  // namespace platform::testing
