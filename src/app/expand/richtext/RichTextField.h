#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/expand/richtext/IRTFPlugin.h"
#include "app/expand/richtext/SpriteDescription.h"
#include "app/expand/richtext/SpriteRenderer.h"
#include "app/expand/richtext/TextRenderer.h"
#include "platform/display/Sprite.h"

namespace app {

// A classic text field that carries pictures inside its text. Each picture
// stands in the text as one ideographic space (U+3000) whose format makes its
// box as large as the picture plus a margin; a layer above the text draws the
// pictures of the lines in view over their placeholders. Indexes count UTF-16
// units, as the text does.
class RichTextField : public platform::display::Sprite {
 public:
  static constexpr std::string_view DYNAMIC = TextRenderer::DYNAMIC;
  static constexpr std::string_view INPUT = TextRenderer::INPUT;
  static constexpr std::string_view version = "2.0.2";
  static constexpr char16_t kPlaceholder = u'\u3000';
  // The placeholder as UTF-8, for text built around it.
  static constexpr std::string_view kPlaceholderUtf8 = "\xE3\x80\x80";

  RichTextField();
  ~RichTextField() override;

  // Adds text and pictures at the end; in HTML mode the text is one new paragraph.
  void append(std::string_view newText, const std::vector<SpriteDescription>& newSprites = {},
              bool autoWordWrap = false, const platform::display::TextFormat* format = nullptr);
  // Replaces the characters [startIndex, endIndex) by plain text and pictures.
  void replace(int startIndex, int endIndex, std::string_view newText,
               const std::vector<SpriteDescription>& newSprites = {});
  // Inserts one picture; an index outside the text puts it at the end. A source
  // that yields no picture throws std::invalid_argument and inserts nothing.
  void insertSprite(const SpriteDescription::Source& newSprite, int index = -1, bool autoRender = true,
                    bool cache = false);

  void setSize(double width, double height);
  double viewWidth() const { return viewWidth_; }
  double viewHeight() const { return viewHeight_; }
  bool isSpriteAt(int index) const;
  void clear();

  const std::string& type() const { return textRenderer_->type(); }
  void setType(std::string_view type);

  TextRenderer* textfield() const { return textRenderer_.get(); }
  const std::shared_ptr<platform::display::Sprite>& sprite() const { return spriteRenderer_->container(); }
  SpriteRenderer* spriteRenderer() const { return spriteRenderer_.get(); }

  void setPlaceholderMarginH(int margin) { placeholderMarginH_ = margin; }
  void setPlaceholderMarginV(int margin) { placeholderMarginV_ = margin; }
  platform::display::Color placeholderColor() const { return placeholderColor_; }
  void setPlaceholderColor(platform::display::Color rgb) { placeholderColor_ = rgb; }

  // The text with its placeholders, its length, the text without them and that length.
  std::string content() const;
  int contentLength() const;
  std::string text() const;
  int textLength() const;

  platform::display::DisplayObject* getSprite(int index) const { return spriteRenderer_->getSprite(index); }
  int numSprites() const { return spriteRenderer_->numSprites(); }

  int caretIndex() const { return textRenderer_->caretIndex(); }
  void setCaretIndex(int index) { textRenderer_->setSelection(index, index); }

  const platform::display::TextFormat& defaultTextFormat() const { return textRenderer_->defaultTextFormat(); }
  // A format with a colour also gives the placeholders that colour.
  void setDefaultTextFormat(const platform::display::TextFormat& format);

  // The exchange format: <rtf> with <htmlText> or <text> (placeholders left
  // out) and <sprites>; importXML appends what such a document holds.
  std::string exportXML() const;
  void importXML(std::string_view data);
  // The text with each picture turned back into its emoticon code ("face7" -> "/:07").
  std::string sendContent() const;

  void addPlugin(std::shared_ptr<IRTFPlugin> plugin);

  bool html = false;
  // Above 0, pictures taller than this are scaled down to it.
  int lineHeight = 0;
  // After an append the field shows its last line instead of keeping its scroll.
  bool autoScroll = false;

  std::string className() const override { return "RichTextField"; }

 private:
  struct Made {
    std::shared_ptr<platform::display::DisplayObject> sprite;
    std::string className;
  };
  static Made make(const SpriteDescription::Source& source);
  platform::display::TextFormat calcPlaceholderFormat(double width, double height);
  void insertBatch(std::vector<SpriteDescription> sprites, int start, int end);
  void onTextChange(platform::display::Event& e);
  void onTextScroll(platform::display::Event& e);

  double viewWidth_ = 0;
  double viewHeight_ = 0;
  std::shared_ptr<TextRenderer> textRenderer_;
  std::unique_ptr<SpriteRenderer> spriteRenderer_;
  platform::display::ClassicTextField formatCalculator_;
  std::vector<std::shared_ptr<IRTFPlugin>> plugins_;
  platform::display::Color placeholderColor_ = 0;
  int placeholderMarginH_ = 1;
  int placeholderMarginV_ = 0;
};

}  // namespace app
