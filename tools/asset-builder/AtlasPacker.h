#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace assetbuilder {

// One named picture of an atlas.
struct Sprite {
  QString name;
  QImage image;
};

struct PackedAtlas {
  QImage picture;
  QString description;  // the texture-atlas XML the display list reads
};

// Packs the sprites into one picture, tallest first, each at the lowest free
// place along the top edge of what is already packed (a skyline of shelves). Each sprite keeps a transparent gutter so
// that stretched skins never bleed into their neighbours. Names must be unique.
PackedAtlas packAtlas(std::vector<Sprite> sprites, const QString& imagePath, int width);

}  // namespace assetbuilder
