/*
 * Holds the kit-wide defaults as static state and resolves each factory through a fallback. Text
 * renderers and overlays end at a plain built-in version, so their makers return an object even
 * when the factory is empty or gives null. Editors fall back to the runtime's factory instead and
 * may still come out null, which callers must handle.
 */
#include "platform/controls/KitDefaults.h"

#include "platform/display/Quad.h"
#include "platform/runtime/NativeTextEditorFactory.h"
#include "platform/runtime/Runtime.h"

namespace platform::controls {
namespace {
constexpr double kOverlaySize = 100;
constexpr display::Color kOverlayColor = 0x80000000u;  // half-transparent black

std::shared_ptr<TextFieldTextRenderer> plainTextRenderer() { return std::make_shared<TextFieldTextRenderer>(); }

std::shared_ptr<display::DisplayObject> plainOverlay() {
  return std::make_shared<display::Quad>(kOverlaySize, kOverlaySize, kOverlayColor);
}
}  // namespace

TextRendererFactory KitDefaults::textRendererFactory = plainTextRenderer;
TextEditorFactory KitDefaults::textEditorFactory;
OverlayFactory KitDefaults::popUpOverlayFactory = plainOverlay;
Edges KitDefaults::calloutStagePadding;
// Starts with the struct's own values; the real device is read in reset().
DeviceMetrics KitDefaults::device;

void KitDefaults::reset() {
  textRendererFactory = plainTextRenderer;
  textEditorFactory = nullptr;
  popUpOverlayFactory = plainOverlay;
  calloutStagePadding = {};
  // Reads the current runtime, so its device facts must be filled in before this call.
  device = DeviceMetrics::fromDevice(runtime::Runtime::current().device);
}

std::shared_ptr<TextFieldTextRenderer> KitDefaults::makeTextRenderer() {
  // Tested first because calling an empty std::function throws.
  auto r = textRendererFactory ? textRendererFactory() : nullptr;
  return r ? r : plainTextRenderer();
}

std::shared_ptr<display::DisplayObject> KitDefaults::makePopUpOverlay() {
  auto o = popUpOverlayFactory ? popUpOverlayFactory() : nullptr;
  return o ? o : plainOverlay();
}

std::unique_ptr<runtime::NativeTextEditor> KitDefaults::makeTextEditor(runtime::NativeTextEditorKind kind) {
  // A factory may return null for one kind of editor and so leave that kind to the runtime.
  if (auto e = textEditorFactory ? textEditorFactory(kind) : nullptr) return e;
  runtime::NativeTextEditorFactory* natives = runtime::Runtime::current().textEditors;
  return natives ? natives->createTextEditor(kind) : nullptr;
}

}  // namespace platform::controls
