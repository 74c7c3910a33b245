/*
 * Stores one optional size per item and answers position questions from running sums that are
 * built lazily. Changes to the measured sizes only mark the sums stale; sumBefore() and indexAt()
 * rebuild them when needed, for one axis at a time, so alternating between axes costs a full
 * rebuild each time.
 */
#include "platform/controls/VirtualItemSizes.h"

#include <algorithm>

namespace platform::controls {

void VirtualItemSizes::reset(int count) {
  measured_.assign(std::max(0, count), std::nullopt);
  sumsValid_ = false;
}

void VirtualItemSizes::insertAt(int index) {
  index = std::clamp(index, 0, count());
  measured_.insert(measured_.begin() + index, std::nullopt);
  sumsValid_ = false;
}

void VirtualItemSizes::eraseAt(int index) {
  if (index < 0 || index >= count()) return;
  measured_.erase(measured_.begin() + index);
  sumsValid_ = false;
}

void VirtualItemSizes::forget(int index) {
  if (index < 0 || index >= count() || !measured_[index]) return;
  measured_[index].reset();
  sumsValid_ = false;
}

bool VirtualItemSizes::setMeasured(int index, Size s) {
  if (index < 0) return false;
  if (index >= count()) measured_.resize(index + 1);
  if (measured_[index] == s) return false;
  measured_[index] = s;
  sumsValid_ = false;
  return true;
}

std::optional<VirtualItemSizes::Size> VirtualItemSizes::measured(int index) const {
  if (index < 0 || index >= count()) return std::nullopt;
  return measured_[index];
}

VirtualItemSizes::Size VirtualItemSizes::sizeOf(int index) const {
  if (auto m = measured(index)) return *m;
  return typical();
}

void VirtualItemSizes::rebuildSums(bool horizontal) const {
  // setTypical() does not touch sumsValid_, so the typical size used for the sums is compared here
  // as well.
  if (sumsValid_ && sumsHorizontal_ == horizontal && sumsTypical_ == typical()) return;
  sums_.assign(measured_.size() + 1, 0.0);
  for (std::size_t i = 0; i < measured_.size(); ++i) {
    const Size s = measured_[i].value_or(typical());
    sums_[i + 1] = sums_[i] + (horizontal ? s.width : s.height);
  }
  sumsValid_ = true;
  sumsHorizontal_ = horizontal;
  sumsTypical_ = typical();
}

double VirtualItemSizes::sumBefore(int index, bool horizontal) const {
  rebuildSums(horizontal);
  if (index <= 0) return 0;
  if (index <= count()) return sums_[index];
  // Past the known items every item is typical.
  const Size t = typical();
  return sums_.back() + (index - count()) * (horizontal ? t.width : t.height);
}

int VirtualItemSizes::indexAt(double offset, double gap, bool horizontal) const {
  if (count() == 0) return -1;
  rebuildSums(horizontal);
  // The last item whose start is at or before the offset.
  int lo = 0, hi = count() - 1;
  while (lo < hi) {
    // Rounded up, or lo = mid would never advance when hi is lo + 1. Heights 10, 20, 30 with gap 5
    // start at 0, 15, 40: for offset 16, mid 1 passes (15), mid 2 fails (40), giving item 1. An
    // offset inside a gap belongs to the item before it.
    const int mid = (lo + hi + 1) / 2;
    if (sums_[mid] + mid * gap <= offset)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

}  // namespace platform::controls
