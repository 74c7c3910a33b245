#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/TextFormat.h"
#include "platform/controls/Control.h"
#include "platform/controls/KitDefaults.h"
#include "platform/controls/Padded.h"
#include "platform/controls/TextRestrict.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "platform/runtime/NativeTextEditor.h"

namespace platform::controls {

// A single-line text field. While it has the focus, a native editor of the
// platform stands over its text box, so input methods, the clipboard and the
// caret are the system's; otherwise the control draws the text itself (as
// bullets for a password), or the prompt when the text is empty. The prompt is
// never part of the text.
//
// What may be typed (restrict, maxChars) is checked on each change the editor
// reports, on what the member added only: a text set by the app is kept as
// given. "change" follows every change of the text, the app's own included;
// "enter" is the return key; "focusIn" and "focusOut" follow the editor's focus.
class TextInput : public Control, public Padded {
 public:
  static constexpr std::string_view ENTER = "enter";
  static constexpr std::string_view FOCUS_IN = "focusIn";
  static constexpr std::string_view FOCUS_OUT = "focusOut";
  // What a password shows for each of its characters.
  static constexpr std::string_view kPasswordBullet = "\xE2\x80\xA2";
  static constexpr double kDefaultUnitTextGap = 8;

  TextInput();
  ~TextInput() override;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::string& prompt() const { return prompt_; }
  void setPrompt(std::string prompt);
  // Unset: anything may be typed; see TextRestrict for the syntax.
  const std::optional<std::string>& restrict() const { return restrict_; }
  void setRestrict(std::optional<std::string> pattern);
  // The most characters (UTF-16 units) a member can bring the text to; 0: no limit.
  int maxChars() const { return maxChars_; }
  void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
  bool displayAsPassword() const { return displayAsPassword_; }
  void setDisplayAsPassword(bool on);
  bool isEditable() const { return isEditable_; }
  void setIsEditable(bool on);
  void setIsEnabled(bool on) override;

  // Looks. The prompt takes the text format where it has none of its own, and
  // the unit text (a fixed word at the right end, such as a unit) the prompt's.
  const display::TextFormat& textFormat() const { return textFormat_; }
  void setTextFormat(display::TextFormat format);
  const std::optional<display::TextFormat>& promptFormat() const { return promptFormat_; }
  void setPromptFormat(std::optional<display::TextFormat> format);
  const std::string& unitText() const { return unitText_; }
  void setUnitText(std::string text);
  const std::optional<display::TextFormat>& unitTextFormat() const { return unitTextFormat_; }
  void setUnitTextFormat(std::optional<display::TextFormat> format);
  double unitTextGap() const { return unitTextGap_; }
  void setUnitTextGap(double gap);

  // Skins stretched over the whole control; a state without one shows the plain skin.
  const std::shared_ptr<display::DisplayObject>& backgroundSkin() const { return backgroundSkin_.object; }
  void setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin);
  const std::shared_ptr<display::DisplayObject>& backgroundDisabledSkin() const {
    return backgroundDisabledSkin_.object;
  }
  void setBackgroundDisabledSkin(std::shared_ptr<display::DisplayObject> skin);
  const std::shared_ptr<display::DisplayObject>& backgroundFocusedSkin() const { return backgroundFocusedSkin_.object; }
  void setBackgroundFocusedSkin(std::shared_ptr<display::DisplayObject> skin);

  // The editor: made at initialisation by this factory, else by the kit's default one.
  const TextEditorFactory& textEditorFactory() const { return textEditorFactory_; }
  void setTextEditorFactory(TextEditorFactory factory);
  // Null before initialisation, or when no platform gives editors.
  runtime::NativeTextEditor* textEditor() const { return editor_.get(); }

  bool hasFocus() const { return focused_; }
  // Gives the editor the keyboard focus; with a point of this control, the
  // caret goes to the character there. Nothing happens while disabled or not
  // shown (off the stage, or under a hidden parent).
  void setFocus(std::optional<display::Point> localPoint = std::nullopt);
  void clearFocus();
  void selectRange(int begin, int end);

  // Where the text is drawn and the editor stands, in the control's space.
  display::Rect textBox() const;

  display::DisplayObject* hitTest(display::Point local) override;
  // While editing, what the editor shows (the drawn text stands aside then).
  std::string visibleText() const override;
  void dispose() override;
  std::string className() const override { return "TextInput"; }

 protected:
  void initialize() override;
  void draw() override;

  // Touches on the input. By default the touch that begins on it is followed,
  // and the editor is focused where it ends while still over the input (or at
  // once, for an editor that focuses when a touch begins); a touch that a list
  // claimed for a drag focuses nothing. Subclasses replace it.
  virtual void touchHandler(display::TouchEvent& e);
  // The text cursor for a mouse hovering over the input, put back when it leaves.
  void showTextCursorOnHover(const display::TouchEvent& e);
  int touchPointID() const { return touchPointID_; }
  void setTouchPointID(int id) { touchPointID_ = id; }

  virtual runtime::NativeTextEditorKind editorKind() const { return runtime::NativeTextEditorKind::SingleLine; }
  virtual bool isMultiline() const { return false; }

 private:
  void paddingChanged() override { invalidate(INVALIDATION_FLAG_LAYOUT); }

  struct Skin {
    std::shared_ptr<display::DisplayObject> object;
    double originalWidth = 0;
    double originalHeight = 0;
  };
  // What the editor was last told, so that a redraw calls it only for changes.
  struct EditorState {
    std::optional<runtime::NativeTextStyle> style;
    std::optional<bool> password;
    std::optional<bool> editable;
  };

  static void assignSkin(Skin& slot, std::shared_ptr<display::DisplayObject> skin);
  const Skin& currentSkin() const;
  display::TextFormat resolvedTextFormat() const;
  display::TextFormat resolvedPromptFormat() const;
  std::string drawnText() const;
  void createEditor();
  void syncEditor();
  void placeEditor();
  bool isShowing() const;
  void setTextCursorShown(bool on);

  void onTouch(display::Event& e);
  void onStageTouch(display::Event& e);
  void onEnterFrame(display::Event& e);
  void onRemovedFromStage(display::Event& e);
  void onEditorChange();
  void onEditorFocusIn();
  void onEditorFocusOut();
  void onFocusManagerChange(display::Event& e);
  void releaseFocusManager();
  void commitText(std::string text);

  std::string text_;
  std::string prompt_;
  std::optional<std::string> restrict_;
  std::optional<TextRestrict> restrictRule_;
  int maxChars_ = 0;
  bool displayAsPassword_ = false;
  bool isEditable_ = true;
  display::TextFormat textFormat_;
  std::optional<display::TextFormat> promptFormat_;
  std::string unitText_;
  std::optional<display::TextFormat> unitTextFormat_;
  double unitTextGap_ = kDefaultUnitTextGap;
  Skin backgroundSkin_;
  Skin backgroundDisabledSkin_;
  Skin backgroundFocusedSkin_;
  std::shared_ptr<display::DisplayObject> shownSkin_;

  TextEditorFactory textEditorFactory_;
  std::unique_ptr<runtime::NativeTextEditor> editor_;
  EditorState editorState_;
  bool focused_ = false;
  int touchPointID_ = -1;
  bool textCursorShown_ = false;
  std::weak_ptr<display::DisplayObject> hoverStage_;
  std::weak_ptr<display::EventDispatcher> focusManager_;  // the focus scopes while editing

  std::shared_ptr<display::Sprite> textLayer_;  // clips the drawn text to the text box
  std::shared_ptr<display::TextField> textDisplay_;
  std::shared_ptr<display::TextField> promptDisplay_;
  std::shared_ptr<display::TextField> unitDisplay_;
};

}  // namespace platform::controls
