#include "app/module/app/mediator/kwiki/KwikiDocScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/WikiEvent.h"
#include "app/expand/TopHeader.h"
#include "app/model/GameData.h"
#include "app/model/app/KWikiDocVO.h"
#include "app/model/app/KwikiListSimpleVO.h"
#include "app/model/app/WikiListItemVO.h"
#include "app/module/app/screen/kwiki/KwikiDocScreen.h"
#include "app/module/interactive/TextAndImageSprite.h"
#include "app/net/ServiceList.h"
#include "app/themes/FontManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

void replaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

KwikiDocScreenMediator::~KwikiDocScreenMediator() = default;

std::vector<std::string> KwikiDocScreenMediator::linesOf(std::string_view content) {
  std::string text(content);
  replaceAll(text, "/>", "/>\n");
  replaceAll(text, "<", "\n<");
  replaceAll(text, "\"", "'");
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

bool KwikiDocScreenMediator::isPictureLine(std::string_view line) {
  return line.find("img") != std::string_view::npos && line.find("src") != std::string_view::npos;
}

std::optional<std::string> KwikiDocScreenMediator::pictureAddressOf(std::string_view line) {
  if (!isPictureLine(line)) return std::nullopt;
  // The value of the tag's src attribute, not whichever attribute comes first.
  const auto source = TextAndImageSprite::sourceOf(line);
  if (!source || source->empty()) return std::nullopt;
  if (startsWith(*source, "http://") || startsWith(*source, "https://")) return *source;
  // Any other scheme is not a picture of the club's.
  if (source->find("://") != std::string::npos || startsWith(*source, "javascript:") || startsWith(*source, "data:"))
    return std::nullopt;
  std::string address = ServiceList::SERVER_IP();
  address += ServiceList::SERVER_IMG_URL;
  address += startsWith(*source, "/") ? source->substr(1) : *source;
  return address;
}

void KwikiDocScreenMediator::init(display::Event&) {
  auto screen = std::dynamic_pointer_cast<KwikiDocScreen>(viewComponent());
  if (!screen) return;
  bindSetter([this](const Value& value) { setDoc(value); }, Data::getInstance().gameData, "kWikiDocVO");
  const Value data = screen->data();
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

std::shared_ptr<controls::ScrollContainer> KwikiDocScreenMediator::scroll() const {
  auto screen = std::dynamic_pointer_cast<KwikiDocScreen>(viewComponent());
  return screen ? screen->scroll() : nullptr;
}

void KwikiDocScreenMediator::setDoc(const Value& value) {
  auto doc = value.as<KWikiDocVO>();
  auto container = scroll();
  if (!doc || !container) return;
  steps_.end();
  container->removeAllContent(true);
  height_ = 0;
  waiting_ = false;
  lines_.clear();
  if (!doc->content) return;
  for (auto& line : linesOf(*doc->content)) lines_.push_back(std::move(line));
  next();
}

void KwikiDocScreenMediator::next() {
  while (!lines_.empty()) {
    const std::string line = lines_.front();
    lines_.pop_front();
    if (!isPictureLine(line)) {
      placeText(line);
      auto* juggler = display::Juggler::current();
      if (!juggler) continue;  // without a display clock the whole entry is laid out at once
      juggler->delayCall(platform::base::guard(steps_, [this] { next(); }), kStepSeconds);
      return;
    }
    const auto address = pictureAddressOf(line);
    // A picture the loader would never answer for is left out and the layout goes on.
    if (!address || address->find('.') == std::string::npos) continue;
    waiting_ = true;
    // The loader answers a picture or calls the continuation (a cached one or a failed
    // load); whichever comes first goes on.
    auto settled = std::make_shared<bool>(false);
    ResoucesManager::getInstance().setData(
        platform::base::guard(steps_,
                              [this, settled](const std::shared_ptr<display::Texture>& texture) {
                                if (std::exchange(*settled, true)) return;
                                waiting_ = false;
                                placePicture(texture);
                                next();
                              }),
        *address, true, platform::base::guard(steps_, [this, settled] {
          if (std::exchange(*settled, true)) return;
          waiting_ = false;
          next();
        }));
    return;
  }
}

void KwikiDocScreenMediator::placeText(const std::string& line) {
  auto container = scroll();
  if (!container) return;
  auto label = std::make_shared<controls::Label>();
  label->setWordWrap(true);
  label->setIsHTML(true);
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLACK_Text_TEXTFORMAT))
    label->setTextFormat(*format);
  // A line that names a picture without a source shows as an empty block.
  std::string text = line.find("img") != std::string::npos ? std::string() : line + "\n";
  label->setText(std::move(text));
  label->setWidth(Data::getInstance().screenData.viewPort().width);
  label->setPosition(0, height_ + kLineGap);
  container->addContent(label);
  label->validate();
  height_ += label->height() + kLineGap;
}

void KwikiDocScreenMediator::placePicture(const std::shared_ptr<display::Texture>& texture) {
  auto container = scroll();
  if (!container || !texture) return;
  auto picture = std::make_shared<display::Image>(texture);
  picture->setTouchable(false);
  const double viewport = Data::getInstance().screenData.viewPort().width;
  picture->setPosition((viewport - picture->width()) / 2, height_ + kLineGap);
  container->addContent(picture);
  height_ += picture->height() + kLineGap;
}

void KwikiDocScreenMediator::destroy() {
  steps_.end();
  lines_.clear();
  waiting_ = false;
  BaseMediator::destroy();
}

}  // namespace app
