#pragma once

#include <optional>
#include <vector>

namespace platform::controls {

// What a virtual layout knows of the sizes of items that have no row: the
// typical size (the first item's, or one set by the app), and, for layouts
// whose items differ in size, the sizes measured so far by index. Running sums
// along one axis are kept so that finding the item at a scroll position costs
// a binary search, and they are rebuilt only after a size changed.
class VirtualItemSizes {
 public:
  struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
  };

  bool hasTypical() const { return typical_.has_value(); }
  Size typical() const { return typical_.value_or(Size{}); }
  void setTypical(Size s) { typical_ = s; }
  void clearTypical() { typical_.reset(); }

  // Drops every measured size and keeps room for `count` items.
  void reset(int count);
  int count() const { return int(measured_.size()); }
  // An item came in or went out at an index: the sizes after it move with it.
  void insertAt(int index);
  void eraseAt(int index);
  // Forgets the measured size of one item.
  void forget(int index);
  // Returns whether the size differs from what was known.
  bool setMeasured(int index, Size s);
  std::optional<Size> measured(int index) const;
  // The measured size, else the typical one.
  Size sizeOf(int index) const;

  // Sum of the sizes (heights, or widths when `horizontal`) of the items before
  // `index`, each counted at sizeOf().
  double sumBefore(int index, bool horizontal) const;
  // The item whose span holds `offset`, where item i starts at
  // sumBefore(i) + i * gap; clamped to 0..count-1 (-1 without items).
  int indexAt(double offset, double gap, bool horizontal) const;

 private:
  void rebuildSums(bool horizontal) const;

  std::optional<Size> typical_;
  std::vector<std::optional<Size>> measured_;
  mutable std::vector<double> sums_;  // sums_[i] = sumBefore(i); count+1 entries
  mutable bool sumsValid_ = false;
  mutable bool sumsHorizontal_ = false;
  mutable Size sumsTypical_;
};

}  // namespace platform::controls
