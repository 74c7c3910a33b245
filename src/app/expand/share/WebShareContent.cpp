#include "app/expand/share/WebShareContent.h"

#include <memory>
#include <stdexcept>

namespace app {
namespace {

WebShareContent* instance = nullptr;

std::unique_ptr<WebShareContent>& holder() {
  static std::unique_ptr<WebShareContent> h;
  return h;
}

}  // namespace

WebShareContent& WebShareContent::getInstance() {
  if (!instance) holder() = std::make_unique<WebShareContent>();
  return *instance;
}

void WebShareContent::resetForTests() { holder().reset(); }

WebShareContent::WebShareContent() {
  if (instance) throw std::logic_error("Singleton not create");
  instance = this;
}

WebShareContent::~WebShareContent() {
  if (instance == this) instance = nullptr;
}

}  // namespace app
