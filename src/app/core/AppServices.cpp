#include "app/core/AppServices.h"

#include <string>
#include <utility>

#include "app/utils/Log.h"

namespace app {

std::vector<AppServices::Entry>& AppServices::entries() {
  // Never destroyed: an instance that a run did not shut down is left alone at exit
  // rather than ended after the text and font engines it reaches.
  static auto* list = new std::vector<Entry>;
  return *list;
}

void AppServices::adopt(Entry entry) { entries().push_back(std::move(entry)); }

std::size_t AppServices::endAll() {
  auto& list = entries();
  std::size_t ended = 0;
  while (!list.empty()) {
    Entry newest = std::move(list.back());
    list.pop_back();
    newest.end(newest.object);
    ++ended;
  }
  return ended;
}

void AppServices::shutDown() {
  const std::size_t held = count();
  const std::size_t ended = endAll();
  std::string line = "shut down: " + std::to_string(ended) + " instances ended";
  // One made on the way means a teardown reached an instance that had ended before it.
  if (ended > held) line += ", " + std::to_string(ended - held) + " of them made while the others ended";
  Log::print("AppServices", line);
}

void AppServices::resetForTests() { endAll(); }

std::size_t AppServices::count() { return entries().size(); }

}  // namespace app
