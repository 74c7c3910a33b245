/*
 * Splits a text into scripted answers and hands them out in order, each once. Whether real dialogs
 * may appear is decided at construction, from the caller's flag or Qt's platform name.
 */
#include "platform/qt/DialogAnswers.h"

#include <QGuiApplication>

namespace platform::qt {
namespace {
// The name is empty until the Qt application exists, which counts as having a screen.
bool screenless() {
  const QString name = QGuiApplication::platformName();
  return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
}  // namespace

DialogAnswers::DialogAnswers(std::vector<std::string> answers) : DialogAnswers(std::move(answers), !screenless()) {}

DialogAnswers::DialogAnswers(std::vector<std::string> answers, bool interactive)
    : answers_(answers.begin(), answers.end()), interactive_(interactive) {}

std::vector<std::string> DialogAnswers::split(std::string_view text) {
  std::vector<std::string> out;
  while (true) {
    const std::size_t semi = text.find(';');
    // Without a further ";" semi is npos and substr takes the whole rest: "1; cancel;;" gives "1"
    // and "cancel".
    const std::string_view one = trimmed(text.substr(0, semi));
    if (!one.empty()) out.emplace_back(one);
    if (semi == std::string_view::npos) break;
    text.remove_prefix(semi + 1);
  }
  return out;
}

std::optional<std::string> DialogAnswers::next() {
  if (answers_.empty()) return std::nullopt;
  std::string answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

}  // namespace platform::qt
