#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "Painting.h"

// Pictures that several atlases draw alike: icons on tiles and discs, badges,
// the white title marks of the blue headers, picture placeholders, emoticons.
namespace assetbuilder::iconkit {

// A pictogram alone on transparency; `fill` is its share of the picture's height.
QImage glyphIcon(const Fonts& f, int w, int h, char16_t code, const QColor& colour, double fill = 0.72);
// A white pictogram on a rounded tile with a soft top-to-bottom shade of `colour`.
QImage tileIcon(const Fonts& f, int size, char16_t code, const QColor& colour, double fill = 0.56);
// A pictogram on a disc.
QImage discIcon(const Fonts& f, int size, char16_t code, const QColor& disc, const QColor& ink, double fill = 0.55);
// A disc with a word in it (marks that are letters rather than pictograms).
QImage discWord(const Fonts& f, int size, const QString& word, const QColor& disc, const QColor& ink, double fill);
// A small rounded badge with a word.
QImage badge(const Fonts& f, int w, int h, const QString& word, const QColor& colour);
// The white mark at the left of a blue header: a pictogram and a title.
QImage headerMark(const Fonts& f, int w, int h, char16_t code, const QString& title);
// The grey card a view shows until its remote picture arrives.
QImage placeholder(const Fonts& f, int w, int h);
// Emoticon number 1 to 20, `size` pixels square.
QImage emoticon(int number, int size);
// A pictogram with a caption under it, both in one colour (bar and tab icons).
QImage captionedGlyph(const Fonts& f, int w, int h, char16_t code, const QString& caption, const QColor& colour,
                      double glyphSize, double captionSize);

}  // namespace assetbuilder::iconkit
