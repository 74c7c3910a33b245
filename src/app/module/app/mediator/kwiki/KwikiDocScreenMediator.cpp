/*
 * Cuts an entry's HTML body into lines and hands them to a stepwise layout as blocks of text or
 * pictures. init sends the request and titles the header; the body arrives later through the
 * "kWikiDocVO" property in setDoc, which runs linesOf, sorts the lines with isPictureLine and
 * resolves addresses with pictureAddressOf. Those three are static and keep no state. What lasts
 * between bodies is layout_, built with the first one, reused for the next and stopped by destroy.
 */
#include "app/module/app/mediator/kwiki/KwikiDocScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/WikiEvent.h"
#include "app/expand/StepLayout.h"
#include "app/expand/TopHeader.h"
#include "app/model/GameData.h"
#include "app/model/app/KWikiDocVO.h"
#include "app/model/app/KwikiListSimpleVO.h"
#include "app/model/app/WikiListItemVO.h"
#include "app/module/app/screen/kwiki/KwikiDocScreen.h"
#include "app/module/interactive/TextAndImageSprite.h"
#include "app/net/ServiceList.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"

namespace app {

namespace controls = platform::controls;

namespace {

// The search resumes behind the inserted text, so a replacement may contain its own pattern: "/>"
// becomes "/>\n" once and is not found again. The pattern must not be empty, as an empty one
// matches at every position and the loop would not end.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// substr stops at the end of the text, so a text shorter than the prefix compares unequal and
// nothing is read past its end.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

KwikiDocScreenMediator::~KwikiDocScreenMediator() = default;

// For example, a<img src="x"/>b gives the three lines a, <img src='x'/> and b. Breaks already in
// the body split it as well. Two tags in a row, <br/><br/>, give five lines, because the break
// after the first meets the one before the second and both ends of the text are empty.
std::vector<std::string> KwikiDocScreenMediator::linesOf(std::string_view content) {
  std::string text(content);
  replaceAll(text, "/>", "/>\n");
  replaceAll(text, "<", "\n<");
  replaceAll(text, "\"", "'");
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    // The last piece has no break behind it and runs to the end of the text. An empty body
    // therefore still gives one empty line, and the result has at least one element.
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

bool KwikiDocScreenMediator::isPictureLine(std::string_view line) {
  // The search is case-sensitive, and the two words may stand in either order.
  return line.find("img") != std::string_view::npos && line.find("src") != std::string_view::npos;
}

std::optional<std::string> KwikiDocScreenMediator::pictureAddressOf(std::string_view line) {
  if (!isPictureLine(line)) return std::nullopt;
  // The value of the tag's src attribute, not whichever attribute comes first.
  const auto source = TextAndImageSprite::sourceOf(line);
  if (!source || source->empty()) return std::nullopt;
  // Absolute addresses must be accepted before the next test, which turns away whatever contains
  // "://".
  if (startsWith(*source, "http://") || startsWith(*source, "https://")) return *source;
  // Any other scheme is not a picture of the club's.
  if (source->find("://") != std::string::npos || startsWith(*source, "javascript:") || startsWith(*source, "data:"))
    return std::nullopt;
  std::string address = ServiceList::SERVER_IP();
  address += ServiceList::SERVER_IMG_URL;
  // One leading slash is dropped, so "/a/b.jpg" and "a/b.jpg" lead to the same address.
  address += startsWith(*source, "/") ? source->substr(1) : *source;
  return address;
}

void KwikiDocScreenMediator::init(platform::display::Event&) {
  auto screen = std::dynamic_pointer_cast<KwikiDocScreen>(viewComponent());
  if (!screen) return;
  bindSetter([this](const Value& value) { setDoc(value); }, Data::getInstance().gameData, "kWikiDocVO");
  const Value data = screen->data();
  // Empty means that the screen came with neither kind of entry; an id of 0 still counts as an id.
  // Without one, no request goes out and the header keeps its title.
  std::optional<int> did;
  std::string title;
  if (auto featured = data.as<WikiListItemVO>()) {
    did = featured->did;
    title = featured->title.value_or("");
  } else if (auto entry = data.as<KwikiListSimpleVO>()) {
    did = entry->did;
    title = entry->title.value_or("");
  }
  if (!did) return;
  dispatch(std::make_shared<WikiEvent>(WikiEvent::DOC_EVENT, Value::object({{"did", Value(*did)}})));
  if (screen->topHeader()) screen->topHeader()->setTitle(title);
}

void KwikiDocScreenMediator::setDoc(const Value& value) {
  auto doc = value.as<KWikiDocVO>();
  auto screen = std::dynamic_pointer_cast<KwikiDocScreen>(viewComponent());
  if (!doc || !screen || !screen->scroll()) return;
  // Built once and kept for later bodies. The label maker captures nothing, so it does not depend
  // on the screen that was showing when it was made.
  if (!layout_) {
    StepLayout::Options options;
    options.gap = kLineGap;
    options.pauseSeconds = kStepSeconds;
    options.centrePictures = true;
    options.makeLabel = [](const std::string& text) {
      auto label = std::make_shared<controls::Label>();
      label->setWordWrap(true);
      label->setIsHTML(true);
      if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLACK_Text_TEXTFORMAT))
        label->setTextFormat(*format);
      label->setText(text);
      return label;
    };
    layout_ = std::make_unique<StepLayout>(std::move(options));
  }
  std::deque<StepLayout::Block> blocks;
  // An entry without a body leaves the container empty.
  if (doc->content) {
    // A picture line becomes a block with an address and no text, any other line a block with text
    // and no address.
    for (auto& line : linesOf(*doc->content)) {
      if (isPictureLine(line)) {
        // A picture line without a picture of the club's is left out.
        if (auto address = pictureAddressOf(line)) blocks.push_back({{}, std::move(address)});
      } else {
        // A line that names a picture without a source shows as an empty block.
        blocks.push_back({line.find("img") != std::string::npos ? std::string() : line + "\n", std::nullopt});
      }
    }
  }
  // Runs even when there are no blocks, so a body that is missing still replaces the former one.
  layout_->start(StepLayout::into(screen->scroll()), std::move(blocks));
}

// Before the first body there is no layout, and the height is 0.
double KwikiDocScreenMediator::runningHeight() const { return layout_ ? layout_->height() : 0; }

bool KwikiDocScreenMediator::isLayingOut() const { return layout_ && layout_->isLayingOut(); }

void KwikiDocScreenMediator::destroy() {
  // The layout is stopped but not deleted, so runningHeight can still ask it and setDoc can start
  // it again.
  if (layout_) layout_->stop();
  BaseMediator::destroy();
}

}  // namespace app
