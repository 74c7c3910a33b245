#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One of the cost book's thirteen categories: its code (the tile's `type`, the entry
// frame's screen data and the form's id in the frame), the texts of its tile and of
// the frame's picker, the tile's colour and icon, and the overview total it shows.
struct CostCategory {
  std::string_view code;
  std::string_view tileTitle;
  std::string_view pickerText;
  std::uint32_t colour;
  std::string_view icon;   // a texture of "mainIcon"
  std::string_view total;  // the FeeSimpleVO field of its tile

  // The thirteen, in the order of the tiles and of the picker.
  static const std::vector<CostCategory>& all();
  // The category of a code, or null.
  static const CostCategory* of(std::string_view code);
};

}  // namespace app
