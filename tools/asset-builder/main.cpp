// asset-builder: draws the packaged pictures that are made rather than drawn by hand.
//
//   asset-builder startup --font FONT_FILE --out FILE.jpg [--size WxH]
//   asset-builder atlases --font FONT_FILE --icons ICON_FONT_FILE --out DIR
//   asset-builder guide   --font FONT_FILE --icons ICON_FONT_FILE --out DIR [--size WxH]
//
// startup draws the start-up picture (the format follows the output name);
// atlases writes the atlases uiImg, mainIcon and theme as PNG + XML into DIR;
// guide writes the first-start guide's pages ad01.jpg to ad05.jpg into DIR.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMap>
#include <QStringList>

#include <cstdio>
#include <exception>

#include "AtlasPacker.h"
#include "GuidePictures.h"
#include "Recipes.h"
#include "StartupPicture.h"

namespace {

constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 1136;
constexpr int kJpegQuality = 92;
constexpr int kPngCompression = 0;  // Qt's scale: 0 packs hardest
// Atlas widths: uiImg holds the wide banners and placeholders, so it is made wider.
constexpr int kAtlasWidth = 1024;
constexpr int kWideAtlasWidth = 2048;
constexpr int kGuidePages = 5;

int usage() {
  std::fprintf(stderr,
               "usage: asset-builder startup --font FONT_FILE --out FILE.jpg [--size WxH]\n"
               "       asset-builder atlases --font FONT_FILE --icons ICON_FONT_FILE --out DIR\n"
               "       asset-builder guide   --font FONT_FILE --icons ICON_FONT_FILE --out DIR [--size WxH]\n");
  return 2;
}

// The first family of a font file, registered with the application; empty when none.
QString registerFamily(const QString& file) {
  const int id = QFontDatabase::addApplicationFont(file);
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) {
    std::fprintf(stderr, "asset-builder: no font in %s\n", qPrintable(file));
    return {};
  }
  return families.first();
}

bool save(const QImage& picture, const QString& file) {
  // The format follows the file name, so a PNG can be drawn for a lossless look;
  // a PNG's "quality" is its compression, and the smallest file loads fastest.
  const int quality = file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? kPngCompression : kJpegQuality;
  if (picture.save(file, nullptr, quality)) return true;
  std::fprintf(stderr, "asset-builder: cannot write %s\n", qPrintable(file));
  return false;
}

bool saveText(const QString& text, const QString& file) {
  QFile out(file);
  if (out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text.toUtf8()) >= 0) return true;
  std::fprintf(stderr, "asset-builder: cannot write %s\n", qPrintable(file));
  return false;
}

bool writeAtlas(std::vector<assetbuilder::Sprite> sprites, const QString& dir, const QString& name, int width) {
  const QString picture = name + QStringLiteral(".png");
  const assetbuilder::PackedAtlas atlas = assetbuilder::packAtlas(std::move(sprites), picture, width);
  return save(atlas.picture, dir + '/' + picture) &&
         saveText(atlas.description, dir + '/' + name + QStringLiteral(".xml"));
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QStringList args = application.arguments();
  args.removeFirst();
  if (args.isEmpty()) return usage();
  const QString command = args.first();
  if (command != "startup" && command != "atlases" && command != "guide") return usage();

  QMap<QString, QString> options;
  for (qsizetype i = 1; i < args.size(); i += 2) {
    if (i + 1 >= args.size() || !args[i].startsWith("--")) return usage();
    options[args[i].mid(2)] = args[i + 1];
  }
  for (const QString& key : options.keys())
    if (key != "font" && key != "icons" && key != "out" && key != "size") return usage();
  int width = kDesignWidth, height = kDesignHeight;
  if (options.contains("size")) {
    const QStringList wh = options["size"].split('x');
    if (wh.size() != 2) return usage();
    width = wh[0].toInt();
    height = wh[1].toInt();
  }
  const QString out = options.value("out");
  if (options.value("font").isEmpty() || out.isEmpty() || width <= 0 || height <= 0) return usage();
  if (command != "startup" && options.value("icons").isEmpty()) return usage();

  assetbuilder::Fonts fonts;
  fonts.text = registerFamily(options["font"]);
  if (fonts.text.isEmpty()) return 1;

  if (command == "startup") return save(assetbuilder::drawStartupPicture(width, height, fonts.text), out) ? 0 : 1;

  fonts.icons = registerFamily(options["icons"]);
  if (fonts.icons.isEmpty()) return 1;
  if (!QDir().mkpath(out)) {
    std::fprintf(stderr, "asset-builder: cannot make %s\n", qPrintable(out));
    return 1;
  }
  try {
    if (command == "atlases") {
      const bool ok = writeAtlas(assetbuilder::drawUiImgSprites(fonts), out, QStringLiteral("uiImg"), kWideAtlasWidth) &&
                      writeAtlas(assetbuilder::drawMainIconSprites(fonts), out, QStringLiteral("mainIcon"), kAtlasWidth) &&
                      writeAtlas(assetbuilder::drawThemeSprites(fonts), out, QStringLiteral("theme"), kAtlasWidth);
      return ok ? 0 : 1;
    }
    for (int page = 1; page <= kGuidePages; ++page) {
      const QString file = out + QStringLiteral("/ad%1.jpg").arg(page, 2, 10, QChar('0'));
      if (!save(assetbuilder::drawGuidePage(page, width, height, fonts), file)) return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "asset-builder: %s\n", e.what());
    return 1;
  }
}
