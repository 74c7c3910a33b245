#pragma once

#include <functional>
#include <memory>

#include "platform/controls/DeviceMetrics.h"
#include "platform/controls/Edges.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/NativeTextEditor.h"

namespace platform::controls {

class TextFieldTextRenderer;

// Makes the text renderer of a control that shows text.
using TextRendererFactory = std::function<std::shared_ptr<TextFieldTextRenderer>()>;
// Makes the native text editor of a text input (a text area asks for a
// multi-line one); an empty factory, or one that gives none, means the
// runtime's own editors.
using TextEditorFactory =
    std::function<std::unique_ptr<runtime::NativeTextEditor>(runtime::NativeTextEditorKind kind)>;
// Makes the overlay behind a modal pop-up; the pop-up manager stretches it over the stage.
using OverlayFactory = std::function<std::shared_ptr<display::DisplayObject>()>;

// The kit-wide settings a theme installs once at start: the factories every
// control uses where it was given none of its own, and the device facts the
// looks depend on. Each has a plain default so the kit works without a theme.
struct KitDefaults {
  static TextRendererFactory textRendererFactory;
  static TextEditorFactory textEditorFactory;
  static OverlayFactory popUpOverlayFactory;
  // Distances from the stage edges a callout keeps, in stage units.
  static Edges calloutStagePadding;
  static DeviceMetrics device;

  // The defaults above, for tests that changed them.
  static void reset();
  // A renderer from the factory, or a plain one when the factory is empty or gives none.
  static std::shared_ptr<TextFieldTextRenderer> makeTextRenderer();
  static std::shared_ptr<display::DisplayObject> makePopUpOverlay();
  // An editor from the factory, else one of the runtime's; null when neither gives one.
  static std::unique_ptr<runtime::NativeTextEditor> makeTextEditor(runtime::NativeTextEditorKind kind);
};

}  // namespace platform::controls
