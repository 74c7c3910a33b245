/*
 * Stacks a white background, the thread's header and a paged post list, which gets the height left
 * under the header. Rows ask for a new layout through initList(), which only marks the list's
 * layout invalid once its timer fires; clear() walks the existing rows and clears their bodies.
 */
#include "app/module/interactive/DriverBBSDetailAllScreen.h"

#include "app/expand/BaseList.h"
#include "app/module/interactive/PostDetailsTopSprite.h"
#include "app/module/interactive/TextAndImageSprite.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

DriverBBSDetailAllScreen::DriverBBSDetailAllScreen()
    : TabTopScreen(false),
      WIDTH(viewportWidth()),
      HEIGHT(viewportHeight() - kHeaderHeight),
      relayout_(*platform::runtime::Runtime::current().scheduler) {}

DriverBBSDetailAllScreen::~DriverBBSDetailAllScreen() = default;

void DriverBBSDetailAllScreen::initSprite() {
  background_ = std::make_shared<display::Quad>(WIDTH, HEIGHT, display::rgb(0xFFFFFF));
  background_->setTouchable(false);
  addChild(background_);
  topSprite_ = std::make_shared<PostDetailsTopSprite>();
  addChild(topSprite_);
  // A row for every post: the rows lay their bodies out lazily, a virtual layout would drop them.
  auto layout = std::make_shared<controls::VerticalLayout>();
  layout->setUseVirtualLayout(false);
  addList(nullptr, [] { return std::make_shared<PostDetailsListItemRenderer>(); }, layout, true);
  _list->pageProperty()->pageSize = kPageSize;
}

void DriverBBSDetailAllScreen::draw() {
  TabTopScreen::draw();
  if (_list) {
    _list->setY(PostDetailsTopSprite::HEIGHT + kListGap);
    _list->setHeight(HEIGHT - PostDetailsTopSprite::HEIGHT - kListGap);
  }
}

// Each call restarts the wait: calls at 0, 60 and 120 ms lead to one layout at about 220 ms. The
// list is looked up when the timer fires, not when it is set.
void DriverBBSDetailAllScreen::initList() {
  relayout_.replace(kRelayoutDelayMs, [this] {
    if (_list) _list->invalidate(controls::Control::INVALIDATION_FLAG_LAYOUT);
  });
}

void DriverBBSDetailAllScreen::clear() {
  if (!_list) return;
  // Renderers of another type and rows that have no body yet are skipped.
  for (const auto& renderer : _list->itemRenderers())
    if (auto row = std::dynamic_pointer_cast<PostDetailsListItemRenderer>(renderer))
      if (const auto& body = row->textAndImg()) body->clear();
}

}  // namespace app
