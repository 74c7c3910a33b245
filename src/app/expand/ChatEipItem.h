#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/expand/richtext/RichTextField.h"
#include "platform/base/TextFormat.h"
#include "platform/controls/Label.h"
#include "platform/display/Sprite.h"
#include "platform/display/classic/BitmapData.h"

namespace app {

// One run of text with emoticon codes, shown as a label of the controls kit
// with the emoticon pictures laid over it. The text is laid out off the screen
// in a rich text field, where each code gives way to a placeholder of its
// picture's size; the label draws the same HTML with the same text engine, so
// each picture lands on its placeholder. Content is read as the safe HTML
// subset only; the item itself is never shown.
class ChatEipItem : public platform::display::Sprite {
 public:
  static constexpr std::string_view EIP = "face";
  static constexpr std::string_view CODE = "/:";
  static constexpr double kMinHeight = 50;
  // The text wraps this much short of the viewport's width.
  static constexpr double kSideRoom = 40;

  // A code found in the text and where its search found it (UTF-16 units).
  struct Match {
    std::string value;
    int index = 0;
  };

  // Where emoticon numbers and pictures come from: the general lookups' table
  // (code -> picture number) and its packaged pictures. Tests point it at their own.
  struct FaceSource {
    // The emoticon codes in table order.
    std::function<std::vector<std::string>()> codes;
    std::function<std::optional<int>(const std::string& code)> number;
    std::function<std::shared_ptr<platform::display::BitmapData>(int number)> picture;
  };
  static FaceSource& faceSource();

  ChatEipItem(std::string content, std::string_view font);

  // The field that lays the text out.
  std::shared_ptr<RichTextField> mBody;

  // The item's height: the laid-out text's, at least kMinHeight.
  double height() const override { return itemHeight_; }
  double wrapWidth() const { return wrapWidth_; }
  const std::vector<Match>& matches() const { return matches_; }
  const std::string& content() const { return content_; }

  // Places the pictures and returns a new label showing the text with one
  // image per picture over its placeholder; the caller positions and validates it.
  std::shared_ptr<platform::controls::Label> getDisplayLabel();

  std::string className() const override { return "ChatEipItem"; }

 private:
  void searchCodes(const std::u16string& text);
  std::shared_ptr<platform::display::DisplayObject> pictureOf(const std::string& code) const;

  std::string content_;
  platform::display::TextFormat format_;
  std::vector<Match> matches_;
  double wrapWidth_ = 0;
  double itemHeight_ = kMinHeight;
  std::shared_ptr<platform::controls::Label> label_;
};

}  // namespace app
