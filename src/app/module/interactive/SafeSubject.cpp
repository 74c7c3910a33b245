/*
 * Parses a subject's HTML once, lets MyLabel::cutToFit search on its plain text, and turns each
 * candidate back into HTML before the label measures it.
 */
#include "app/module/interactive/SafeSubject.h"

#include "app/expand/MyLabel.h"
#include "platform/base/Utf16.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/display/HtmlText.h"

namespace app {

namespace display = platform::display;
using platform::base::Utf16;

void showSafeSubject(platform::controls::Label& label, const std::string& subject, double width, double maxHeight) {
  const display::TextFormat& base = label.textFormat();
  const display::StyledText styled = display::HtmlText::parse(subject, base);
  const std::string plain = Utf16::fromUtf16(styled.text());
  // cutToFit tries heads of the plain text, with or without "..."; each is cut
  // from the styled text so that its formats stay.
  auto htmlOf = [&](const std::string& candidate) {
    // A candidate that begins the plain text is a plain head; any other is taken to end in the
    // ellipsis. For "Hello world", "Hello..." differs at the sixth character, so the head is
    // "Hello".
    if (plain.compare(0, candidate.size(), candidate) == 0)
      return display::HtmlText::toHtml(styled.slice(0, int(Utf16::length(candidate))));
    const std::string_view dots = MyLabel::kEllipsis;
    const std::string head = candidate.substr(0, candidate.size() - dots.size());
    // slice counts UTF-16 units while the head is UTF-8: "é" is two bytes but one unit.
    display::StyledText shortened = styled.slice(0, int(Utf16::length(head)));
    const display::TextFormat* last = shortened.empty() ? nullptr : shortened.formatAt(shortened.length() - 1);
    shortened.append(u"...", last ? *last : base);
    return display::HtmlText::toHtml(shortened);
  };
  const std::string shown = MyLabel::cutToFit(plain, [&](const std::string& candidate) {
    label.setText(htmlOf(candidate));
    return label.textRenderer()->measure(width).height <= maxHeight;
  });
  // Set once more, since the candidate measured last need not be the chosen one.
  label.setText(htmlOf(shown));
}

}  // namespace app
