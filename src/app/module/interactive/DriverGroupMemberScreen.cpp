/*
 * Builds a scrolling page with two captioned tile lists and fills them in two steps. initSprite
 * makes the scroller, captions and lists; setData fills the administrators at once and the members
 * from a timer. Positions run from top to bottom, each taken from the height of what stands above,
 * so placeAdmins has to come before placeMembers. draw sets the widths and the scroller's size
 * from the viewport.
 */
#include "app/module/interactive/DriverGroupMemberScreen.h"

#include <limits>

#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/interactive/DriverGroupMemberVO.h"
#include "app/module/interactive/DriverGroupMemberListItemRenderer.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

DriverGroupMemberScreen::DriverGroupMemberScreen() : TabTopScreen(false) {}

DriverGroupMemberScreen::~DriverGroupMemberScreen() = default;

std::shared_ptr<BaseList> DriverGroupMemberScreen::makeTileList() {
  auto layout = std::make_shared<controls::TiledRowsLayout>();
  layout->setGap(kTileGap);
  // Tiles are 100 wide and 140 high, so square cells would not match them.
  layout->setUseSquareTiles(false);
  layout->setHorizontalAlign(controls::HorizontalAlign::Left);
  auto list = std::make_shared<BaseList>(false);
  list->setLayout(layout);
  list->setItemRendererFactory([] { return std::make_shared<DriverGroupMemberListItemRenderer>(); });
  // The page scrolls, not the lists: a drag over the tiles goes on to the page.
  list->setVerticalScrollPolicy(controls::ScrollPolicy::Off);
  list->setHorizontalScrollPolicy(controls::ScrollPolicy::Off);
  list->setHasElasticEdges(false);
  // An empty list still takes up 60, which keeps the member caption clear of the administrators'
  // caption.
  list->setMinHeight(kEmptyListHeight);
  return list;
}

void DriverGroupMemberScreen::initSprite() {
  auto format = FontManager::getInstance().getTextFormatByName(FontManager::SECOND_TITLE_BLUE_TEXTFORMAT);
  auto caption = [&](const char* id) {
    auto label = std::make_shared<controls::Label>();
    if (format) label->setTextFormat(*format);
    label->setText(AssetsManager::getInstance().getLanguage(id));
    label->setTouchable(false);
    return label;
  };
  scroller_ = std::make_shared<controls::ScrollContainer>();
  scroller_->setName("memberScroller");
  addChild(scroller_);
  adminCaption_ = scroller_->addContent(caption(kAdminCaptionId));
  // The administrators' list goes into the inherited _list field, so code working with the base's
  // list reaches this one.
  _list = scroller_->addContent(makeTileList());
  memberCaption_ = scroller_->addContent(caption(kMemberCaptionId));
  memberList_ = scroller_->addContent(makeTileList());
  // Until the first members arrive the member caption stands under the empty administrators' list.
  placeAdmins();
  placeMembers();
}

// Without a scheduler the administrators are still shown, while the members' list keeps what it
// had.
void DriverGroupMemberScreen::setData(const std::shared_ptr<DriverGroupMemberVO>& value) {
  if (!value || !_list) return;
  _list->setDataProvider(collectionOf(value->admin));
  auto* scheduler = platform::runtime::Runtime::current().scheduler;
  if (!scheduler) return;
  // Each reply's step runs in turn; the last one decides what the members' list shows.
  scheduler->setTimeout(kMembersDelayMs, platform::base::guard(lifetime(), [this, member = value->member] {
                          // The callback holds its own copy of the member value, so a later reply
                          // can't alter what this one shows. It is guarded by the page's lifetime
                          // because it uses this.
                          placeMembers();
                          memberList_->setDataProvider(collectionOf(member));
                          // Placed again once the list has its new data, so the scroller's layout
                          // takes in the new height.
                          placeMembers();
                        }));
}

void DriverGroupMemberScreen::placeAdmins() {
  if (!_list) return;
  adminCaption_->validate();
  adminCaption_->setPosition(kLeft, kCaptionTop);
  // With a caption 30 high the list starts at 10 + 30 + 16 = 56.
  _list->setPosition(kLeft, adminCaption_->y() + adminCaption_->height() + kCaptionGap);
  scroller_->readjustLayout();
}

void DriverGroupMemberScreen::placeMembers() {
  if (!_list) return;
  // The list must be validated before its height is read, or the caption would be placed by the
  // height from before the last data change. A list at 56 with height 60 puts the caption at 56 +
  // 60 + 10 = 126.
  _list->validate();
  memberCaption_->validate();
  memberCaption_->setPosition(kLeft, _list->y() + _list->height() + kListGap);
  memberList_->validate();
  memberList_->setPosition(kLeft, memberCaption_->y() + memberCaption_->height() + kCaptionGap);
  scroller_->readjustLayout();
}

void DriverGroupMemberScreen::draw() {
  TabTopScreen::draw();
  if (!scroller_) return;
  const double width = viewportWidth();
  // The base gives its list a screen's size; these tile lists take the height of their tiles.
  _list->setWidth(width - 2 * kLeft);
  // NaN stands for no explicit height, so the list is measured from its content again after the
  // base's draw has sized it.
  _list->setHeight(std::numeric_limits<double>::quiet_NaN());
  memberList_->setWidth(width - 2 * kLeft);
  placeAdmins();
  scroller_->setPosition(0, 0);
  scroller_->setWidth(width);
  scroller_->setHeight(viewportHeight() - kRoomAbove);
}

}  // namespace app
