#pragma once

#include "platform/controls/Edges.h"

namespace platform::controls {

// The padding of a control or a layout, with the per-edge accessors every
// padded class offers. A setter that changes something calls paddingChanged()
// once, where the owner invalidates what the padding affects (or tells its own
// owner); setting the value an edge already has does nothing.
class Padded {
 public:
  const Edges& padding() const { return padding_; }
  double paddingTop() const { return padding_.top; }
  double paddingRight() const { return padding_.right; }
  double paddingBottom() const { return padding_.bottom; }
  double paddingLeft() const { return padding_.left; }
  void setPaddingTop(double v) { setEdge(&Edges::top, v); }
  void setPaddingRight(double v) { setEdge(&Edges::right, v); }
  void setPaddingBottom(double v) { setEdge(&Edges::bottom, v); }
  void setPaddingLeft(double v) { setEdge(&Edges::left, v); }
  // The same value on all four edges.
  void setPadding(double all) { setPadding(Edges::all(all)); }
  void setPadding(const Edges& edges);

 protected:
  Padded() = default;
  Padded(const Padded&) = default;
  Padded& operator=(const Padded&) = default;
  ~Padded() = default;

  virtual void paddingChanged() = 0;

 private:
  void setEdge(double Edges::*edge, double v);

  Edges padding_;
};

}  // namespace platform::controls
