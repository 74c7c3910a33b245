/*
 * Supplies text formats by name from a fixed table. The first request for a name copies its row
 * into a shared TextFormat, adds the app's font and caches it; later requests return that same
 * object. appFormat() stands apart from the table and builds a fresh format from its arguments on
 * each call.
 */
#include "app/themes/FontManager.h"

#include <optional>

#include "app/utils/Singleton.h"

namespace app {
namespace {

namespace display = platform::display;
using display::TextAlign;

// One row of the table; an empty optional leaves the field to the renderer.
struct Row {
  // Has to match the requested name exactly, including case.
  std::string_view name;
  double size;
  display::Color color;
  // Unset is not the same as false: GRAY_TEXTFORMAT2 leaves the weight open, while
  // GRAY_TEXTFORMAT3 states that it is not bold.
  std::optional<bool> bold;
  std::optional<TextAlign> align;
  // The last four fields default to unset, so most rows can stop after the alignment.
  std::optional<double> leftMargin = {};
  std::optional<double> rightMargin = {};
  std::optional<double> indent = {};
  std::optional<double> leading = {};
};

constexpr auto kLeft = TextAlign::Left;
constexpr auto kCenter = TextAlign::Center;
constexpr auto kRight = TextAlign::Right;
// Makes an open field visible in a row; the optional it initializes stays empty.
constexpr std::nullopt_t kUnset = std::nullopt;

// Values are positional, so reordering the fields of Row would change their meaning here. In
// BLACK_Text_TEXTFORMAT the closing 10, 10, 80, 10 are left margin, right margin, indent and
// leading.
const Row kRows[] = {
    {FontManager::SECOND_TITLE_BLUE_TEXTFORMAT, 32, 0x0066AF, true, kUnset},
    {FontManager::GRAY_TEXTFORMAT, 26, 0x666666, true, kUnset},
    {FontManager::GRAY_TEXTFORMAT1, 30, 0x949494, true, kUnset},
    {FontManager::GRAY_TEXTFORMAT2, 24, 0x949494, kUnset, kUnset},
    {FontManager::GRAY_TEXTFORMAT3, 28, 0x666666, false, kLeft},
    {FontManager::GRAY_TEXTFORMAT5, 28, 0x666666, false, kLeft},
    {FontManager::GRAY_TEXTFORMAT6, 24, 0x949494, true, kCenter},
    {FontManager::BLACK_TEXTFORMAT, 28, 0x222222, true, kUnset},
    {FontManager::BLACK_TEXTFORMAT1, 30, 0x222222, true, kUnset},
    {FontManager::BLACK_RIGHT_TEXTFORMAT, 26, 0x222222, true, kRight},
    {FontManager::BLACK_LIST_TITLE_TEXTFORMAT, 32, 0x222222, true, kLeft},
    {FontManager::BLACK_CENTER_TITLE_TEXTFORMAT, 32, 0x222222, true, kCenter},
    {FontManager::BLACK_Text_TEXTFORMAT, 36, 0x222222, true, kLeft, 10, 10, 80, 10},
    {FontManager::BLACK1_Text_TEXTFORMAT, 24, 0x555555, true, kLeft, 10, 10, 40, 10},
    {FontManager::BLU_LIST_TITLE_TEXTFORMAT, 24, 0x0066AF, true, kRight},
    {FontManager::BLU_BIG_TITLE_TEXTFORMAT, 32, 0x0066AF, true, kUnset},
    {FontManager::WHITE_LIST_TITLE_TEXTFORMAT, 30, 0xFFFFFF, true, kCenter},
    {FontManager::WHITE_LIST_TITLE_TEXTFORMAT1, 18, 0xFFFFFF, kUnset, kLeft},
    {FontManager::RED_LIST_TITLE_TEXTFORMAT, 32, 0xCA0606, true, kRight},
    {FontManager::RED_LEFT_LIST_TITLE_TEXTFORMAT, 30, 0xCA0606, true, kLeft},
    {FontManager::RED1_LIST_TITLE_TEXTFORMAT, 26, 0xFF0000, kUnset, kUnset},
    {FontManager::ALERT_CONTENT_TEXTFORMAT, 28, 0x562D03, kUnset, kCenter},
};

// Scans from the top, so the first of two rows with one name would win. The cost arises once per
// known name, because the result is cached afterwards.
const Row* findRow(std::string_view name) {
  for (const Row& row : kRows)
    if (row.name == name) return &row;
  return nullptr;
}

}  // namespace

// Sets neither margins, indent nor leading; these keep the defaults of TextFormat. The result is
// not cached.
platform::display::TextFormat FontManager::appFormat(double size, platform::display::Color color, bool bold,
                                                     platform::display::TextAlign align) {
  platform::display::TextFormat format;
  format.font = msyhFont;
  format.size = size;
  format.color = color;
  format.bold = bold;
  format.align = align;
  return format;
}

FontManager& FontManager::getInstance() { return Singleton<FontManager>::get(Token{}); }

FontManager::FontManager(Token) { Singleton<FontManager>::claim(this); }
FontManager::~FontManager() { Singleton<FontManager>::release(this); }

FontManager::Format FontManager::getTextFormatByName(std::string_view name) {
  const std::string font = msyhFont;
  if (auto it = formats_.find(name); it != formats_.end()) return it->second;
  const Row* row = findRow(name);
  // An unknown name gives null and is not remembered, so callers have to check the result before
  // using it.
  if (!row) return nullptr;
  auto format = std::make_shared<display::TextFormat>();
  format->font = font;
  format->size = row->size;
  format->color = row->color;
  format->bold = row->bold;
  format->align = row->align;
  // Copied as optionals, so a field left unset in the row is still unset in the format.
  format->leftMargin = row->leftMargin;
  format->rightMargin = row->rightMargin;
  format->indent = row->indent;
  format->leading = row->leading;
  // The key is stored as an owned string because `name` may view text that does not outlive the
  // call.
  return formats_.emplace(std::string(name), std::move(format)).first->second;
}

}  // namespace app
