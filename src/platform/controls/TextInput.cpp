/*
 * Draws its text with plain text fields while idle and hands over to a native text editor while it
 * has the focus. text_ is the shared state: setText() pushes it to the editor, and typing comes
 * back through onEditorChange(), which applies the typing rules before commitText() stores the
 * result. A touch leads to setFocus(), but focused_ changes only in onEditorFocusIn() and
 * onEditorFocusOut(). Setters mostly store and invalidate; draw() then picks the skin, measures,
 * places the parts and syncs the editor. The editor is made on initialization and can be null, so
 * code that uses it checks first.
 */
#include "platform/controls/TextInput.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Utf16.h"
#include "platform/controls/FocusManager.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEngine.h"
#include "platform/runtime/NativeTextEditorFactory.h"
#include "platform/runtime/Runtime.h"

namespace platform::controls {
namespace {
using display::Matrix;
using display::Point;
using display::Rect;
using display::TextFormat;
using display::TouchEvent;
using display::TouchPhase;
using runtime::Utf16;

// In UTF-8 every byte after a character's first has the top bits 10. "é" is C3 A9: A9 & C0 gives
// 80, a continuation, while C3 & C0 gives C0.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first `units` UTF-16 units of a text, never splitting a character.
std::string firstUnits(std::string_view utf8, std::size_t units) {
  std::size_t i = 0, counted = 0;
  while (i < utf8.size()) {
    std::size_t length = 1;
    const long c = Utf16::decodeUtf8At(utf8, i, length);
    // Characters above U+FFFF take a surrogate pair. With 2 units allowed, "a" followed by an
    // emoji and "b" gives just "a": the emoji would make 3, and the loop stops there instead of
    // skipping on to "b".
    const std::size_t w = c > 0xFFFF ? 2 : 1;
    if (counted + w > units) break;
    counted += w;
    i += length;
  }
  return std::string(utf8.substr(0, i));
}

struct Edit {
  std::string text;
  // Counted in UTF-16 units from the start of the text, not in bytes.
  int caret = 0;
};

// Applies what may be typed to one change of the editor. Only what the change
// added is checked, found as the part between the longest common start and
// end of the texts before and after: text the app set, which may break the
// rules, is left alone, and deleting is always allowed.
Edit applyTypingRules(const std::string& before, const std::string& after, const TextRestrict* restrict,
                      int maxChars) {
  // Example with a rule that admits digits only: "12" becomes "1a2", so head is 1, tail is 1 and
  // the added part is "a". The filter empties it, and the result is "12" with the caret at 1.
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t head = 0;
  while (head < shorter && before[head] == after[head]) ++head;
  // The comparison goes by bytes and can stop inside a character. "é" (C3 A9) replaced by "è" (C3
  // A8) shares its first byte, so head steps back from 1 to 0 and the whole character counts as
  // added.
  while (head > 0 && ((head < after.size() && isContinuation(after[head])) ||
                      (head < before.size() && isContinuation(before[head]))))
    --head;
  // Limited to what head left over, so the two parts cannot overlap. From "aa" to "aaa" head is 2
  // and tail stays 0, which leaves one added "a".
  std::size_t tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  while (tail > 0 && isContinuation(after[after.size() - tail])) --tail;

  std::string added = after.substr(head, after.size() - head - tail);
  // Filtered before the length check, so refused characters use up none of the room.
  if (restrict) added = restrict->filter(added);
  if (maxChars > 0) {
    const std::size_t kept = Utf16::length(std::string_view(before).substr(0, head)) +
                             Utf16::length(std::string_view(before).substr(before.size() - tail));
    // With a limit of 5 and 4 units kept, room is 1 and a pasted "xyz" shrinks to "x". Text
    // already over the limit gets room 0; without that test the unsigned subtraction would wrap to
    // a huge number.
    const std::size_t room = kept >= std::size_t(maxChars) ? 0 : std::size_t(maxChars) - kept;
    if (Utf16::length(added) > room) added = firstUnits(added, room);
  }
  Edit e;
  e.caret = int(Utf16::length(std::string_view(after).substr(0, head)) + Utf16::length(added));
  e.text = after.substr(0, head) + added + after.substr(after.size() - tail);
  return e;
}

std::size_t codePointCount(std::string_view utf8) {
  // Counts the bytes that begin a character, so "né1", four bytes long, gives 3.
  std::size_t n = 0;
  for (char c : utf8)
    if (!isContinuation(c)) ++n;
  return n;
}

// The natural size of one line of text, gutters included; nothing without a text engine.
struct TextSize {
  double width = 0;
  double height = 0;
};
TextSize measure(std::string_view text, const TextFormat& format) {
  display::TextEngine* engine = display::TextEngine::instance();
  if (!engine) return {};
  display::LayoutOptions o;
  o.autoWidth = true;
  // Gives an empty text a format to take its line height from.
  o.emptyFormat = format;
  const auto layout = engine->layoutPlain(text, format, o);
  return {layout->width(), layout->textHeight() + 2 * display::LayoutOptions::kGutter};
}

// From the object's space to device pixels of the surface, through the display's viewport.
Matrix toDevice(const display::DisplayObject& object) {
  const display::Stage* stage = object.stage();
  Matrix m = object.getTransformationMatrix(stage);
  const display::Display* d = display::Display::current();
  // The viewport applies only to the stage of the current display, and the size test guards the
  // divisions. A stage 400 wide in a viewport 800 wide at x 100 takes stage x 50 to 50 * 2 + 100 =
  // 200.
  if (stage && d && stage == d->stage().get() && stage->stageWidth() > 0 && stage->stageHeight() > 0) {
    const Rect& vp = d->viewPort();
    m = m.then(Matrix::scaling(vp.width / stage->stageWidth(), vp.height / stage->stageHeight()))
            .then(Matrix::translation(vp.x, vp.y));
  }
  return m;
}

runtime::NativeTextStyle editorStyle(const TextFormat& resolved, double deviceScale) {
  runtime::NativeTextStyle s;
  s.fontFamily = resolved.font.value_or("");
  // The editor works in device pixels, so the font grows with the display: size 20 at a scale of
  // 1.5 becomes 30. Fields the format leaves unset get plain defaults.
  s.fontSize = resolved.size.value_or(TextFormat::kDefaultSize) * deviceScale;
  s.color = display::rgb(resolved.color.value_or(0));
  s.bold = resolved.bold.value_or(false);
  s.italic = resolved.italic.value_or(false);
  s.align = resolved.align.value_or(display::TextAlign::Left);
  return s;
}
}  // namespace

TextInput::TextInput()
    : textLayer_(std::make_shared<display::Sprite>()),
      textDisplay_(std::make_shared<display::TextField>(0, 0)),
      promptDisplay_(std::make_shared<display::TextField>(0, 0)),
      unitDisplay_(std::make_shared<display::TextField>(0, 0)) {
  // The drawn texts take no touches: the input takes them all, for the editor.
  for (auto* t : {textDisplay_.get(), promptDisplay_.get(), unitDisplay_.get()}) {
    t->setTouchable(false);
    t->setVAlign(display::TextField::VerticalAlign::Center);
  }
  textLayer_->setTouchable(false);
  // Its own width follows its text, because textBox() subtracts that width from the room for the
  // typed text.
  unitDisplay_->setAutoSize(display::TextField::AutoSize::Horizontal);
  // Prompt and text share a layer that draw() clips to the text box; the unit text stays outside
  // it.
  textLayer_->addChild(promptDisplay_);
  textLayer_->addChild(textDisplay_);
  addChild(textLayer_);
  addChild(unitDisplay_);
  addEventListener(TouchEvent::TOUCH, this, &TextInput::onTouch);
  addEventListener(display::Event::REMOVED_FROM_STAGE, this, &TextInput::onRemovedFromStage);
}

TextInput::~TextInput() {
  // The handlers capture this, so they must be gone before the input is.
  if (editor_) editor_->setHandlers({});
  setTextCursorShown(false);
}

void TextInput::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // text_ is already updated here, so if the editor reports this change back, commitText() sees
  // equal text and sends no second event.
  if (editor_ && editor_->text() != text_) editor_->setText(text_);
  invalidate(INVALIDATION_FLAG_DATA);
  dispatchEventWith(display::Event::CHANGE);
}

void TextInput::setPrompt(std::string prompt) {
  if (prompt == prompt_) return;
  prompt_ = std::move(prompt);
  invalidate(INVALIDATION_FLAG_DATA);
}

void TextInput::setRestrict(std::optional<std::string> pattern) {
  restrict_ = std::move(pattern);
  // Dropped first, so that clearing the pattern also clears the rule. The current text is not
  // filtered again; the rule meets the next edit.
  restrictRule_.reset();
  if (restrict_) restrictRule_.emplace(*restrict_);
}

void TextInput::setDisplayAsPassword(bool on) {
  if (on == displayAsPassword_) return;
  displayAsPassword_ = on;
  invalidate(INVALIDATION_FLAG_DATA);
}

void TextInput::setIsEditable(bool on) {
  if (on == isEditable_) return;
  isEditable_ = on;
  invalidate(INVALIDATION_FLAG_STATE);
}

void TextInput::setIsEnabled(bool on) {
  if (!on) {
    // The touch is forgotten and the editing ended before the flag changes, so a disabled input
    // keeps neither the keyboard nor the text cursor.
    touchPointID_ = -1;
    clearFocus();
    setTextCursorShown(false);
  }
  Control::setIsEnabled(on);
}

void TextInput::setTextFormat(display::TextFormat format) {
  textFormat_ = std::move(format);
  invalidate(INVALIDATION_FLAG_STYLES);
}

void TextInput::setPromptFormat(std::optional<display::TextFormat> format) {
  promptFormat_ = std::move(format);
  invalidate(INVALIDATION_FLAG_STYLES);
}

void TextInput::setUnitText(std::string text) {
  if (text == unitText_) return;
  unitText_ = std::move(text);
  invalidate(INVALIDATION_FLAG_DATA);
}

void TextInput::setUnitTextFormat(std::optional<display::TextFormat> format) {
  unitTextFormat_ = std::move(format);
  invalidate(INVALIDATION_FLAG_STYLES);
}

void TextInput::setUnitTextGap(double gap) {
  if (gap == unitTextGap_) return;
  unitTextGap_ = gap;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void TextInput::assignSkin(Skin& slot, std::shared_ptr<display::DisplayObject> skin) {
  // The size is recorded now because draw() later stretches the skin to the input. Reading it then
  // would feed the input's own size back into its measurement.
  slot.object = std::move(skin);
  // The size it comes with is what the input measures itself by.
  slot.originalWidth = slot.object ? slot.object->width() : 0;
  slot.originalHeight = slot.object ? slot.object->height() : 0;
}

void TextInput::setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin) {
  assignSkin(backgroundSkin_, std::move(skin));
  invalidate(INVALIDATION_FLAG_SKIN);
}

void TextInput::setBackgroundDisabledSkin(std::shared_ptr<display::DisplayObject> skin) {
  assignSkin(backgroundDisabledSkin_, std::move(skin));
  invalidate(INVALIDATION_FLAG_SKIN);
}

void TextInput::setBackgroundFocusedSkin(std::shared_ptr<display::DisplayObject> skin) {
  assignSkin(backgroundFocusedSkin_, std::move(skin));
  invalidate(INVALIDATION_FLAG_SKIN);
}

void TextInput::setTextEditorFactory(TextEditorFactory factory) {
  textEditorFactory_ = std::move(factory);
  // Before initialization the factory is just kept, since initialize() makes the first editor.
  // Afterwards the focus is given up while the old editor still exists, and only then is it
  // replaced.
  if (!isInitialized()) return;
  clearFocus();
  createEditor();
  invalidate(INVALIDATION_FLAG_STATE);
}

void TextInput::initialize() { createEditor(); }

void TextInput::createEditor() {
  if (editor_) editor_->setHandlers({});
  editor_.reset();
  // Records what was last pushed to the editor. It starts afresh with a new one, so syncEditor()
  // does not compare against settings the old editor had.
  editorState_ = {};
  if (textEditorFactory_) editor_ = textEditorFactory_(editorKind());
  if (!editor_) editor_ = KitDefaults::makeTextEditor(editorKind());
  // Neither source has to supply an editor. The input then still draws its text but cannot be
  // edited.
  if (!editor_) return;
  editor_->setHandlers({[this] { onEditorChange(); }, [this] { onEditorFocusIn(); }, [this] { onEditorFocusOut(); },
                        [this] { dispatchEventWith(ENTER); }});
  editor_->setVisible(false);
  editor_->setText(text_);
}

const TextInput::Skin& TextInput::currentSkin() const {
  // Disabled wins over focused, and a state without a skin of its own falls back to the plain one.
  // That may be empty too, in which case draw() measures the texts instead.
  if (!isEnabled() && backgroundDisabledSkin_.object) return backgroundDisabledSkin_;
  if (focused_ && backgroundFocusedSkin_.object) return backgroundFocusedSkin_;
  return backgroundSkin_;
}

display::TextFormat TextInput::resolvedTextFormat() const { return textFormat_.over(TextFormat::defaults()); }

display::TextFormat TextInput::resolvedPromptFormat() const {
  // What the prompt format leaves unset comes from the text format, and after that from the
  // defaults.
  return promptFormat_ ? promptFormat_->over(resolvedTextFormat()) : resolvedTextFormat();
}

std::string TextInput::drawnText() const {
  if (!displayAsPassword_ || isMultiline()) return text_;
  std::string bullets;
  // One bullet for each code point, not each byte, so accented letters do not show as two.
  for (std::size_t i = codePointCount(text_); i > 0; --i) bullets += kPasswordBullet;
  return bullets;
}

display::Rect TextInput::textBox() const {
  // Reads the unit's width and the input's actual size, so both must be current. At 200 wide with
  // paddings of 10 and a unit of 30 plus a gap of 5, the box is 200 - 20 - 35 = 145 wide.
  const double unitSpace = unitText_.empty() ? 0 : unitDisplay_->width() + unitTextGap_;
  return {paddingLeft(), paddingTop(), std::max(0.0, actualWidth() - paddingLeft() - paddingRight() - unitSpace),
          std::max(0.0, actualHeight() - paddingTop() - paddingBottom())};
}

void TextInput::draw() {
  const Skin& skin = currentSkin();
  // Children change only when the skin does. The parent test leaves alone a skin that has since
  // moved elsewhere, and index 0 keeps the new one behind the texts.
  if (skin.object != shownSkin_) {
    if (shownSkin_ && shownSkin_->parent() == this) removeChild(shownSkin_.get());
    shownSkin_ = skin.object;
    if (shownSkin_) addChildAt(shownSkin_, 0);
  }

  const TextFormat textFormat = resolvedTextFormat();
  const TextFormat promptFormat = resolvedPromptFormat();
  const auto vAlign =
      isMultiline() ? display::TextField::VerticalAlign::Top : display::TextField::VerticalAlign::Center;
  textDisplay_->setText(drawnText());
  textDisplay_->setFormat(textFormat);
  textDisplay_->setWordWrap(isMultiline());
  textDisplay_->setVAlign(vAlign);
  promptDisplay_->setText(prompt_);
  promptDisplay_->setFormat(promptFormat);
  promptDisplay_->setWordWrap(isMultiline());
  promptDisplay_->setVAlign(vAlign);
  unitDisplay_->setText(unitText_);
  unitDisplay_->setFormat(unitTextFormat_ ? unitTextFormat_->over(promptFormat) : promptFormat);

  // Measured: the skin's own size (a themed input is as large as its skin,
  // whatever it holds), else one line of the text or prompt inside the paddings.
  double measuredWidth = skin.originalWidth, measuredHeight = skin.originalHeight;
  // The wider of text and prompt counts, so the prompt still fits when the text is shorter. The
  // unit's width is usable here because its text and format were set above.
  if (!skin.object) {
    const TextSize textSize = measure(drawnText(), textFormat);
    const TextSize promptSize = measure(prompt_, promptFormat);
    const double unitSpace = unitText_.empty() ? 0 : unitDisplay_->width() + unitTextGap_;
    measuredWidth = paddingLeft() + std::max(textSize.width, promptSize.width) + unitSpace + paddingRight();
    measuredHeight = paddingTop() + std::max(textSize.height, promptSize.height) + paddingBottom();
  }
  // Has to come before the skin and the text box are laid out, as both take the actual size.
  setSizeInternal(valueOrMeasured(explicitWidth(), measuredWidth), valueOrMeasured(explicitHeight(), measuredHeight),
                  false);

  if (shownSkin_) {
    shownSkin_->setPosition(0, 0);
    shownSkin_->setWidth(actualWidth());
    shownSkin_->setHeight(actualHeight());
  }
  const Rect box = textBox();
  textLayer_->setPosition(box.x, box.y);
  textLayer_->setClipRect(Rect{0, 0, box.width, box.height});
  for (auto* t : {textDisplay_.get(), promptDisplay_.get()}) {
    t->setWidth(box.width);
    t->setHeight(box.height);
  }
  unitDisplay_->setHeight(box.height);
  // Set against the right padding: with a width of 200, a padding of 10 and a unit of 30 it starts
  // at 160.
  unitDisplay_->setPosition(actualWidth() - paddingRight() - unitDisplay_->width(), box.y);

  // The editor stands in for the drawn text while it has the focus.
  textDisplay_->setVisible(!focused_ && !text_.empty());
  promptDisplay_->setVisible(!focused_ && text_.empty() && !prompt_.empty());
  unitDisplay_->setVisible(!unitText_.empty());

  // Synced even without the focus, so the editor has its style before it is first shown. Placing
  // it could make it visible, so that waits for the focus.
  syncEditor();
  if (focused_) placeEditor();
}

void TextInput::syncEditor() {
  if (!editor_) return;
  const Matrix m = toDevice(*this);
  const runtime::NativeTextStyle style = editorStyle(resolvedTextFormat(), std::hypot(m.c, m.d));
  // Each setting is pushed only if it differs from the last one pushed, because this runs on every
  // frame while focused. The style holds the scaled font size, so a resized display also leads to
  // a push.
  if (editorState_.style != style) {
    editor_->setStyle(style);
    editorState_.style = style;
  }
  const bool password = displayAsPassword_ && !isMultiline();
  if (editorState_.password != password) {
    editor_->setDisplayAsPassword(password);
    editorState_.password = password;
  }
  if (editorState_.editable != isEditable_) {
    editor_->setEditable(isEditable_);
    editorState_.editable = isEditable_;
  }
}

bool TextInput::isShowing() const {
  if (!stage()) return false;
  // The editor is not a child of the input, so a hidden ancestor does not hide it by itself; the
  // whole chain of parents has to be checked.
  for (const display::DisplayObject* o = this; o; o = o->parent())
    if (!o->visible()) return false;
  return true;
}

void TextInput::placeEditor() {
  if (!editor_) return;
  syncEditor();
  const Rect r = toDevice(*this).mapRect(textBox());
  if (!(editor_->bounds() == r)) editor_->setBounds(r);
  // If an ancestor is hidden during editing, the editor is hidden with it, yet the input stays
  // focused and shows it again once the ancestor returns.
  const bool show = isShowing();
  if (editor_->isVisible() != show) editor_->setVisible(show);
}

void TextInput::setFocus(std::optional<display::Point> localPoint) {
  // An editor that cannot be seen could not take the keyboard either.
  if (!isEnabled() || !isShowing() || !editor_) return;
  // Under an open pop-up the keyboard belongs to the pop-up.
  if (FocusManager* fm = FocusManager::current(); fm && !fm->isInActiveScope(this)) return;
  // Brings size and text box up to date before the editor is placed by them.
  if (isInvalid()) validate();
  placeEditor();
  std::optional<Point> at;
  // Turned into device pixels, the space the editor's bounds are in. Without a point, the editor
  // gets none and the caret is left to it.
  if (localPoint) at = toDevice(*this).apply(*localPoint);
  editor_->setFocus(at);
}

void TextInput::clearFocus() {
  // If the editor reports the loss at once, onEditorFocusOut() has already run and the check below
  // finds nothing left to do.
  if (editor_ && editor_->hasFocus()) editor_->clearFocus();
  // An editor that lost the focus without telling still leaves the input unfocused.
  if (focused_) onEditorFocusOut();
}

void TextInput::selectRange(int begin, int end) {
  if (editor_) editor_->selectRange(begin, end);
}

void TextInput::onEditorFocusIn() {
  if (focused_) return;
  focused_ = true;
  addEventListener(display::Event::ENTER_FRAME, this, &TextInput::onEnterFrame);
  if (FocusManager* fm = FocusManager::current(); fm && fm->isInActiveScope(this)) {
    // Claimed before listening, so the claim's own change event does not come back to this input.
    fm->setFocus(this);
    // A pop-up that opens, or another object that takes the focus, ends the editing.
    fm->addEventListener(display::Event::CHANGE, this, &TextInput::onFocusManagerChange);
    // Remembered because another manager may be current by the time the focus is lost. The weak
    // reference does not keep it alive.
    focusManager_ = fm->weak_from_this();
  }
  invalidate(INVALIDATION_FLAG_STATE);
  validate();  // at once: the drawn text must not show under the editor
  placeEditor();
  // Sent last, so listeners find the editor already in place.
  dispatchEventWith(FOCUS_IN);
}

void TextInput::onFocusManagerChange(display::Event& e) {
  if (focused_ && static_cast<FocusManager*>(e.target())->focus() != this) clearFocus();
}

void TextInput::releaseFocusManager() {
  auto fm = std::static_pointer_cast<FocusManager>(focusManager_.lock());
  focusManager_.reset();
  if (!fm) return;
  // Stops listening before letting go, so giving up the focus does not call back into this input.
  // If another object has taken the focus, it keeps it.
  fm->removeEventListener(display::Event::CHANGE, this, &TextInput::onFocusManagerChange);
  if (fm->focus() == this) fm->setFocus(nullptr);
}

void TextInput::onEditorFocusOut() {
  if (!focused_) return;
  // Cleared before anything else, so a nested clearFocus() finds the input unfocused and does not
  // repeat these steps.
  focused_ = false;
  removeEventListener(display::Event::ENTER_FRAME, this, &TextInput::onEnterFrame);
  releaseFocusManager();
  if (editor_) editor_->setVisible(false);
  invalidate(INVALIDATION_FLAG_STATE);
  // Done at once, so the drawn text returns as the editor disappears and not a frame later.
  validate();
  dispatchEventWith(FOCUS_OUT);
}

void TextInput::onEnterFrame(display::Event&) {
  // The editor follows the input when a container scrolls or moves it.
  if (focused_) placeEditor();
}

void TextInput::onEditorChange() {
  if (!editor_) return;
  const std::string edited = editor_->text();
  // text_ still holds the text from before the edit, which is what the rules compare against.
  Edit e = applyTypingRules(text_, edited, restrictRule_ ? &*restrictRule_ : nullptr, maxChars_);
  // Written back only if the rules changed something, with the caret put behind what was kept. A
  // wholly refused key leaves text_ as it was, so commitText() sends no event.
  if (e.text != edited) {
    editor_->setText(e.text);
    editor_->selectRange(e.caret, e.caret);
  }
  commitText(std::move(e.text));
}

void TextInput::commitText(std::string text) {
  // Unlike setText(), this does not push to the editor, which already holds this text.
  if (text == text_) return;
  text_ = std::move(text);
  invalidate(INVALIDATION_FLAG_DATA);
  dispatchEventWith(display::Event::CHANGE);
}

void TextInput::onTouch(display::Event& e) { touchHandler(static_cast<TouchEvent&>(e)); }

void TextInput::touchHandler(display::TouchEvent& e) {
  if (!isEnabled()) {
    touchPointID_ = -1;
    return;
  }
  showTextCursorOnHover(e);
  // Decides whether the focus comes when the touch ends or as soon as it begins. Without an editor
  // it counts as the end, where setFocus() then does nothing.
  const bool focusOnEnd = !editor_ || editor_->setsFocusOnTouchEnded();
  if (touchPointID_ >= 0) {
    // While one touch is tracked, only its own end matters; other fingers are ignored.
    const display::Touch* touch = e.getTouch(this, TouchPhase::Ended, touchPointID_);
    if (!touch) return;
    // Forgotten before the checks below, so a release that gives no focus still lets the next
    // touch begin.
    touchPointID_ = -1;
    display::Stage* s = stage();
    if (!focusOnEnd || !s) return;
    // A touch that another object has claimed belongs to that object and must not open the editor.
    const display::DisplayObject* claimant = s->touchClaimant(touch->id);
    if (claimant && claimant != this) return;
    // The finger must lift over the input or one of its children, so sliding off cancels.
    if (!contains(s->hitTestStage(touch->globalX, touch->globalY))) return;
    setFocus(touch->getLocation(this));
    return;
  }
  const display::Touch* touch = e.getTouch(this, TouchPhase::Began);
  if (!touch) return;
  touchPointID_ = touch->id;
  if (!focusOnEnd) setFocus(touch->getLocation(this));
}

void TextInput::showTextCursorOnHover(const display::TouchEvent& e) {
  // Only ever turns the cursor on; onStageTouch() turns it off when the hover moves elsewhere.
  if (isEnabled() && e.getTouch(this, TouchPhase::Hover)) setTextCursorShown(true);
}

void TextInput::onStageTouch(display::Event& e) {
  const auto& te = static_cast<const TouchEvent&>(e);
  // The mouse hovers somewhere else now.
  if (!te.getTouch(this, TouchPhase::Hover) && te.getTouch(nullptr, TouchPhase::Hover)) setTextCursorShown(false);
}

void TextInput::setTextCursorShown(bool on) {
  if (on == textCursorShown_) return;
  textCursorShown_ = on;
  if (runtime::NativeTextEditorFactory* natives = runtime::Runtime::current().textEditors)
    natives->setTextCursor(on);
  // Removed from the stage it was added to, which need not be the input's present one. The weak
  // reference allows for that stage being gone.
  if (auto old = hoverStage_.lock()) old->removeEventListener(TouchEvent::TOUCH, this, &TextInput::onStageTouch);
  hoverStage_.reset();
  if (on) {
    if (display::Stage* s = stage()) {
      // The stage sees every hover, so it tells when the mouse has left the input.
      s->addEventListener(TouchEvent::TOUCH, this, &TextInput::onStageTouch);
      hoverStage_ = s->sharedFromThis();
    }
  }
}

void TextInput::onRemovedFromStage(display::Event& e) {
  // An event whose target is another object, such as a child, must not end the editing.
  if (e.target() != this) return;
  touchPointID_ = -1;
  clearFocus();
  setTextCursorShown(false);
}

display::DisplayObject* TextInput::hitTest(display::Point local) {
  if (display::DisplayObject* hit = Control::hitTest(local)) return hit;
  if (!visible() || !touchable()) return nullptr;
  // Empty areas count too, so an input without a skin can be touched anywhere within its size.
  return Rect{0, 0, actualWidth(), actualHeight()}.contains(local) ? this : nullptr;
}

// While focused the text field is hidden and the editor shows the text, so it is reported here, as
// bullets for a password. Otherwise the field itself shows it and this stays empty.
std::string TextInput::visibleText() const { return focused_ ? drawnText() : std::string(); }

void TextInput::dispose() {
  // Comes first, while editor and handlers are still in place, so the focus manager is released
  // and FOCUS_OUT goes out as usual.
  clearFocus();
  setTextCursorShown(false);
  if (editor_) editor_->setHandlers({});
  editor_.reset();
  Control::dispose();
}

}  // namespace platform::controls
