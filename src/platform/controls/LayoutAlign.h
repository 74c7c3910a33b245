#pragma once

namespace platform::controls {

// Where a layout puts items across its width, or stretches them (Justify).
enum class HorizontalAlign { Left, Center, Right, Justify };
// Where a layout puts items across its height, or stretches them (Justify).
enum class VerticalAlign { Top, Middle, Bottom, Justify };

}  // namespace platform::controls
