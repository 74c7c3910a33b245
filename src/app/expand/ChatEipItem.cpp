/*
 * Lays out a text with emoticon codes and turns the result into a label with pictures on it. The
 * constructor does the text work: it parses the HTML, finds the codes through the face source,
 * cuts them out of the styled text and hands the rest to the field together with the pictures and
 * their indices. getDisplayLabel() then has the field place its pictures and copies them onto a
 * new label as images. The face source is shared by the whole run and read during construction, so
 * replacing it later does not change the codes an existing item has found.
 */
#include "app/expand/ChatEipItem.h"

#include <algorithm>
#include <cmath>

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/general/KStaticVO.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/themes/FontManager.h"
#include "app/utils/Singleton.h"
#include "platform/base/Utf16.h"
#include "platform/display/HtmlText.h"
#include "platform/display/Image.h"
#include "platform/display/classic/BitmapImage.h"

namespace app {
namespace display = platform::display;
namespace controls = platform::controls;
using platform::runtime::Utf16;

namespace {

// The emoticon codes of the static tables in the data store, in the server's order.
std::vector<std::string> storedCodes() {
  std::vector<std::string> codes;
  const auto& store = Data::getInstance().gameData;
  const auto tables = store ? store->kStaticVO() : nullptr;
  if (!tables || !tables->smiley) return codes;
  for (const auto& smile : *tables->smiley)
    if (smile && smile->code) codes.push_back(*smile->code);
  return codes;
}

// The general lookups' emoticon table and packaged pictures.
ChatEipItem::FaceSource defaultFaces() {
  // storedCodes goes in as a function, not as its result, so tables that arrive later are seen by
  // the next item built.
  return {storedCodes,
          [](const std::string& code) -> std::optional<int> {
            const auto& dict = GeneralModelLocator::getInstance().faceDict;
            const auto it = dict.find(code);
            if (it == dict.end()) return std::nullopt;
            return it->second;
          },
          [](int number) { return GeneralModelLocator::getInstance().getFace(number); }};
}

// The run's face source: the default one until a test points it elsewhere.
struct Faces {
  ChatEipItem::FaceSource source = defaultFaces();
};

// The picture's pixels in a transparent bitmap of its size.
std::shared_ptr<display::BitmapData> pixelsOf(display::DisplayObject& picture) {
  // Sizes round up so that a fractional edge is not cut off: a picture 23.2 wide gets a bitmap 24
  // wide. A picture without area gives null, which getDisplayLabel() skips.
  const int w = int(std::ceil(picture.width())), h = int(std::ceil(picture.height()));
  if (w <= 0 || h <= 0) return nullptr;
  auto out = std::make_shared<display::BitmapData>(w, h, true, 0x00FFFFFF);
  auto* bitmap = dynamic_cast<display::BitmapImage*>(&picture);
  // An unscaled bitmap is copied pixel for pixel. Anything else is drawn through a matrix carrying
  // the picture's own scale.
  if (bitmap && bitmap->bitmapData() && picture.scaleX() == 1 && picture.scaleY() == 1) {
    out->copyPixels(*bitmap->bitmapData(), {0, 0, double(w), double(h)}, {0, 0});
  } else {
    out->draw(picture, display::Matrix::scaling(picture.scaleX(), picture.scaleY()));
  }
  return out;
}

}  // namespace

// Returned by reference: an assignment to it changes the lookups of the whole run.
ChatEipItem::FaceSource& ChatEipItem::faceSource() { return Singleton<Faces>::get().source; }

ChatEipItem::ChatEipItem(std::string content, std::string_view font)
    : mBody(std::make_shared<RichTextField>()), content_(std::move(content)) {
  wrapWidth_ = Data::getInstance().screenData.viewPort().width - kSideRoom;
  mBody->setSize(wrapWidth_, kMinHeight);
  TextRenderer& field = *mBody->textfield();
  field.setMultiline(false);
  field.setWordWrap(false);
  field.setAutoSize(display::ClassicTextField::AutoSize::Left);
  field.setSelectable(false);
  mBody->html = true;
  if (auto named = FontManager::getInstance().getTextFormatByName(font)) format_ = *named;

  // Codes are searched in the text a member reads, so markup and character
  // references around them cannot shift a picture off its place.
  display::StyledText text = display::HtmlText::parse(content_, format_);
  searchCodes(text.text());
  std::vector<SpriteDescription> pictures;
  if (!matches_.empty()) {
    mBody->clear();
    mBody->html = true;
    // searchCodes() collects the matches code by code in table order, so they are sorted into
    // reading order here. Being stable, the sort keeps table order for matches at the same index.
    std::stable_sort(matches_.begin(), matches_.end(), [](const Match& a, const Match& b) { return a.index < b.index; });
    // A match's index serves for the order only. The place is looked up again in the shrinking
    // text, because each cut shifts what follows: in "hi/:a yo/:a" the code is found at 2 and 8,
    // but once the first is cut the second stands at 5, and 2 and 5 are the indices handed on.
    for (const Match& m : matches_) {
      const std::u16string code = Utf16::toUtf16(m.value);
      const std::size_t at = text.text().find(code);
      SpriteDescription d{pictureOf(m.value), std::nullopt};
      if (at != std::u16string::npos) {
        d.index = int(at);
        text.replace(int(at), int(at + code.size()), u"", format_);
      } else {
        // Reached when an overlapping code was cut first: if "/:a" and "/:ab" both match at 0 and
        // the shorter leads in the table, cutting it leaves "b" and the longer is no longer found.
        d.index = -1;
      }
      pictures.push_back(std::move(d));
    }
  }
  mBody->setDefaultTextFormat(format_);
  mBody->append(display::HtmlText::toHtml(text), pictures, true, &format_);

  // The text was measured as a single line so far. Wrapping is turned on just for text that
  // reaches the wrap width, and the height is read afterwards because wrapping changes it.
  if (field.boxWidth() >= wrapWidth_) {
    field.setMultiline(true);
    field.setWordWrap(true);
  }
  mBody->setSize(wrapWidth_, field.boxHeight());
  // A laid-out height of 63.7 gives 63, one of 20 gives the minimum of 50.
  itemHeight_ = std::max(kMinHeight, std::floor(field.boxHeight()));
  mBody->setSize(wrapWidth_, itemHeight_);
  addChild(mBody);
}

void ChatEipItem::searchCodes(const std::u16string& text) {
  const FaceSource& faces = faceSource();
  if (!faces.codes) return;
  for (const std::string& code : faces.codes()) {
    const std::u16string units = Utf16::toUtf16(code);
    // An empty code would match at `from` without moving it on, and the loop would not end.
    if (units.empty()) continue;
    std::size_t from = 0;
    while (from < text.size()) {
      const std::size_t at = text.find(units, from);
      if (at == std::u16string::npos) break;
      matches_.push_back({code, int(at)});
      from = at + units.size();
    }
  }
}

// Gives a display object in any case: an unknown code, an unset lookup or a missing picture ends
// in a bitmap image without pixels.
std::shared_ptr<display::DisplayObject> ChatEipItem::pictureOf(const std::string& code) const {
  const FaceSource& faces = faceSource();
  const auto number = faces.number ? faces.number(code) : std::nullopt;
  auto pixels = number && faces.picture ? faces.picture(*number) : nullptr;
  // A code without a picture still takes its place, as an empty one.
  return std::make_shared<display::BitmapImage>(std::move(pixels), true);
}

std::shared_ptr<controls::Label> ChatEipItem::getDisplayLabel() {
  // Must come before the loop below, which reads the positions the rendering gives the pictures.
  mBody->spriteRenderer()->doRender();
  auto label = std::make_shared<controls::Label>();
  label->setTextFormat(format_);
  label->setIsHTML(true);
  label->setWordWrap(true);
  label->setWidth(wrapWidth_);
  // The field's HTML is used, not content_, since the codes have been cut from it.
  label->setText(mBody->textfield()->htmlText());
  label->validate();
  const auto& layer = *mBody->sprite();
  for (int i = 0; i < layer.numChildren(); ++i) {
    display::DisplayObject& picture = *layer.getChildAt(i);
    auto pixels = pixelsOf(picture);
    if (!pixels) continue;
    auto image = std::make_shared<display::Image>(pixels->toTexture());
    image->setTouchable(false);
    // A picture's y counts from the field's sprite layer, so the layer's own offset is added.
    image->setPosition(picture.x(), picture.y() + layer.y());
    label->addChild(image);
  }
  label_ = label;
  return label;
}

}  // namespace app
