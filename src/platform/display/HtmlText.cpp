/*
 * Turns a small HTML subset into styled text and writes styled text back as HTML. Parser::run()
 * splits the input at markup; plain stretches go through decodeText() into the output, and tags go
 * through readTag() to openTag() or closeTag(), which maintain a stack of formats whose top
 * applies to new text. Paragraph ends are held back as a pending break until more content follows.
 * In the other direction toHtml() walks the text paragraph by paragraph and writes the tags and
 * attributes that the parser reads, so a change to one side usually needs the matching change in
 * the other.
 */
#include "platform/display/HtmlText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/base/Utf16.h"

namespace platform::display {
namespace {

using runtime::Utf16;

constexpr char16_t kReplacement = 0xFFFD;
constexpr std::size_t kMaxFaceLength = 100;
constexpr double kMaxSpacing = 1000;
constexpr double kMaxMargin = 1000;
// Counts the characters searched after the '&', the ';' included, so an entity body has at most
// 31.
constexpr std::size_t kMaxEntityLength = 32;

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
  std::string r(s);
  for (auto& c : r) c = lower(c);
  return r;
}

// The prefix must already be lower case, as only s is folded. The caller must keep at <= s.size(),
// because the unsigned subtraction would wrap otherwise.
bool startsWithNoCase(std::string_view s, std::size_t at, std::string_view prefix) {
  if (s.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (lower(s[at + i]) != prefix[i]) return false;
  return true;
}

std::size_t findNoCase(std::string_view s, std::size_t from, std::string_view needle) {
  for (std::size_t i = from; i + needle.size() <= s.size(); ++i)
    if (startsWithNoCase(s, i, needle)) return i;
  return std::string_view::npos;
}

// Code points above 0xFFFF become a surrogate pair. For 0x1F600 the offset is 0xF600: its upper
// bits give 0xD800 + 0x3D = 0xD83D and its low ten bits 0xDC00 + 0x200 = 0xDE00. Zero, lone
// surrogates and values past 0x10FFFF become the replacement character.
void appendCodePoint(std::u16string& out, char32_t cp) {
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    out += kReplacement;
  } else if (cp >= 0x10000) {
    out += char16_t(0xD800 + ((cp - 0x10000) >> 10));
    out += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
  } else {
    out += char16_t(cp);
  }
}

// Reads the entity at s[at] ('&'); on success appends it and returns its length.
std::size_t readEntity(std::string_view s, std::size_t at, std::u16string& out) {
  // Entities are short; looking no further keeps "&&&&..." linear.
  const std::size_t found = s.substr(at + 1, kMaxEntityLength).find(';');
  // A result of 0 means that nothing was appended; decodeText() then prints the '&' itself and
  // goes on with the next character.
  if (found == std::string_view::npos) return 0;
  const std::size_t semi = at + 1 + found;
  const std::string_view body = s.substr(at + 1, semi - at - 1);
  if (body.size() >= 2 && body[0] == '#') {
    const bool hex = body[1] == 'x' || body[1] == 'X';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty()) return 0;
    std::uint32_t value = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    // "&#12x;" stops at the 'x' without a range error and so is no entity. For "&#99999999999;"
    // from_chars consumes the digits but leaves value at 0, which also ends up as the replacement
    // character.
    if (r.ptr != digits.data() + digits.size()) {
      if (r.ec != std::errc::result_out_of_range) return 0;
      value = 0;  // out of range: shown as the replacement character
    }
    appendCodePoint(out, value);
    return semi - at + 1;
  }
  static constexpr std::pair<std::string_view, char16_t> kNamed[] = {
      {"lt", u'<'}, {"gt", u'>'}, {"amp", u'&'}, {"quot", u'"'}, {"apos", u'\''}, {"nbsp", u'\u00A0'}};
  for (const auto& [name, ch] : kNamed) {
    if (lowered(body) == name) {
      out += ch;
      return semi - at + 1;
    }
  }
  return 0;
}

// Text between tags: entities decoded, line ends made "\n", control characters
// other than tab and line feed dropped.
std::u16string decodeText(std::string_view s) {
  std::u16string out;
  // Ordinary characters are not copied one at a time: plainStart marks where the current stretch
  // began, and flush() converts it in one piece when a special character or the end comes. Each
  // branch that consumes a special character must move plainStart past it, or it would be output
  // again.
  std::size_t plainStart = 0;
  auto flush = [&](std::size_t end) {
    if (end > plainStart) out += Utf16::toUtf16(s.substr(plainStart, end - plainStart));
  };
  for (std::size_t i = 0; i < s.size();) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and the control
    // character test below would drop them.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '&') {
      flush(i);
      const std::size_t n = readEntity(s, i, out);
      if (n == 0) {
        out += u'&';
        i += 1;
      } else {
        i += n;
      }
      plainStart = i;
    } else if (c == '\r') {
      flush(i);
      out += u'\n';
      i += (i + 1 < s.size() && s[i + 1] == '\n') ? 2 : 1;
      plainStart = i;
    } else if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) {
      flush(i);
      plainStart = ++i;
    } else {
      ++i;
    }
  }
  flush(s.size());
  return out;
}

struct Tag {
  std::string name;  // lower case
  bool closing = false;
  bool selfClosing = false;
  std::vector<std::pair<std::string, std::string>> attributes;  // names lower case, values decoded

  // When an attribute is given twice, the first one counts.
  const std::string* attribute(std::string_view n) const {
    for (const auto& [k, v] : attributes)
      if (k == n) return &v;
    return nullptr;
  }
};

// Parses the tag whose '<' is at s[at]; returns the index past its '>', or npos
// when the markup never ends.
std::size_t readTag(std::string_view s, std::size_t at, Tag& tag) {
  std::size_t i = at + 1;
  if (i < s.size() && s[i] == '/') {
    tag.closing = true;
    ++i;
  }
  const std::size_t nameStart = i;
  while (i < s.size() && (isAlpha(s[i]) || (s[i] >= '0' && s[i] <= '9'))) ++i;
  tag.name = lowered(s.substr(nameStart, i - nameStart));
  while (i < s.size()) {
    while (i < s.size() && isSpace(s[i])) ++i;
    if (i >= s.size()) break;
    if (s[i] == '>') return i + 1;
    // A slash between attributes marks the tag as self-closing wherever it stands, not just before
    // the '>'.
    if (s[i] == '/') {
      tag.selfClosing = true;
      ++i;
      continue;
    }
    const std::size_t keyStart = i;
    while (i < s.size() && !isSpace(s[i]) && s[i] != '=' && s[i] != '>' && s[i] != '/') ++i;
    std::string key = lowered(s.substr(keyStart, i - keyStart));
    // Only a '=' with no name before it gets here with an empty key. It has to be stepped over,
    // since the loop would otherwise stay at the same index forever.
    if (key.empty()) {  // a stray character such as a quote
      ++i;
      continue;
    }
    while (i < s.size() && isSpace(s[i])) ++i;
    std::string value;
    if (i < s.size() && s[i] == '=') {
      ++i;
      while (i < s.size() && isSpace(s[i])) ++i;
      if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
        const char q = s[i];
        // The search is for the same quote character, so a '>' or the other kind of quote may
        // stand inside the value. An unclosed quote makes the whole tag endless.
        const std::size_t end = s.find(q, i + 1);
        if (end == std::string_view::npos) return std::string_view::npos;
        value = Utf16::fromUtf16(decodeText(s.substr(i + 1, end - i - 1)));
        i = end + 1;
      } else {
        const std::size_t vs = i;
        while (i < s.size() && !isSpace(s[i]) && s[i] != '>') ++i;
        value = Utf16::fromUtf16(decodeText(s.substr(vs, i - vs)));
      }
    }
    tag.attributes.emplace_back(std::move(key), std::move(value));
  }
  return std::string_view::npos;
}

std::optional<double> readNumber(std::string_view v) {
  while (!v.empty() && isSpace(v.front())) v.remove_prefix(1);
  while (!v.empty() && isSpace(v.back())) v.remove_suffix(1);
  // from_chars accepts a leading '-' but not a '+', so the plus sign is removed first.
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  double d = 0;
  const auto r = std::from_chars(v.data(), v.data() + v.size(), d);
  // The whole string must be a number: "12px" is refused, and so are "inf" and "nan", which
  // from_chars itself would accept.
  if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

// Takes exactly '#' and six hex digits: "#FF8000" gives 0xFF8000, while "#F80" gives nothing and
// the caller keeps the inherited colour.
std::optional<Color> readColor(std::string_view v) {
  if (v.size() != 7 || v[0] != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  const auto r = std::from_chars(v.data() + 1, v.data() + 7, rgb, 16);
  if (r.ec != std::errc() || r.ptr != v.data() + 7) return std::nullopt;
  return Color(rgb);
}

std::optional<TextAlign> readAlign(std::string_view v) {
  const std::string a = lowered(v);
  if (a == "left") return TextAlign::Left;
  if (a == "center") return TextAlign::Center;
  if (a == "right") return TextAlign::Right;
  if (a == "justify") return TextAlign::Justify;
  return std::nullopt;
}

// A missing or unreadable attribute leaves the inherited value in the field; a readable one is
// limited, so leftmargin="5000" becomes 1000.
void readClamped(const Tag& tag, std::string_view name, double lo, double hi, std::optional<double>& field) {
  if (const auto* v = tag.attribute(name))
    if (auto n = readNumber(*v)) field = std::clamp(*n, lo, hi);
}

// Good for one run() only, since the result is moved out of out_. Each entry of open_ holds the
// complete format in force inside that tag, so popping an entry is enough to restore the
// surrounding format.
class Parser {
 public:
  // lastFormat_ is copied from base_, which works because base_ is declared before it.
  explicit Parser(const TextFormat& base) : base_(base.over(TextFormat::defaults())), lastFormat_(base_) {}

  StyledText run(std::string_view s) {
    std::size_t textStart = 0;
    std::size_t i = 0;
    while (i < s.size()) {
      // A '<' that cannot begin a tag is ordinary text, so "a < b" comes through unchanged.
      if (s[i] != '<' || !startsMarkup(s, i)) {
        ++i;
        continue;
      }
      addText(s.substr(textStart, i - textStart));
      const std::size_t next = markup(s, i);
      if (next == std::string_view::npos) return std::move(out_);  // markup that never ends: dropped
      i = textStart = next;
    }
    addText(s.substr(textStart));
    return std::move(out_);
  }

 private:
  struct Open {
    std::string tag;
    TextFormat format;
  };

  static bool startsMarkup(std::string_view s, std::size_t i) {
    if (i + 1 >= s.size()) return false;
    const char c = s[i + 1];
    if (isAlpha(c) || c == '!' || c == '?') return true;
    return c == '/' && i + 2 < s.size() && isAlpha(s[i + 2]);
  }

  const TextFormat& current() const { return open_.empty() ? base_ : open_.back().format; }

  void addText(std::string_view raw) {
    if (raw.empty()) return;
    const std::u16string text = decodeText(raw);
    // Text that decodes to nothing, such as a lone control character, must return before the
    // pending paragraph break is written.
    if (text.empty()) return;
    breakAfterClosedParagraph();
    out_.append(text, current());
    lastFormat_ = current();
  }

  // The "\n" that ends a paragraph takes the format last in force inside it,
  // so an empty paragraph keeps its own format through a round trip.
  void breakAfterClosedParagraph() {
    // The break is written only when something follows: "<p>a</p><p>b</p>" gives "a\nb", with no
    // "\n" after the b.
    if (closedParagraph_) out_.append(u"\n", closedFormat_);
    closedParagraph_ = false;
  }

  // Handles the markup at s[i] ('<'); returns the index after it, or npos.
  std::size_t markup(std::string_view s, std::size_t i) {
    if (startsWithNoCase(s, i, "<!--")) {
      const std::size_t end = s.find("-->", i + 4);
      return end == std::string_view::npos ? end : end + 3;
    }
    if (s[i + 1] == '!' || s[i + 1] == '?') {
      const std::size_t end = s.find('>', i);
      return end == std::string_view::npos ? end : end + 1;
    }
    Tag tag;
    const std::size_t next = readTag(s, i, tag);
    if (next == std::string_view::npos) return next;
    if (!tag.closing && (tag.name == "script" || tag.name == "style")) {
      // Their content is code, never text for a member to read.
      const std::size_t close = findNoCase(s, next, "</" + tag.name);
      if (close == std::string_view::npos) return close;
      const std::size_t end = s.find('>', close);
      return end == std::string_view::npos ? end : end + 1;
    }
    tag.closing ? closeTag(tag) : openTag(tag);
    return next;
  }

  void openTag(const Tag& tag) {
    const std::string& n = tag.name;
    if (n == "br") {
      breakAfterClosedParagraph();
      out_.append(u"\n", current());
      return;
    }
    if (n == "p") {
      // A new paragraph ends one that is still open, so "<p>a<p>b" gives "a\nb" just as it would
      // with the end tag written out.
      if (isOpen("p")) closeTag(tag);
      if (closedParagraph_) {
        breakAfterClosedParagraph();
      } else if (!out_.empty() && out_.text().back() != StyledText::kParagraphSeparator) {
        out_.append(u"\n", lastFormat_);
      }
    }
    TextFormat f = current();
    if (n == "b") {
      f.bold = true;
    } else if (n == "i") {
      f.italic = true;
    } else if (n == "u") {
      f.underline = true;
    } else if (n == "p") {
      if (const auto* a = tag.attribute("align"))
        if (auto al = readAlign(*a)) f.align = al;
    } else if (n == "font") {
      if (const auto* c = tag.attribute("color"))
        if (auto col = readColor(*c)) f.color = col;
      if (const auto* sz = tag.attribute("size")) {
        if (auto v = readNumber(*sz)) {
          // A signed size is added to the inherited one: at 12, "+2" gives 14, and "-30" gives
          // -18, which is raised to kMinSize. A plain number replaces the size.
          const bool relative = !sz->empty() && (sz->front() == '+' || sz->front() == '-');
          f.size = std::clamp(relative ? f.size.value_or(TextFormat::kDefaultSize) + *v : *v, HtmlText::kMinSize,
                              HtmlText::kMaxSize);
        }
      }
      if (const auto* face = tag.attribute("face")) f.font = face->substr(0, kMaxFaceLength);
      readClamped(tag, "letterspacing", -kMaxSpacing, kMaxSpacing, f.letterSpacing);
    } else if (n == "textformat") {
      readClamped(tag, "leftmargin", 0, kMaxMargin, f.leftMargin);
      readClamped(tag, "rightmargin", 0, kMaxMargin, f.rightMargin);
      readClamped(tag, "indent", -kMaxMargin, kMaxMargin, f.indent);
      readClamped(tag, "leading", -kMaxMargin, kMaxMargin, f.leading);
    } else if (n != "a") {
      // Returning before the push also means that the end tag of an unknown element finds nothing
      // to close.
      return;  // not in the subset: dropped, its text (if any) stays
    }
    // Nothing is pushed here, so the text that follows keeps the surrounding format. Any paragraph
    // break has already been written above.
    if (tag.selfClosing || int(open_.size()) >= HtmlText::kMaxDepth) return;
    open_.push_back({n, std::move(f)});
    // Recorded on opening as well as on text, so that a paragraph without text still passes its
    // own format to its "\n".
    lastFormat_ = current();
  }

  void closeTag(const Tag& tag) {
    if (!isOpen(tag.name)) return;  // stray end tags change nothing
    closeTo(tag.name);
    if (tag.name == "p") {
      closedParagraph_ = true;
      closedFormat_ = lastFormat_;
    }
  }

  bool isOpen(const std::string& name) const {
    return std::any_of(open_.begin(), open_.end(), [&](const Open& o) { return o.tag == name; });
  }

  // Closes the innermost open tag of this name and everything opened inside it.
  void closeTo(const std::string& name) {
    while (!open_.empty()) {
      const bool match = open_.back().tag == name;
      open_.pop_back();
      if (match) break;
    }
  }

  TextFormat base_;
  std::vector<Open> open_;
  StyledText out_;
  TextFormat lastFormat_;
  TextFormat closedFormat_;
  bool closedParagraph_ = false;
};

std::string number(double v) {
  // Whole numbers are written without a decimal point, and the limit keeps the cast within the
  // range of long long. Other values get four places with trailing zeros cut: 1.5 passes through
  // "1.5000" and ends as "1.5".
  if (v == std::floor(v) && std::abs(v) < 1e9) return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

const char* alignName(TextAlign a) {
  switch (a) {
    case TextAlign::Center: return "center";
    case TextAlign::Right: return "right";
    case TextAlign::Justify: return "justify";
    case TextAlign::Left: break;
  }
  return "left";
}

std::string colorText(Color c) {
  // Room for '#', six digits and the terminator; the mask below keeps the number to six digits.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", unsigned(c & 0xFFFFFF));
  return buf;
}

// The fields are dereferenced unchecked, so f must have had its gaps filled with over(), as
// toHtml() does.
void appendRun(std::string& html, const TextFormat& f, std::u16string_view text) {
  html += "<font face=\"" + HtmlText::escape(*f.font) + "\" size=\"" + number(*f.size) + "\" color=\"" +
          colorText(*f.color) + "\" letterspacing=\"" + number(*f.letterSpacing) + "\">";
  if (*f.bold) html += "<b>";
  if (*f.italic) html += "<i>";
  if (*f.underline) html += "<u>";
  html += HtmlText::escape(Utf16::fromUtf16(text));
  if (*f.underline) html += "</u>";
  if (*f.italic) html += "</i>";
  if (*f.bold) html += "</b>";
  html += "</font>";
}

}  // namespace

StyledText HtmlText::parse(std::string_view html, const TextFormat& base) { return Parser(base).run(html); }

StyledText HtmlText::plain(std::string_view text, const TextFormat& base) {
  std::u16string units = Utf16::toUtf16(text);
  std::u16string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i] == u'\r') {
      out += u'\n';
      if (i + 1 < units.size() && units[i + 1] == u'\n') ++i;
    } else {
      out += units[i];
    }
  }
  return StyledText(std::move(out), base.over(TextFormat::defaults()));
}

// Goes over the input once, so the '&' of an inserted entity is not escaped again. An apostrophe
// is left alone, so attribute values built from this must stand in double quotes.
std::string HtmlText::escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string HtmlText::toHtml(const StyledText& styled) {
  const std::u16string& text = styled.text();
  std::string html;
  const TextFormat fallback = TextFormat::defaults();
  int start = 0;
  // The range from start to end is one paragraph without its separator. For "a\n" the second round
  // has start = end = 2, the text size, and writes the empty last paragraph.
  while (true) {
    int end = start;
    while (end < int(text.size()) && text[end] != StyledText::kParagraphSeparator) ++end;
    // The paragraph's own fields come from its first character (its "\n" when
    // it is empty; the last character for the empty paragraph after a final "\n").
    const TextFormat* pf = styled.formatAt(start);
    if (!pf) pf = styled.formatAt(start - 1);
    const TextFormat para = (pf ? *pf : fallback).over(fallback);
    // textformat is written outside the p, so that its margins are inherited by the formats opened
    // inside it.
    const bool block = *para.leftMargin != 0 || *para.rightMargin != 0 || *para.indent != 0 || *para.leading != 0;
    if (block) {
      html += "<textformat leftmargin=\"" + number(*para.leftMargin) + "\" rightmargin=\"" +
              number(*para.rightMargin) + "\" indent=\"" + number(*para.indent) + "\" leading=\"" +
              number(*para.leading) + "\">";
    }
    html += std::string("<p align=\"") + alignName(*para.align) + "\">";
    for (const auto& span : styled.spans()) {
      // A span may cross paragraphs and is cut to the current one: with "ab\ncd" in a single span
      // 0 to 5, the first round writes 0 to 2 and the second 3 to 5.
      const int b = std::max(span.begin, start), e = std::min(span.end, end);
      if (e > b) appendRun(html, span.format.over(fallback), std::u16string_view(text).substr(b, e - b));
    }
    // An empty paragraph still tells the format of its "\n"; a full one's "\n"
    // takes the format of its last character.
    if (end == start && end < int(text.size())) appendRun(html, styled.formatAt(end)->over(fallback), {});
    html += "</p>";
    if (block) html += "</textformat>";
    if (end >= int(text.size())) break;
    start = end + 1;
  }
  // The loop has written one empty paragraph even for empty text; that is discarded here.
  return text.empty() ? std::string() : html;
}

}  // namespace platform::display
