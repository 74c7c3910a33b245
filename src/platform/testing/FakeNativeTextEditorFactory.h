#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/NativeTextEditorFactory.h"
#include "platform/testing/FakeNativeTextEditor.h"

namespace platform::testing {

// Makes fake editors and keeps the one keyboard focus among them, as a window
// system does: an editor that takes the focus takes it from the one that had it.
class FakeNativeTextEditorFactory : public runtime::NativeTextEditorFactory {
 public:
  ~FakeNativeTextEditorFactory() override;

  std::unique_ptr<runtime::NativeTextEditor> createTextEditor(runtime::NativeTextEditorKind kind) override;
  display::Rect softKeyboardRect() const override { return softKeyboard; }
  void setTextCursor(bool on) override { textCursorShown = on; }

  // The editors alive, oldest first; the last one made; the focused one.
  const std::vector<FakeNativeTextEditor*>& editors() const { return editors_; }
  FakeNativeTextEditor* last() const { return editors_.empty() ? nullptr : editors_.back(); }
  FakeNativeTextEditor* focused() const { return focused_; }

  display::Rect softKeyboard;
  bool textCursorShown = false;

 private:
  friend class FakeNativeTextEditor;
  void take(FakeNativeTextEditor* editor);
  void forget(FakeNativeTextEditor* editor);

  std::vector<FakeNativeTextEditor*> editors_;
  FakeNativeTextEditor* focused_ = nullptr;
};

}  // namespace platform::testing
