/*
 * Keeps one Runtime, made on first use, so references from current() see what install() swaps in.
 */
#include "platform/runtime/Runtime.h"

#include <utility>

namespace platform::runtime {
namespace {
Runtime& slot() {
  static Runtime r;
  return r;
}
}  // namespace

Runtime& Runtime::current() { return slot(); }

Runtime Runtime::install(Runtime r) { return std::exchange(slot(), std::move(r)); }

}  // namespace platform::runtime
