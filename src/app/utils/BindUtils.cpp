#include "app/utils/BindUtils.h"

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/utils/DataChangeEvent.h"
#include "app/utils/Singleton.h"

namespace app {

namespace {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The class-level state every binding shares: the counter, the registry by index and
// the lookup by property name.
struct Registry {
  int counter = 0;
  std::map<int, std::shared_ptr<BindUtils>> byIndex;
  std::unordered_map<std::string, std::shared_ptr<BindUtils>, NameHash, std::equal_to<>> lookup;
};

// Held with the app's single instances for the run.
Registry& registry() { return Singleton<Registry>::get(); }

std::shared_ptr<BindUtils> enroll(std::shared_ptr<BindUtils> binding) {
  Registry& r = registry();
  r.byIndex[binding->index()] = binding;
  return binding;
}

}  // namespace

BindUtils::BindUtils(Token, std::shared_ptr<BindData> host, std::string property, Setter setter,
                     std::shared_ptr<BindData> target, std::string targetProperty)
    : host_(std::move(host)),
      property_(std::move(property)),
      setter_(std::move(setter)),
      target_(std::move(target)),
      targetProperty_(std::move(targetProperty)),
      index_(++registry().counter) {}

BindUtils::~BindUtils() = default;

std::shared_ptr<BindUtils> BindUtils::bindSetter(Setter fun, std::shared_ptr<BindData> host, std::string key,
                                                 bool applyNow) {
  if (applyNow && fun) fun(host ? host->getProperty(key) : Value(nullptr));
  auto binding = std::make_shared<BindUtils>(Token{}, std::move(host), key, std::move(fun), nullptr, std::string());
  binding->bind();
  binding->keyName_ = key;
  registry().lookup[std::move(key)] = binding;
  return enroll(std::move(binding));
}

std::shared_ptr<BindUtils> BindUtils::bindProperty(std::shared_ptr<BindData> target, std::string targetProperty,
                                                   std::shared_ptr<BindData> host, std::string hostProperty,
                                                   bool applyNow) {
  if (applyNow && target && host) target->setValue(targetProperty, host->getProperty(hostProperty));
  auto binding = std::make_shared<BindUtils>(Token{}, std::move(host), std::move(hostProperty), Setter(),
                                             std::move(target), std::move(targetProperty));
  binding->bind();
  return enroll(std::move(binding));
}

std::shared_ptr<BindUtils> BindUtils::getBind(std::string_view key) {
  const Registry& r = registry();
  auto it = r.lookup.find(key);
  return it == r.lookup.end() ? nullptr : it->second;
}

void BindUtils::allUnbind() {
  Registry& r = registry();
  std::vector<std::shared_ptr<BindUtils>> all;
  all.reserve(r.byIndex.size());
  for (auto& [index, binding] : r.byIndex) all.push_back(binding);
  for (auto& binding : all) binding->clear();
  r.counter = 0;
  r.byIndex.clear();
}

std::size_t BindUtils::registrySize() { return registry().byIndex.size(); }

void BindUtils::bind() {
  if (listening_ || !host_) return;
  host_->addEventListener(DataChangeEvent::CHANGE, this, &BindUtils::onChange);
  listening_ = true;
}

void BindUtils::unbind() {
  if (!listening_) return;
  if (host_) host_->removeEventListener(DataChangeEvent::CHANGE, this, &BindUtils::onChange);
  listening_ = false;
}

void BindUtils::clear() {
  // The registry and the lookup may hold the last references: stay alive to the end.
  auto self = shared_from_this();
  unbind();
  host_.reset();
  target_.reset();
  setter_ = nullptr;
  cleared_ = true;
  // A mediator that ends after the run's registry (the single instance owning it was
  // made first) finds no entry left to drop.
  Registry* held = Singleton<Registry>::current();
  if (!held) return;
  Registry& r = *held;
  // Only this binding's own registry entry goes: after allUnbind its index may belong
  // to a newer binding, which a late second clear must not drop.
  if (auto it = r.byIndex.find(index_); it != r.byIndex.end() && it->second.get() == this) r.byIndex.erase(it);
  // The lookup entry goes whichever binding it holds by now (a displaced binding's clear
  // thus leaves its name without a lookup entry although the newer binding lives on).
  if (!keyName_.empty()) {
    if (auto it = r.lookup.find(keyName_); it != r.lookup.end()) r.lookup.erase(it);
  }
}

void BindUtils::onChange(platform::display::Event& e) {
  auto* change = dynamic_cast<DataChangeEvent*>(&e);
  if (!change || change->valueName() != property_) return;
  if (!BindData::differs(change->oldValue(), change->newValue())) return;
  auto self = shared_from_this();  // a setter may clear this binding
  const Value value = change->newValue();
  if (setter_) {
    Setter setter = setter_;  // the setter may clear this binding and drop its own function
    setter(value);
  }
  if (target_) target_->setValue(targetProperty_, value);
}

}  // namespace app
