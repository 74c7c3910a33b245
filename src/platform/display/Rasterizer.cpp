/*
 * Keeps one process-wide rasterizer pointer without owning it; a destroyed rasterizer clears the
 * pointer only if it is the installed one.
 */
#include "platform/display/Rasterizer.h"

namespace platform::display {
namespace {
Rasterizer*& installed() {
  static Rasterizer* r = nullptr;
  return r;
}
}  // namespace

Rasterizer::~Rasterizer() {
  if (installed() == this) installed() = nullptr;
}

Rasterizer* Rasterizer::instance() { return installed(); }

void Rasterizer::setInstance(Rasterizer* rasterizer) { installed() = rasterizer; }

}  // namespace platform::display
