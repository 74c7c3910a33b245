#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/Geometry.h"
#include "platform/base/TextFormat.h"
#include "platform/display/StyledText.h"
#include "platform/display/Texture.h"

namespace platform::display {

// One line of a laid-out text, in the coordinates of the text's box (the
// gutter included): x is where the line's text begins after margins, indent
// and alignment, y its top; height = ascent + descent + leading. Characters
// are counted in UTF-16 units; `length` includes the "\n" that ends a paragraph.
struct LineMetrics {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double ascent = 0;
  double descent = 0;
  double leading = 0;
  int firstChar = 0;
  int length = 0;
};

// How to lay a text out. The box is `width` wide; text starts kGutter inside
// every edge, as the classic text field drew it. With `autoWidth` the box
// becomes as wide as the text (plus the gutters) and lines do not wrap.
struct LayoutOptions {
  static constexpr double kGutter = 2;

  double width = 100;
  bool wordWrap = false;
  // A single-line layout never wraps; its "\n" still break lines, as the
  // classic field showed line breaks set in its text.
  bool multiline = true;
  bool autoWidth = false;
  // The format of an empty text (its one empty line has this font's height).
  TextFormat emptyFormat;
  // When set, replaces every paragraph's alignment.
  std::optional<TextAlign> align;

  bool operator==(const LayoutOptions&) const = default;
};

// The result of a layout: measurements, hit tests, and drawing. Immutable, so
// it can be shared by everyone who shows the same text.
class TextLayout {
 public:
  virtual ~TextLayout() = default;

  virtual const std::u16string& text() const = 0;
  // The box width the layout used (the text's width plus gutters with autoWidth).
  virtual double width() const = 0;
  // The widest line (margins and indent included) and the lines' total height
  // (the last line's leading left out); the gutters are not part of them.
  virtual double textWidth() const = 0;
  virtual double textHeight() const = 0;
  virtual int numLines() const = 0;
  // Null for an index outside 0 .. numLines() - 1.
  virtual const LineMetrics* lineMetrics(int line) const = 0;
  // The box of the character at index; null outside the text and for "\n".
  // Both halves of a surrogate pair give the box of the whole character.
  virtual std::optional<Rect> charBounds(int index) const = 0;
  // The line that holds the character at index, or -1 outside the text.
  virtual int lineOfChar(int index) const = 0;
  // The character under a point of the box, or -1 where there is none.
  virtual int charAtPoint(double x, double y) const = 0;
  // Draws the text into `target`, where target pixel (0, 0) shows the box point
  // `origin` and one box unit is `scale` pixels. Pixels are blended over what is there.
  virtual void render(Bitmap& target, double scale, Point origin) const = 0;

  // The box region `area` drawn at `scale` into a new transparent texture of that scale.
  std::shared_ptr<Texture> toTexture(const Rect& area, double scale) const;
};

// The text engine of both display lists: the GPU text field, the classic text
// field and every label lay text out here, so the same text lands on the same
// pixels wherever it is shown. The Qt backend installs its engine at start.
class TextEngine {
 public:
  // What an unwrapped layout can show: no glyph is narrower than this share
  // of its font size, and no picture of text is larger than kMaxTextureSide.
  static constexpr double kNarrowestAdvance = 0.1;
  static constexpr double kMaxTextureSide = 4096;
  // Room past the estimate, so that a line cut at the box shows no gap.
  static constexpr int kSpareUnits = 16;

  // How many recent layouts are kept for reuse, and how many characters they
  // may hold together, so a long article does not stay in memory for long.
  static constexpr std::size_t kKeptLayouts = 512;
  static constexpr std::size_t kKeptUnits = std::size_t(1) << 18;

  TextEngine() = default;
  // The kept layouts' index points into this engine's own list.
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;
  virtual ~TextEngine() = default;

  // Lays a text out. A layout that does not wrap is handed no more than its box
  // can show: each longer line is cut and ends with "…", and lines past the
  // largest picture are left out, so a huge unbroken text costs no more than a
  // short one. The same text, formats and options (under the same default
  // family) give back the same layout while it is kept: a label measured and
  // then drawn, or a text shown by two fields, is laid out once.
  std::shared_ptr<const TextLayout> layout(const StyledText& text, const LayoutOptions& options);
  std::shared_ptr<const TextLayout> layoutPlain(std::string_view utf8, const TextFormat& format,
                                                const LayoutOptions& options);

  // The family of formats that name none ("" or unset): the app's font once registered.
  const std::string& defaultFamily() const { return defaultFamily_; }
  void setDefaultFamily(std::string family);

  // Forgets every kept layout: a font registered since may draw a family differently.
  void fontsChanged();
  // How many layouts the backend has made; one served again from the kept ones is not counted.
  std::size_t layoutsMade() const { return layoutsMade_; }
  // At most `layouts` are kept from now on (0 keeps none, as a measurement without reuse does).
  void setKeptLayouts(std::size_t layouts);

  // The engine in force, or null before a backend installed one.
  static TextEngine* instance();
  static void setInstance(TextEngine* engine);

 protected:
  // The backend's layout of a text that is already bounded.
  virtual std::shared_ptr<const TextLayout> layoutText(const StyledText& text, const LayoutOptions& options) = 0;

 private:
  struct Kept {
    StyledText text;
    LayoutOptions options;
    std::size_t hash = 0;
    std::shared_ptr<const TextLayout> layout;
  };
  using KeptList = std::list<Kept>;

  void keep(Kept kept);
  void forget(KeptList::iterator it);

  std::string defaultFamily_;
  // Most recently used first; the index finds an entry by the hash of its text and options.
  KeptList kept_;
  std::unordered_multimap<std::size_t, KeptList::iterator> keptIndex_;
  std::size_t keptUnits_ = 0;
  std::size_t keptLimit_ = kKeptLayouts;
  std::size_t layoutsMade_ = 0;
};

}  // namespace platform::display
