/*
 * Splits the introduction into text and picture blocks and has a StepLayout place them in the
 * content sprite. As blocks are placed, a callback passes the height reached to the card screen,
 * so the page grows with the layout.
 */
#include "app/module/app/screen/kcard/KCardIntroScreen.h"

#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/kcard/KCardScreen.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"
#include "platform/display/Sprite.h"

namespace app {

namespace {

StepLayout::Options introOptions() {
  StepLayout::Options options;
  // Wrapping lets a long line run over several rows, and the HTML setting lets the text carry its
  // own formatting.
  options.makeLabel = [](const std::string& text) {
    auto label = std::make_shared<platform::controls::Label>();
    label->setWordWrap(true);
    label->setIsHTML(true);
    platform::display::TextFormat format;
    format.font = FontManager::msyhFont;
    format.size = KCardIntroScreen::kFontSize;
    format.color = platform::display::rgb(0x666666);
    label->setTextFormat(format);
    label->setText(text);
    return label;
  };
  options.placed = [](double height) {
    // The card screen is held weakly and may be gone while a layout goes on; the height is then
    // dropped. A height of 400 asks for an area of 430.
    if (auto screen = AppModelLocator::getInstance().kCardScreen.lock())
      screen->setTabAreaHeight(height + KCardIntroScreen::kRoomBelow);
  };
  return options;
}

}  // namespace

KCardIntroScreen::KCardIntroScreen() : TabTopScreen(false), layout_(introOptions()) {}

KCardIntroScreen::~KCardIntroScreen() = default;

void KCardIntroScreen::initSprite() { content_ = std::make_shared<platform::display::Sprite>(); }

void KCardIntroScreen::initialize() {
  addChild(content_);
  TabTopScreen::initialize();
}

// Empty lines are kept as spacing: "A\n\nB" gives "A\n", "\n" and "B\n". An empty introduction
// gives one block, "\n".
std::deque<StepLayout::Block> KCardIntroScreen::blocksOf(const std::string& intro) {
  std::deque<StepLayout::Block> blocks;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = intro.find('\n', start);
    const std::string line = intro.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // A line containing "img" becomes a picture block, and other text on that line is not shown.
    if (line.find("img") == std::string::npos) {
      blocks.push_back({line + "\n", std::nullopt});
    } else {
      // A picture line: its address between its first two single quotes; without one the
      // line shows as an empty block.
      const std::size_t open = line.find('\'');
      if (line.find("src") != std::string::npos && open != std::string::npos) {
        const std::size_t close = line.find('\'', open + 1);
        // For src='a.jpg' the address is a.jpg. Without a closing quote it runs to the end of the
        // line.
        blocks.push_back({{}, line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1)});
      } else {
        blocks.push_back({{}, std::nullopt});
      }
    }
    // Tested after the block is added, so the text behind the last line break gets its block too.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return blocks;
}

// Needs content_ from initSprite(); the same layout_ and its options serve each call.
void KCardIntroScreen::layOut(const std::string& intro) {
  layout_.start(StepLayout::into(std::static_pointer_cast<platform::display::DisplayObjectContainer>(content_)),
                blocksOf(intro));
}

}  // namespace app
