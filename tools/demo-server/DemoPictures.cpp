// demo-pictures: draws the demo server's pictures from a recipe, so that no binary
// picture lives in the repository.
//
//   demo-pictures --recipe pictures.json --font FONT_FILE --out DIR
//
// Each recipe entry: "path" (relative to DIR; .jpg or .png), "size" [w, h], "colors"
// [top-left, bottom-right], and either "title" with an optional "subtitle" (a banner,
// an avatar) or "code" (a verification picture: letters over noise).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace {

constexpr int kJpegQuality = 88;

int usage() {
  std::fprintf(stderr, "usage: demo-pictures --recipe pictures.json --font FONT_FILE --out DIR\n");
  return 2;
}

QColor colorAt(const nlohmann::json& colors, size_t i, const char* fallback) {
  return QColor(QString::fromStdString(colors.is_array() && colors.size() > i ? colors[i].get<std::string>() : fallback));
}

void paintBanner(QPainter& p, const QSize& size, const QString& family, const nlohmann::json& e) {
  const QString title = QString::fromStdString(e.value("title", ""));
  const QString subtitle = QString::fromStdString(e.value("subtitle", ""));
  const double h = size.height();
  // A road line and a glow give the banners a car-club look without any drawing by hand.
  QLinearGradient glow(0, h * 0.65, size.width(), h);
  glow.setColorAt(0, QColor(255, 255, 255, 0));
  glow.setColorAt(1, QColor(255, 255, 255, 60));
  p.fillRect(QRectF(0, h * 0.65, size.width(), h * 0.35), glow);
  p.setPen(QPen(QColor(255, 255, 255, 110), std::max(2.0, h / 60)));
  p.drawLine(QPointF(0, h * 0.82), QPointF(size.width(), h * 0.7));

  QFont big(family);
  big.setPixelSize(int(std::max(12.0, h * (subtitle.isEmpty() ? 0.30 : 0.16))));
  big.setBold(true);
  p.setFont(big);
  p.setPen(Qt::white);
  // A title alone (an avatar's letter) sits in the middle; a banner's title stands left above its subtitle.
  if (subtitle.isEmpty()) {
    p.drawText(QRectF(QPointF(0, 0), QSizeF(size)), Qt::AlignCenter | Qt::TextWordWrap, title);
    return;
  }
  p.drawText(QRectF(size.width() * 0.06, 0, size.width() * 0.9, h * 0.55), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
             title);
  QFont small(family);
  small.setPixelSize(int(std::max(10.0, h * 0.08)));
  p.setFont(small);
  p.setPen(QColor(255, 255, 255, 220));
  p.drawText(QRectF(size.width() * 0.06, h * 0.58, size.width() * 0.9, h * 0.2), Qt::AlignLeft | Qt::AlignTop, subtitle);
}

void paintCode(QPainter& p, const QSize& size, const QString& family, const QString& code) {
  // A fixed seed per code: the same recipe draws the same picture on every build.
  QRandomGenerator random(qHash(code));
  for (int i = 0; i < 6; ++i) {
    p.setPen(QPen(QColor::fromHsv(random.bounded(360), 120, 160), 1));
    p.drawLine(QPointF(random.bounded(size.width()), random.bounded(size.height())),
               QPointF(random.bounded(size.width()), random.bounded(size.height())));
  }
  QFont f(family);
  f.setPixelSize(size.height() * 3 / 4);
  f.setBold(true);
  p.setFont(f);
  const double step = double(size.width()) / (code.size() + 1);
  for (qsizetype i = 0; i < code.size(); ++i) {
    p.save();
    p.translate(step * (i + 0.6), size.height() * 0.78);
    p.rotate(random.bounded(-18, 19));
    p.setPen(QColor::fromHsv(random.bounded(360), 200, 120));
    p.drawText(QPointF(0, 0), code.mid(i, 1));
    p.restore();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QStringList args = application.arguments();
  args.removeFirst();
  QString recipePath, fontFile, outDir;
  for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--recipe")
      recipePath = args[i + 1];
    else if (args[i] == "--font")
      fontFile = args[i + 1];
    else if (args[i] == "--out")
      outDir = args[i + 1];
    else
      return usage();
  }
  if (recipePath.isEmpty() || fontFile.isEmpty() || outDir.isEmpty()) return usage();

  QFile recipeFile(recipePath);
  if (!recipeFile.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "demo-pictures: cannot read %s\n", qPrintable(recipePath));
    return 1;
  }
  const nlohmann::json recipe = nlohmann::json::parse(recipeFile.readAll().toStdString(), nullptr, false);
  if (!recipe.is_array()) {
    std::fprintf(stderr, "demo-pictures: %s is no JSON list\n", qPrintable(recipePath));
    return 1;
  }
  const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(fontFile));
  const QString family = families.isEmpty() ? QString() : families.first();

  for (const auto& e : recipe) {
    const QString path = QString::fromStdString(e.value("path", ""));
    const auto sizeList = e.value("size", nlohmann::json::array());
    if (path.isEmpty() || path.contains("..") || sizeList.size() != 2) {
      std::fprintf(stderr, "demo-pictures: an entry needs a path and a size\n");
      return 1;
    }
    const QSize size(sizeList[0].get<int>(), sizeList[1].get<int>());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setColorAt(0, colorAt(e.value("colors", nlohmann::json()), 0, "#1d3b6e"));
    ground.setColorAt(1, colorAt(e.value("colors", nlohmann::json()), 1, "#4f86c6"));
    p.fillRect(image.rect(), ground);
    if (e.contains("code"))
      paintCode(p, size, family, QString::fromStdString(e["code"].get<std::string>()));
    else
      paintBanner(p, size, family, e);
    p.end();

    const QString out = QDir(outDir).filePath(path);
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (!image.save(out, nullptr, kJpegQuality)) {
      std::fprintf(stderr, "demo-pictures: cannot write %s\n", qPrintable(out));
      return 1;
    }
  }
  return 0;
}
