/*
 * Fills and lays out one row of a thread's post list. When the row gets a post, commitData sets
 * the header texts, avatarStep settles the picture, and bodyStep then builds or refills the body.
 * The body reports size changes to heightStep, which resizes the row and asks the page for a new
 * layout. avatarFetch_ ties pending picture callbacks to the current post. The header's children
 * exist only after initialize, so commitData, addImg and placeChildren check for them first.
 */
#include "app/module/interactive/PostDetailsListItemRenderer.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/expand/MyLabel.h"
#include "app/model/interactive/CommunityThemePostVO.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/TextAndImageSprite.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyAssetManager.h"
#include "app/themes/ResoucesManager.h"
#include "app/utils/MyDateFormat.h"
#include "app/utils/StringUtil.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr const char* kFirstFloorTextId = "10000213";  // the thread starter's floor
constexpr const char* kFloorTextId = "10000241";       // "{0}楼"
constexpr const char* kCarPrefix = "爱车 :";
constexpr display::Color kBlue = 0x0066AF;  // text colours are plain RGB, as the theme's
constexpr display::Color kGrey = 0x949494;
constexpr display::Color kLineGrey = platform::base::rgb(0xDDDDDD);
constexpr double kNameSize = 29;
constexpr double kInfoSize = 20;

// All labels get the same fixed box, so placeChildren can right-place the floor and time by
// subtracting TEXTWIDTH.
std::shared_ptr<controls::Label> makeLabel(double size, display::Color color, bool bold, display::TextAlign align) {
  auto label = std::make_shared<controls::Label>();
  label->setTextFormat(FontManager::appFormat(size, color, bold, align));
  // Names and floors come from members: shown as typed, never read as markup.
  label->setIsHTML(false);
  label->setWordWrap(false);
  label->setTouchable(false);
  label->setSize(PostDetailsListItemRenderer::TEXTWIDTH, PostDetailsListItemRenderer::TEXTHEIGHT);
  return label;
}

// Folds byte by byte and keeps the length, so an offset found in the folded copy fits the original
// too; bodyMarkup relies on that. The unsigned char parameter matters for UTF-8 bytes above 127,
// which as negative values would be undefined for tolower.
std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// Whether `at` starts the opening tag `<name` (followed by a blank, "/" or ">").
bool opensTag(const std::string& folded, std::size_t at, std::string_view name) {
  // The caller passes the index of a "<", so at + 1 is at most the string's size and compare
  // cannot throw; a tail that is too short just compares unequal.
  if (folded.compare(at + 1, name.size(), name) != 0) return false;
  const std::size_t after = at + 1 + name.size();
  // A tag cut off by the end of the text still counts as opened, so bodyMarkup drops it.
  if (after >= folded.size()) return true;
  const char c = folded[after];
  return c == '>' || c == '/' || std::isspace(static_cast<unsigned char>(c));
}

}  // namespace

PostDetailsListItemRenderer::PostDetailsListItemRenderer()
    // The queue's own failures show the narrow placeholder, the base row's choice for no width.
    : LoadImgDefaultListItemRenderer(nullptr, 0, 0),
      rowWidth_(Data::getInstance().screenData.viewPort().width),
      avatarPlaceholder_(AssetsManager::getInstance().getTexture("uiImg", "grussbg")) {
  drawsItsOwnTexts(*this, rowWidth_, kRoomBesideBody);
}

PostDetailsListItemRenderer::~PostDetailsListItemRenderer() = default;

std::shared_ptr<CommunityThemePostVO> PostDetailsListItemRenderer::post() const {
  return data().as<CommunityThemePostVO>();
}

// A missing post and a post without a picture both give an empty string, which avatarStep answers
// with the placeholder.
std::string PostDetailsListItemRenderer::loadUrl() const {
  auto vo = post();
  return vo ? vo->authorimg.value_or("") : std::string();
}

void PostDetailsListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  topLine_ = std::make_shared<display::Quad>(rowWidth_, 1, kLineGrey);
  topLine_->setTouchable(false);
  addChild(topLine_);
  _img = std::make_shared<display::Image>(avatarPlaceholder_);
  _img->setTouchable(false);
  addChild(_img);
  nameText_ = makeLabel(kNameSize, kBlue, true, display::TextAlign::Left);
  addChild(nameText_);
  titleText_ = makeLabel(kInfoSize, kGrey, false, display::TextAlign::Left);
  addChild(titleText_);
  typeText_ = makeLabel(kNameSize, kBlue, true, display::TextAlign::Right);
  addChild(typeText_);
  timeText_ = makeLabel(kInfoSize, kGrey, false, display::TextAlign::Right);
  addChild(timeText_);
}

void PostDetailsListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  if (!nameText_) return;
  // A picture still on its way belongs to the post the row showed before.
  avatarFetch_.end();
  auto vo = post();
  if (!vo) return;
  auto& assets = AssetsManager::getInstance();
  // The row at index 0 takes the fixed starter text and hides its top line. Other rows take the
  // number from the record's item, not from the list index, so item 5 reads "5楼".
  const bool first = index() == 0;
  typeText_->setText(first ? assets.getLanguage(kFirstFloorTextId)
                           : StringUtil::substitute(assets.getLanguage(kFloorTextId), {Value(vo->item)}));
  topLine_->setVisible(!first);
  showCut(*nameText_, vo->author.value_or(""));
  showCut(*titleText_, kCarPrefix + vo->carname.value_or(""));
  // The cast comes before the multiplication, so a dateline such as 1700000000 cannot overflow an
  // integer when it is multiplied by 1000.
  timeText_->setText(MyDateFormat::getDateStringByDate4(double(vo->dateline) * 1000));
  avatarStep();
}

void PostDetailsListItemRenderer::showCut(controls::Label& label, const std::string& text) {
  // A name longer than its field ends with "..." inside it rather than under the floor label.
  label.setText(MyLabel::cutToFit(text, [&](const std::string& candidate) {
    // Each trial text is set on the label itself, so the width is measured in its real font. The
    // outer setText then replaces the last trial with the chosen text.
    label.setText(candidate);
    return label.naturalWidth() <= TEXTWIDTH;
  }));
}

// Repeats the last step of commitData: with the picture loaded by now, avatarStep finds it and
// goes straight on to the body.
void PostDetailsListItemRenderer::addImg() {
  if (!_img || !post()) return;
  avatarStep();
}

// Every way out leads to the body. No usable address shows the placeholder, a loaded picture is
// shown at once, and otherwise a fetch starts and bodyStep waits for its first callback.
void PostDetailsListItemRenderer::avatarStep() {
  const std::string url = loadUrl();
  // An address without a dot counts as no picture, so "none" gets the placeholder while "a/b.jpg"
  // goes on to the loader.
  if (url.empty() || url.find('.') == std::string::npos) {
    showAvatar(avatarPlaceholder_, url);
    bodyStep();
    return;
  }
  MyAssetManager* loader = ResoucesManager::getInstance().assets();
  if (auto loaded = loader ? loader->getLoadedTexture(ResoucesManager::getBriefName(url)) : nullptr) {
    showAvatar(loaded, url);
    bodyStep();
    return;
  }
  // A row given another author's post must not show the earlier author's face meanwhile.
  if (url != avatarUrl_) showAvatar(avatarPlaceholder_, url);
  // The loader may hand over a picture and then call the continuation too: the body follows once.
  auto settled = std::make_shared<bool>(false);
  // Both callbacks share the flag through a shared_ptr because they may run after this function
  // has returned.
  ResoucesManager::getInstance().setData(
      platform::base::guard(avatarFetch_,
                            [this, settled](const std::shared_ptr<display::Texture>& texture) {
                              // Only the body is limited to one start: a picture that arrives
                              // after the continuation is still shown. exchange returns the old
                              // flag, so the first callback sees false and goes on, and later ones
                              // stop.
                              if (texture) showAvatar(texture, loadUrl());
                              if (std::exchange(*settled, true)) return;
                              bodyStep();
                            }),
      url, isCache(), platform::base::guard(avatarFetch_, [this, settled] {
        if (std::exchange(*settled, true)) return;
        bodyStep();
      }));
}

// The address is stored for the placeholder too, so a second avatarStep for the same address
// leaves the shown texture alone until the fetch answers.
void PostDetailsListItemRenderer::showAvatar(const std::shared_ptr<display::Texture>& texture, const std::string& url) {
  _img->setTexture(texture);
  avatarUrl_ = url;
}

void PostDetailsListItemRenderer::bodyStep() {
  auto vo = post();
  if (!vo) return;
  const std::string markup = bodyMarkup(vo->message.value_or(""));
  if (!textAndImg_) {
    auto body = std::make_shared<TextAndImageSprite>(markup, std::string(FontManager::BLACK_Text_TEXTFORMAT));
    body->refreshHandler = [this] { heightStep(); };
    body->setY(kBodyTop);
    textAndImg_ = body;
    addChild(body);
    return;
  }
  // Reached only by a body that already existed, since a new one gets its markup from the
  // constructor. Unchanged markup is not set again, but initContent runs either way.
  if (markup != textAndImg_->content()) textAndImg_->setContent(markup);
  textAndImg_->initContent();
  // The visibility window needs the list the row lies in.
  controls::List* list = owner();
  if (!list) return;
  textAndImg_->setScrollContainer(std::static_pointer_cast<controls::Scroller>(list->sharedFromThis()));
  textAndImg_->updateWindow();
}

// A body 340 high makes the row 540 high. Before initialization only the height is set and no page
// layout is requested.
void PostDetailsListItemRenderer::heightStep() {
  setHeight((textAndImg_ ? textAndImg_->height() : 0) + kRoomBesideBody);
  if (!isInitialized()) return;
  auto page = InteractiveModelLocator::getInstance().driverBBSDetailAllScreen.lock();
  // The cast gives null both when the page is gone and when it does not implement PostListLayout;
  // the request is then dropped.
  if (auto* layout = dynamic_cast<PostListLayout*>(page.get())) layout->initList();
}

bool PostDetailsListItemRenderer::isLoadComplete() const { return textAndImg_ && textAndImg_->isLoadComplete(); }

// Null takes the body away, and the next bodyStep builds a fresh one. A given body is wired and
// placed just as bodyStep does it.
void PostDetailsListItemRenderer::setTextAndImg(std::shared_ptr<TextAndImageSprite> body) {
  if (body == textAndImg_) return;
  if (textAndImg_ && textAndImg_->parent() == this) removeChild(textAndImg_.get());
  textAndImg_ = std::move(body);
  if (textAndImg_) {
    textAndImg_->refreshHandler = [this] { heightStep(); };
    textAndImg_->setY(kBodyTop);
    addChild(textAndImg_);
  }
  heightStep();
}

void PostDetailsListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeChildren();
}

void PostDetailsListItemRenderer::placeChildren() {
  if (!_img) return;
  topLine_->setPosition(0, 0);
  // The size is forced on each pass, so the texture's own dimensions do not matter.
  _img->setWidth(kAvatarSize);
  _img->setHeight(kAvatarSize);
  _img->setPosition(kMargin, kMargin);
  const double textLeft = kMargin + kAvatarSize + kMargin;
  nameText_->setPosition(textLeft, kMargin);
  titleText_->setPosition(textLeft, kMargin + TEXTHEIGHT);
  // A row 640 wide puts the right-hand labels at 640 - 20 - 240 = 380. The second text line ends
  // at 20 + 45 + 45 = 110, above the body's top at 120.
  const double rightLeft = rowWidth_ - kMargin - TEXTWIDTH;
  typeText_->setPosition(rightLeft, kMargin);
  timeText_->setPosition(rightLeft, kMargin + TEXTHEIGHT);
}

// Searches the lower-cased copy, so tags match in either case, but copies from the original. Text
// "a", a script block and text "b" come out as "ab".
std::string PostDetailsListItemRenderer::bodyMarkup(const std::string& message) {
  const std::string folded = lower(message);
  std::string out;
  out.reserve(message.size());
  std::size_t from = 0;
  while (from < message.size()) {
    std::size_t at = folded.find('<', from);
    if (at == std::string::npos) break;
    std::string_view name;
    for (std::string_view candidate : {"script", "style"})
      if (opensTag(folded, at, candidate)) name = candidate;
    if (name.empty()) {
      // Other tags and stray "<" signs are copied, and the search resumes one character later, so
      // the loop always advances.
      out.append(message, from, at + 1 - from);
      from = at + 1;
      continue;
    }
    out.append(message, from, at - from);
    const std::size_t tagEnd = folded.find('>', at);
    if (tagEnd != std::string::npos && folded[tagEnd - 1] == '/') {
      from = tagEnd + 1;  // an empty block
      continue;
    }
    // An unclosed block takes the rest of the text with it.
    const std::string closing = "</" + std::string(name);
    const std::size_t close = folded.find(closing, at + 1);
    // Searching for ">" from the closing name also removes blanks before it. A closing tag without
    // its ">" counts as unclosed.
    const std::size_t end = close == std::string::npos ? std::string::npos : folded.find('>', close);
    from = end == std::string::npos ? message.size() : end + 1;
  }
  if (from < message.size()) out.append(message, from, std::string::npos);
  return out;
}

}  // namespace app
