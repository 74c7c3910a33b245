#include "platform/mvc/CommandMap.h"

namespace platform::mvc {

CommandMap::CommandMap(std::shared_ptr<EventBus> bus, const Logger& logger)
    : bus_(std::move(bus)), logger_(logger) {}

CommandMap::~CommandMap() = default;

void CommandMap::add(const std::string& type, std::type_index eventClass, Factory make,
                     std::type_index commandClass) {
  auto& entries = mappings_[{type, eventClass}];
  // A command class is mapped to a pair once; mapping it again changes nothing.
  for (const Entry& e : entries)
    if (e.commandClass == commandClass) return;
  entries.push_back(Entry{std::move(make), commandClass});
  // One listener per type whatever the class: adding the same (owner, method) again is a no-op.
  bus_->addEventListener(type, this, &CommandMap::onEvent);
}

void CommandMap::onEvent(display::Event& event) {
  auto it = mappings_.find({event.type(), std::type_index(typeid(event))});
  if (it == mappings_.end()) return;
  // Mappings added while these commands run wait for the next event.
  const std::vector<Entry> entries = it->second;
  std::shared_ptr<display::Event> shared = bus_->ownerOf(event);
  // An event sent without shared ownership is lent to the commands for the call only.
  if (!shared) shared = std::shared_ptr<display::Event>(std::shared_ptr<display::Event>{}, &event);
  for (const Entry& entry : entries) {
    std::shared_ptr<ICommand> command = entry.make(shared);
    if (logger_.enabled(Logger::DEBUG))
      logger_.debug("CommandMap", event.type() + " (" + event.className() + ") -> " + command->className());
    command->execute();
  }
}

}  // namespace platform::mvc
