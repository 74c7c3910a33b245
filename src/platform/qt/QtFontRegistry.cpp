#include "platform/qt/QtFontRegistry.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QStringList>

#include "platform/display/TextEngine.h"

namespace platform::qt {

std::optional<std::string> QtFontRegistry::registerFont(const runtime::Bytes& data) {
  if (data.empty()) return std::nullopt;
  const QByteArray bytes(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
  const int id = QFontDatabase::addApplicationFontFromData(bytes);
  if (id < 0) return std::nullopt;
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return std::nullopt;
  // Texts laid out before in a family this file provides would keep the old font.
  if (auto* engine = display::TextEngine::instance()) engine->fontsChanged();
  return families.front().toStdString();
}

}  // namespace platform::qt
