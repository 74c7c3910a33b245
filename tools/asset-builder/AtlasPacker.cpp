/*
 * Packs named images into one picture and writes the XML that tells where each one lies. The
 * sprites are checked, sorted, placed one by one against a skyline, then painted in a second pass
 * once the final height is known. The placements point into the sorted sprite vector, so it must
 * not change after sorting.
 */
#include "AtlasPacker.h"

#include <QPainter>
#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace assetbuilder {
namespace {

constexpr int kGutter = 2;

QString escaped(const QString& s) { return s.toHtmlEscaped(); }

}  // namespace

PackedAtlas packAtlas(std::vector<Sprite> sprites, const QString& imagePath, int width) {
  QSet<QString> names;
  for (const Sprite& s : sprites) {
    if (names.contains(s.name)) throw std::runtime_error("duplicate sprite " + s.name.toStdString());
    if (s.image.width() + 2 * kGutter > width) throw std::runtime_error("sprite too wide " + s.name.toStdString());
    names.insert(s.name);
  }
  // Tallest first keeps shelves full; equal heights keep name order so a run is repeatable.
  std::stable_sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) {
    if (a.image.height() != b.image.height()) return a.image.height() > b.image.height();
    return a.name < b.name;
  });

  struct Placed {
    const Sprite* sprite;
    int x, y;
  };
  // The skyline: the top edge of what is packed so far, as runs of columns.
  struct Run {
    int x, width, top;
  };
  // The runs go left to right without gaps from 0 to width. The top starts at kGutter, which keeps
  // the first row off the picture's edge.
  std::vector<Run> skyline{{0, width, kGutter}};
  std::vector<Placed> placed;
  int height = 0;
  for (const Sprite& s : sprites) {
    // The size takes in one gutter, on the left and below; the image itself is drawn kGutter to
    // the right of x.
    const int w = s.image.width() + kGutter, h = s.image.height() + kGutter;
    // The lowest place where the sprite fits, leftmost among equals.
    int bestRun = -1, bestTop = 0;
    for (size_t i = 0; i < skyline.size(); ++i) {
      // Runs are in ascending x, so no later one can fit either. Run 0 fits thanks to the width
      // check above, so bestRun is set.
      if (skyline[i].x + w > width) break;
      int top = 0, covered = 0;
      for (size_t j = i; j < skyline.size() && covered < w; ++j) {
        top = std::max(top, skyline[j].top);
        covered += skyline[j].width;
      }
      if (bestRun < 0 || top < bestTop) {
        bestRun = int(i);
        bestTop = top;
      }
    }
    const int x = skyline[bestRun].x;
    placed.push_back({&s, x + kGutter, bestTop});
    height = std::max(height, bestTop + h);
    // Lay the sprite's bottom into the skyline over the columns it covers.
    std::vector<Run> next;
    auto push = [&next](Run r) {
      if (r.width <= 0) return;
      if (!next.empty() && next.back().top == r.top) {
        next.back().width += r.width;
      } else {
        next.push_back(r);
      }
    };
    bool laid = false;
    // With width 100, a 30 x 20 sprite on the fresh skyline turns {0,100,2} into {0,32,24} and
    // {32,68,2}; pieces of zero or negative width are dropped by push.
    for (const Run& r : skyline) {
      const int right = r.x + r.width;
      push({r.x, std::min(right, x) - r.x, r.top});
      if (!laid && right > x) {
        push({x, w, bestTop + h});
        laid = true;
      }
      const int from = std::max(r.x, x + w);
      push({from, right - from, r.top});
    }
    skyline = std::move(next);
  }
  // Adds the bottom gutter and rounds up to a multiple of 4: 14 becomes 16.
  height = ((height + kGutter + 3) / 4) * 4;

  PackedAtlas atlas;
  atlas.picture = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  atlas.picture.fill(Qt::transparent);
  QPainter p(&atlas.picture);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.sprite->name < b.sprite->name; });
  QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"%1\">\n")
                    .arg(escaped(imagePath));
  for (const Placed& e : placed) {
    p.drawImage(e.x, e.y, e.sprite->image);
    xml += QStringLiteral("  <SubTexture name=\"%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\"/>\n")
               .arg(escaped(e.sprite->name))
               .arg(e.x)
               .arg(e.y)
               .arg(e.sprite->image.width())
               .arg(e.sprite->image.height());
  }
  p.end();
  xml += QStringLiteral("</TextureAtlas>\n");
  atlas.description = xml;
  return atlas;
}

}  // namespace assetbuilder
