/*
 * Lays out the introduction page from top to bottom: a time label, two boxes side by side, the
 * rules and a button. The constructor builds the widgets, initialize() adds them, and draw()
 * places them, with the rules and the button measured from what stands above them. Adding or
 * clearing rows and placing a block of the rules end in an invalidation, so that positions are
 * worked out in draw() alone. Each pass finishes by reporting the page's height to the enclosing
 * campaign screen.
 */
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeInforScreen.h"

#include <algorithm>

#include "app/core/Data.h"
#include "app/module/app/screen/ridersPrivilege/RidersPrivilegeTabScreen.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

double viewportWidth() { return Data::getInstance().screenData.viewPort().width; }

std::shared_ptr<controls::Label> htmlLabel(std::string_view formatName, double width, const std::string& text = "") {
  auto label = std::make_shared<controls::Label>();
  label->setIsHTML(true);
  label->setWordWrap(true);
  if (auto format = FontManager::getInstance().getTextFormatByName(formatName)) label->setTextFormat(*format);
  label->setWidth(width);
  label->setText(text);
  return label;
}

std::shared_ptr<display::Image> boxPicture(const char* name) {
  auto box = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", name));
  box->setTouchable(false);
  return box;
}

// The text blocks of the rules and the labels they become.
StepLayout::Options rulesOptions(RiderPrivilegeInforScreen* screen) {
  // Called from the constructor's initializer list, so it only captures the screen's pointer and
  // touches none of its members; the lambdas do their work when the layout calls them.
  StepLayout::Options options;
  options.makeLabel = [](const std::string& text) {
    return htmlLabel(FontManager::BLACK1_Text_TEXTFORMAT, viewportWidth() - 2 * RiderPrivilegeInforScreen::kInset, text);
  };
  // A placed block changes the height of the rules, and the button below them moves only when
  // draw() runs again.
  options.placed = [screen](double) { screen->invalidate(); };
  return options;
}

}  // namespace

RiderPrivilegeInforScreen::RiderPrivilegeInforScreen() : layout_(rulesOptions(this)) {
  // Made with the screen: its mediator may fill them before the first layout.
  auto& assets = AssetsManager::getInstance();
  display::TextFormat timeFormat;
  timeFormat.font = FontManager::msyhFont;
  timeFormat.size = kTimeFontSize;
  timeFormat.color = display::rgb(0x333333);
  timeText = std::make_shared<controls::Label>();
  timeText->setName("timeText");
  timeText->setIsHTML(true);
  timeText->setWordWrap(true);
  timeText->setTextFormat(timeFormat);
  oldBox = boxPicture("pdl-yh1Img");
  newBox = boxPicture("pdl-yh2Img");
  // Recorded before any row can stretch the boxes, because clearRows() has to bring these heights
  // back.
  oldBoxHeight_ = oldBox->height();
  newBoxHeight_ = newBox->height();
  oldText = htmlLabel(FontManager::WHITE_LIST_TITLE_TEXTFORMAT, oldBox->width() - 2 * kTitleInset,
                      assets.getLanguage("10000234"));
  oldText->setName("oldText");
  newText = htmlLabel(FontManager::WHITE_LIST_TITLE_TEXTFORMAT, newBox->width() - 2 * kTitleInset,
                      assets.getLanguage("10000235"));
  newText->setName("newText");
  contentText = std::make_shared<display::Sprite>();
  contentText->setName("contentText");
  introBtn = form::button(MyTheme::RED_BIG_BTN, "老车主活动通道", "introBtn");
}

RiderPrivilegeInforScreen::~RiderPrivilegeInforScreen() = default;

void RiderPrivilegeInforScreen::initialize() {
  // The boxes are added before their titles, so that the titles are drawn over them.
  for (const auto& child : std::vector<std::shared_ptr<display::DisplayObject>>{timeText, oldBox, newBox, oldText,
                                                                                  newText, contentText, introBtn})
    addChild(child);
  BaseScreen::initialize();
}

void RiderPrivilegeInforScreen::addRow(const std::string& name, const std::string& value, bool left) {
  auto nameLabel = htmlLabel(FontManager::WHITE_LIST_TITLE_TEXTFORMAT1, kNameWidth, name);
  auto valueLabel = htmlLabel(FontManager::WHITE_LIST_TITLE_TEXTFORMAT1, kValueWidth, value);
  nameLabel->setTouchable(false);
  valueLabel->setTouchable(false);
  addChild(nameLabel);
  addChild(valueLabel);
  (left ? oldRows_ : newRows_).emplace_back(nameLabel, valueLabel);
  invalidate();
}

// The labels leave the display list before the vectors let go of them; otherwise the screen would
// go on showing rows it no longer tracks.
void RiderPrivilegeInforScreen::clearRows() {
  for (auto* rows : {&oldRows_, &newRows_}) {
    for (auto& [name, value] : *rows) {
      name->removeFromParent();
      value->removeFromParent();
    }
    rows->clear();
  }
  // placeBox() leaves a box without rows at its present height, so a stretched box would stay
  // stretched without this reset.
  oldBox->setHeight(oldBoxHeight_);
  newBox->setHeight(newBoxHeight_);
  invalidate();
}

// Splits the rules at line breaks into text and picture blocks, keeping their order. The lines
// "A", "B", "<img src='a.png'/>" and "C" become the text "A\nB", the picture a.png and the text
// "C". Empty rules give no blocks, and blank lines at the start of a text block are dropped.
std::deque<StepLayout::Block> RiderPrivilegeInforScreen::blocksOf(const std::string& rules) {
  std::deque<StepLayout::Block> blocks;
  std::string text;
  auto flushText = [&] {
    if (!text.empty()) blocks.push_back({text, std::nullopt});
    text.clear();
  };
  std::size_t start = 0;
  // When the rules end in a line break, start equals the size; substr() accepts that and yields
  // one last empty line, after which the loop breaks.
  while (start <= rules.size()) {
    const std::size_t end = rules.find('\n', start);
    const std::string line = rules.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::size_t open = line.find('\'');
    // Without an opening quote the search is skipped, since open + 1 would wrap round to 0 and
    // search from the start of the line.
    const std::size_t close = open == std::string::npos ? open : line.find('\'', open + 1);
    if (line.find("img") != std::string::npos && line.find("src") != std::string::npos && close != std::string::npos) {
      flushText();
      // The first quoted part of the line is taken as the path, and the rest of the line is
      // dropped. In "src='a.png'" the quotes are at 4 and 10, which gives 5 characters from
      // position 5.
      blocks.push_back({{}, line.substr(open + 1, close - open - 1)});
    } else {
      // Consecutive text lines make one block, so that the rules are not shown a line at a time.
      if (!text.empty()) text += "\n";
      text += line;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Text after the last picture is still waiting here and would be lost without this call.
  flushText();
  return blocks;
}

void RiderPrivilegeInforScreen::layOutRules(const std::string& rules) {
  layout_.start(StepLayout::into(std::static_pointer_cast<display::DisplayObjectContainer>(contentText)),
                blocksOf(rules));
}

// Puts the title and the rows into one box and fits the box to them. With a one-line title 30 high
// and two values 30 high, the rows start 45 and 75 below the title's top, and the box becomes 75 +
// 30 + 10 = 115 high. The value label alone decides how far down the next row starts.
void RiderPrivilegeInforScreen::placeBox(display::Image& box, controls::Label& title, std::vector<Row>& rows,
                                         double naturalHeight) {
  title.setPosition(box.x() + kTitleInset, box.y() + kTitleInset);
  title.setWidth(box.width() - 2 * kTitleInset);
  title.validate();
  // The rows start under the title, however many lines the title wraps to.
  double offset = std::max(kFirstRowOffset, title.height() + kTitleInset);
  double height = naturalHeight;
  for (auto& [name, value] : rows) {
    name->validate();
    value->validate();
    name->setPosition(title.x(), title.y() + offset);
    value->setPosition(title.x() + kNameWidth, title.y() + offset);
    // Counted from the title's top, which is 5 below the box's, so 5 of the 10 remain visible
    // under the last row. The result may also be lower than the picture's own height.
    height = offset + value->height() + kBoxRoomBelow;
    offset += value->height();
  }
  // A box without a shown reward keeps the height it had.
  if (!rows.empty()) box.setHeight(height);
}

void RiderPrivilegeInforScreen::draw() {
  BaseScreen::draw();
  if (!introBtn) return;
  const double width = viewportWidth();
  timeText->setWidth(width - 2 * kInset);
  timeText->setPosition(kInset, kInset);
  // Sizes are settled by validate(), so each label is validated before its height is used.
  timeText->validate();
  oldBox->setPosition(kInset, kBoxTop);
  newBox->setPosition(width - kInset - newBox->width(), kBoxTop);
  placeBox(*oldBox, *oldText, oldRows_, oldBox->height());
  placeBox(*newBox, *newText, newRows_, newBox->height());
  // Has to follow placeBox(), which may have changed the box's height in this same pass.
  contentText->setPosition(kInset, newBox->y() + newBox->height() + kRulesGap);
  introBtn->validate();
  introBtn->setPosition((width - introBtn->width()) / 2, contentText->y() + layout_.height() + kButtonGap);
  sizeTabArea();
}

// Counted from the button's top, so the added room includes the button itself: a button at 700
// gives 850. The value is meaningful once draw() has placed the button.
double RiderPrivilegeInforScreen::contentHeight() const { return introBtn->y() + kRoomBelowButton; }

void RiderPrivilegeInforScreen::sizeTabArea() {
  if (auto* campaign = RidersPrivilegeTabScreen::of(*this)) campaign->setTabAreaHeight(contentHeight());
}

}  // namespace app
