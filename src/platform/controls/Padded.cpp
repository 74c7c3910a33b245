/*
 * Stores the new padding before calling paddingChanged(), so an owner's override that reads
 * padding() already sees the new values.
 */
#include "platform/controls/Padded.h"

namespace platform::controls {

void Padded::setPadding(const Edges& edges) {
  if (padding_ == edges) return;
  padding_ = edges;
  paddingChanged();
}

void Padded::setEdge(double Edges::*edge, double v) {
  if (padding_.*edge == v) return;
  padding_.*edge = v;
  paddingChanged();
}

}  // namespace platform::controls
