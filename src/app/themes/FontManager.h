#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/TextFormat.h"

namespace app {

// The application font's family name and the fixed table of named text formats.
// A format is made on the first request of its name, with the font named at that
// moment, and the same record is handed to every caller for the rest of the run.
class FontManager {
  struct Token {};

 public:
  using Format = std::shared_ptr<const platform::display::TextFormat>;

  static constexpr std::string_view SECOND_TITLE_BLUE_TEXTFORMAT = "SECOND_TITLE_BLUE_TEXTFORMAT";
  static constexpr std::string_view GRAY_TEXTFORMAT = "GRAY_TEXTFORMAT";
  static constexpr std::string_view GRAY_TEXTFORMAT1 = "GRAY_TEXTFORMAT1";
  static constexpr std::string_view GRAY_TEXTFORMAT2 = "GRAY_TEXTFORMAT2";
  static constexpr std::string_view GRAY_TEXTFORMAT3 = "GRAY_TEXTFORMAT3";
  static constexpr std::string_view GRAY_TEXTFORMAT5 = "GRAY_TEXTFORMAT5";
  static constexpr std::string_view GRAY_TEXTFORMAT6 = "GRAY_TEXTFORMAT6";
  static constexpr std::string_view BLACK_TEXTFORMAT = "BLACK_TEXTFORMAT";
  static constexpr std::string_view BLACK_TEXTFORMAT1 = "BLACK_TEXTFORMAT1";
  static constexpr std::string_view BLACK_RIGHT_TEXTFORMAT = "BLACK_RIGHT_TEXTFORMAT";
  static constexpr std::string_view BLACK_LIST_TITLE_TEXTFORMAT = "BLACK_LIST_TITLE_TEXTFORMAT";
  static constexpr std::string_view BLACK_CENTER_TITLE_TEXTFORMAT = "BLACK_CENTER_TITLE_TEXTFORMAT";
  static constexpr std::string_view BLACK_Text_TEXTFORMAT = "BLACK_Text_TEXTFORMAT";
  static constexpr std::string_view BLACK1_Text_TEXTFORMAT = "BLACK1_Text_TEXTFORMAT";
  static constexpr std::string_view BLU_LIST_TITLE_TEXTFORMAT = "BLU_LIST_TITLE_TEXTFORMAT";
  static constexpr std::string_view BLU_BIG_TITLE_TEXTFORMAT = "BLU_BIG_TITLE_TEXTFORMAT";
  static constexpr std::string_view WHITE_LIST_TITLE_TEXTFORMAT = "WHITE_LIST_TITLE_TEXTFORMAT";
  static constexpr std::string_view WHITE_LIST_TITLE_TEXTFORMAT1 = "WHITE_LIST_TITLE_TEXTFORMAT1";
  static constexpr std::string_view RED_LIST_TITLE_TEXTFORMAT = "RED_LIST_TITLE_TEXTFORMAT";
  static constexpr std::string_view RED_LEFT_LIST_TITLE_TEXTFORMAT = "RED_LEFT_LIST_TITLE_TEXTFORMAT";
  static constexpr std::string_view RED1_LIST_TITLE_TEXTFORMAT = "RED1_LIST_TITLE_TEXTFORMAT";
  static constexpr std::string_view ALERT_CONTENT_TEXTFORMAT = "ALERT_CONTENT_TEXTFORMAT";

  // The family used until the root's mediator names the registered app font:
  // the theme's own default.
  static constexpr std::string_view kDefaultFont = "Arial";

  // The family name of the application font; set once at start by the root's mediator.
  static inline std::string msyhFont{kDefaultFont};

  // A one-off format in the application font, for texts outside the named table.
  static platform::display::TextFormat appFormat(double size, platform::display::Color color, bool bold = false,
                                                 platform::display::TextAlign align = platform::display::TextAlign::Left);

  static FontManager& getInstance();

  explicit FontManager(Token);
  ~FontManager();
  FontManager(const FontManager&) = delete;
  FontManager& operator=(const FontManager&) = delete;

  // The shared format of this name (letter case counts), or null for a name
  // outside the table.
  Format getTextFormatByName(std::string_view name);

 private:
  std::map<std::string, Format, std::less<>> formats_;
};

}  // namespace app
