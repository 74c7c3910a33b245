/*
 * Builds and lays out the post editor, and leaves it by one path for both the header button and
 * the back handler. The input fields and the picture layer exist from the constructor, the boxes
 * and buttons only from initialize, which is why draw waits for textBox_. setData sets the mode
 * and asks for a new layout, in which draw hides the subject for a reply and moves the text up.
 * The emoticon panel is made at the first tap and then kept.
 */
#include "app/module/interactive/ReplyScreen.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/expand/FaceBtnPanel.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/base/Event.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

// The middle 50 x 50 from (25, 25) stretches while the corners keep their size, so one texture
// serves both the low subject box and the tall text box.
constexpr display::Rect kBoxGrid{25, 25, 50, 50};

std::shared_ptr<display::Scale9Image> box() {
  return std::make_shared<display::Scale9Image>(AssetsManager::getInstance().getTexture("uiImg", "box2img"), kBoxGrid);
}

std::shared_ptr<controls::Button> toolButton(const char* icon) {
  auto button = iconButton("mainIcon", icon);
  button->setStyleName(MyTheme::ALPHA_BUTTON);
  return button;
}

}  // namespace

// These are made here and not in initialize because the text and preview methods use them without
// a null check.
ReplyScreen::ReplyScreen() : TabTopScreen(false) {
  mainThreadInput_ = std::make_shared<controls::TextInput>();
  mainThreadInput_->setName("mainThreadInput");
  replyTxtara_ = std::make_shared<controls::TextArea>();
  replyTxtara_->setName("replyTxtara");
  imgLayer_ = std::make_shared<display::Sprite>();
  imgLayer_->setName("imgLayer");
}

ReplyScreen::~ReplyScreen() = default;

void ReplyScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &ReplyScreen::onBackTriggered);
  submitBtn_ = iconButton("uiImg", "okIcon");
  submitBtn_->setName("submitBtn");
  addTopHeader(InteractiveModelLocator::getInstance().interactiveVO->title,
               std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{submitBtn_});

  subjectBox_ = box();
  subjectBox_->setName("subjectBox");
  // Each box is added before its field, so that it is drawn behind it.
  addChild(subjectBox_);
  addChild(mainThreadInput_);
  textBox_ = box();
  textBox_->setName("textBox");
  addChild(textBox_);
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLACK_LIST_TITLE_TEXTFORMAT))
    replyTxtara_->setTextFormat(*format);
  addChild(replyTxtara_);

  faceBtn_ = toolButton("faceIcon");
  faceBtn_->addEventListener(display::Event::TRIGGERED, this, &ReplyScreen::onFaceTriggered);
  camarBtn_ = toolButton("camarsmallIcon");
  photoBtn_ = toolButton("photoListIcon");
  for (const auto& button : {faceBtn_, camarBtn_, photoBtn_}) addChild(button);
  addChild(imgLayer_);
  TabTopScreen::initialize();
  applyHeader();
}

void ReplyScreen::setData(Value data) {
  // The mode is read first, since `data` is moved away on the next line.
  isReply_ = data.get("isReply").toBoolean();
  TabTopScreen::setData(std::move(data));
  applyHeader();
  invalidate();
}

void ReplyScreen::applyHeader() {
  // setData can run before initialize has made the header; the title is then set by initialize.
  if (_topHeader) _topHeader->setTitle(InteractiveModelLocator::getInstance().interactiveVO->title);
}

void ReplyScreen::draw() {
  TabTopScreen::draw();
  if (!textBox_) return;
  const double width = viewportWidth() - 2 * kSideInset;
  subjectBox_->setVisible(!isReply_);
  mainThreadInput_->setVisible(!isReply_);
  subjectBox_->setPosition(kSideInset, kSubjectTop);
  subjectBox_->setWidth(width);
  subjectBox_->setHeight(kSubjectHeight);
  mainThreadInput_->setPosition(kSideInset + kBoxPadding, kSubjectTop + kBoxPadding);
  mainThreadInput_->setSize(width - 2 * kBoxPadding, kSubjectHeight - 2 * kBoxPadding);

  const double textTop = isReply_ ? kTextTopOfReply : kTextTopOfThread;
  // The height is the same in both modes, only the top differs. In a viewport 1136 high the box is
  // 486 high: a reply's runs from 100 to 586 with the buttons at 596, a thread's from 200 to 686
  // with the buttons at 696.
  const double textHeight = viewportHeight() - kTextRoomBelow;
  textBox_->setPosition(kSideInset, textTop);
  textBox_->setWidth(width);
  textBox_->setHeight(textHeight);
  replyTxtara_->setPosition(kSideInset + kBoxPadding, textTop + kBoxPadding);
  replyTxtara_->setSize(width - 2 * kBoxPadding, textHeight - 2 * kBoxPadding);

  double x = kButtonsLeft;
  const double buttonsTop = textTop + textHeight + kButtonsBelowText;
  for (const auto& button : {faceBtn_, camarBtn_, photoBtn_}) {
    // Validated first, so that the width read below is the laid-out one. Buttons 60 wide stand at
    // 30, 110 and 190, and the preview layer follows at 270.
    button->validate();
    button->setPosition(x, buttonsTop);
    x += button->width() + kButtonGap;
  }
  imgLayer_->setPosition(x, buttonsTop);
  if (faceBtnPanel_) faceBtnPanel_->setY(viewportHeight() - FaceBtnPanel::HEIGHT);
}

void ReplyScreen::setFaceBtnPanel(std::shared_ptr<FaceBtnPanel> panel) {
  // The old panel leaves the screen before its pointer is replaced; a null panel only takes the
  // old one away.
  if (faceBtnPanel_) faceBtnPanel_->removeFromParent();
  faceBtnPanel_ = std::move(panel);
  if (faceBtnPanel_) addChild(faceBtnPanel_);
}

void ReplyScreen::onFaceTriggered(display::Event&) {
  if (!faceBtnPanel_) {
    auto panel = std::make_shared<FaceBtnPanel>([this](const std::string& code) { appendText(code); });
    // Made hidden, so that the toggle below shows it at the very first tap.
    panel->setVisible(false);
    setFaceBtnPanel(std::move(panel));
  }
  faceBtnPanel_->setY(viewportHeight() - FaceBtnPanel::HEIGHT);
  faceBtnPanel_->setVisible(!faceBtnPanel_->visible());
  // The static tables may have arrived since the panel was made.
  if (faceBtnPanel_->visible()) faceBtnPanel_->refresh();
}

void ReplyScreen::appendText(const std::string& code) { replyTxtara_->setText(replyTxtara_->text() + code); }

void ReplyScreen::showPreview(const std::shared_ptr<display::Texture>& picture) {
  // Clearing first keeps at most one preview in the layer, and makes a null picture the same as
  // clearPreview.
  clearPreview();
  if (!picture) return;
  auto image = std::make_shared<display::Image>(picture);
  image->setName("preview");
  image->setWidth(kPreviewSize);
  image->setHeight(kPreviewSize);
  imgLayer_->addChild(image);
}

void ReplyScreen::clearPreview() { imgLayer_->removeChildren(); }

void ReplyScreen::clearTexts() {
  mainThreadInput_->setText(std::string());
  replyTxtara_->setText(std::string());
}

void ReplyScreen::leave() {
  const Value back = data().get("back");
  if (back.isFunction()) {
    back({Value(true)});
    // The opener's function takes over the choice of the next screen, so the hand-off screen must
    // not be shown as well.
    return;
  }
  auto& locator = InteractiveModelLocator::getInstance();
  UIManager::getInstance().showScreen(locator.interactiveVO->screenID, Value(locator.interactiveVO));
}

void ReplyScreen::dispatchBackHandler() { leave(); }

void ReplyScreen::onBackTriggered(display::Event&) { leave(); }

}  // namespace app
