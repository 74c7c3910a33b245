#pragma once

namespace platform::display {

// The axis along which a three-slice picture stretches or a strip repeats.
enum class Direction { Horizontal, Vertical };

}  // namespace platform::display
