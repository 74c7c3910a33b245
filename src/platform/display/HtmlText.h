#pragma once

#include <string>
#include <string_view>

#include "platform/base/TextFormat.h"
#include "platform/display/StyledText.h"

namespace platform::display {

// The one way HTML reaches the screen. Content from the server and from members
// passes through here, so only a safe subset is honoured: b, i, u, br, p (align),
// font (color "#rrggbb", size, face, letterspacing) and textformat (leftmargin,
// rightmargin, indent, leading), plus the entities &lt; &gt; &amp; &quot; &apos;
// &nbsp; &#NNN; &#xHH;. Links keep their text only; images, scripts, styles and
// every other tag are dropped (never printed); nothing is ever loaded. Broken
// markup is tolerated and its text kept.
class HtmlText {
 public:
  // Deeper nesting than this stops adding formats (a guard against hostile input).
  static constexpr int kMaxDepth = 64;
  static constexpr double kMinSize = 1;
  static constexpr double kMaxSize = 256;

  // The styled text of `html`, on top of `base` (unset fields of `base` take
  // the defaults). "<p>" starts a new paragraph ("\n") after earlier content.
  static StyledText parse(std::string_view html, const TextFormat& base);
  // The text as it stands, markup included, in one format ("\r\n" and "\r" become "\n").
  static StyledText plain(std::string_view text, const TextFormat& base);
  // HTML of the subset that parses back to the same styled text: one <p> per
  // paragraph, each run in a <font> with all its character fields.
  static std::string toHtml(const StyledText& text);
  // Escapes & < > and " so the text shows as it is.
  static std::string escape(std::string_view text);
};

}  // namespace platform::display
