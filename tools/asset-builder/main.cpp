// asset-builder: draws the packaged pictures that are made rather than drawn by hand.
//
//   asset-builder startup --font FONT_FILE --out FILE.jpg [--size WxH]
//
// The picture format follows the output name (.jpg, .png).

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

#include "StartupPicture.h"

namespace {

constexpr int kStartupWidth = 640;
constexpr int kStartupHeight = 1136;
constexpr int kJpegQuality = 92;

int usage() {
  std::fprintf(stderr, "usage: asset-builder startup --font FONT_FILE --out FILE.jpg [--size WxH]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QStringList args = application.arguments();
  args.removeFirst();
  if (args.isEmpty() || args.first() != "startup") return usage();

  QString fontFile, out;
  int width = kStartupWidth, height = kStartupHeight;
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    const QString& key = args[i];
    const QString& value = args[i + 1];
    if (key == "--font") {
      fontFile = value;
    } else if (key == "--out") {
      out = value;
    } else if (key == "--size") {
      const QStringList wh = value.split('x');
      if (wh.size() != 2) return usage();
      width = wh[0].toInt();
      height = wh[1].toInt();
    } else {
      return usage();
    }
  }
  if (fontFile.isEmpty() || out.isEmpty() || width <= 0 || height <= 0) return usage();

  const int id = QFontDatabase::addApplicationFont(fontFile);
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) {
    std::fprintf(stderr, "asset-builder: no font in %s\n", qPrintable(fontFile));
    return 1;
  }

  const QImage picture = assetbuilder::drawStartupPicture(width, height, families.first());
  // The format follows the file name, so a PNG can be drawn for a lossless look.
  if (!picture.save(out, nullptr, kJpegQuality)) {
    std::fprintf(stderr, "asset-builder: cannot write %s\n", qPrintable(out));
    return 1;
  }
  return 0;
}
