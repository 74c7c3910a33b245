/*
 * Hands ownership of each editor to the caller and follows it by raw pointer until its destructor
 * calls forget().
 */
#include "platform/testing/FakeNativeTextEditorFactory.h"

#include <algorithm>

namespace platform::testing {

FakeNativeTextEditorFactory::~FakeNativeTextEditorFactory() {
  // Editors may outlive the factory (controls torn down after the test's runtime).
  for (FakeNativeTextEditor* e : editors_) e->owner_ = nullptr;
}

std::unique_ptr<runtime::NativeTextEditor> FakeNativeTextEditorFactory::createTextEditor(
    runtime::NativeTextEditorKind kind) {
  auto editor = std::make_unique<FakeNativeTextEditor>(this, kind);
  editors_.push_back(editor.get());
  return editor;
}

void FakeNativeTextEditorFactory::take(FakeNativeTextEditor* editor) {
  // This makes the old holder set focused_ to null and notify, so the new holder must be stored
  // afterwards.
  if (focused_ && focused_ != editor) focused_->loseFocus();
  focused_ = editor;
}

void FakeNativeTextEditorFactory::forget(FakeNativeTextEditor* editor) {
  std::erase(editors_, editor);
  // A destroyed editor gives up the focus without a focus-out notice.
  if (focused_ == editor) focused_ = nullptr;
}

}  // namespace platform::testing
