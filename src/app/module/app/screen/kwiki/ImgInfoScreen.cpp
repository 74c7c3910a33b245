/*
 * Builds a picture pager and, beneath it, a scrolling table whose value cells are labels kept as
 * members. A value is changed by writing to its label, with no need to rebuild the table.
 * initSprite makes the pager, labels and table, initialize puts them on display with the header,
 * and draw sets the pager's and the scroll container's places.
 */
#include "app/module/app/screen/kwiki/ImgInfoScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/ProductImgInfo.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

// Word wrap lets a long value grow downwards instead of running out of its cell.
std::shared_ptr<controls::Label> valueLabel(bool html) {
  auto label = std::make_shared<controls::Label>();
  label->setIsHTML(html);
  label->setWordWrap(true);
  return label;
}

}  // namespace

ImgInfoScreen::ImgInfoScreen() : TabTopScreen(false) {}

ImgInfoScreen::~ImgInfoScreen() = default;

void ImgInfoScreen::initSprite() {
  // Made with the screen: its mediator may arrive before the screen is laid out.
  ImgList = std::make_shared<ProductImgInfo>();
  imgScroll = std::make_shared<controls::ScrollContainer>();
  description = valueLabel(true);
  title = valueLabel(true);
  summary = valueLabel(true);
  imgsize = valueLabel(true);
  filesize = valueLabel(true);
  filetype = valueLabel(true);
  // The author is member text: shown as it is written, markup and all.
  author = valueLabel(false);
  // The pairing does not follow the member names: description holds the picture's title and title
  // the entry it belongs to. Each label is shared between its row and its member, so replacing the
  // member's pointer would not change the table.
  const std::pair<const char*, std::shared_ptr<controls::Label>> rows[] = {
      {"图片标题:", description}, {"所属词条:", title},    {"内容简介:", summary}, {"图片尺寸", imgsize},
      {"图片大小:", filesize},    {"图片格式:", filetype}, {"上传作者:", author}};
  for (const auto& [rowTitle, label] : rows)
    vecter.emplace_back(Value::object({{"title", Value(rowTitle)}, {"content", Value(label)}}), TabDataVO::LABEL);
  mycardTableSprit = std::make_shared<FormTableSprit>(vecter);
  mycardTableSprit->setPosition(kTableInset, kTableInset);
  imgScroll->addContent(mycardTableSprit);
}

void ImgInfoScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &ImgInfoScreen::onBack);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_});
  addChild(ImgList);
  addChild(imgScroll);
  TabTopScreen::initialize();
}

void ImgInfoScreen::draw() {
  TabTopScreen::draw();
  // One test covers both parts, since initSprite makes the pager and the scroll container
  // together.
  if (!ImgList) return;
  ImgList->setY(kPagerY);
  imgScroll->setY(kDetailsY);
  imgScroll->setWidth(viewportWidth());
  // kDetailsRoom is kDetailsY plus 20 of margin: a viewport of 960 gives 470, ending at 940. A
  // viewport of 480 would give -10 and is held at 0.
  imgScroll->setHeight(std::max(0.0, viewportHeight() - kDetailsRoom));
}

void ImgInfoScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::WIKI_TAB_SCREEN); }

void ImgInfoScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app
