/*
 * Draws one followed post as a single line of text, centred in the height of its row. The label is
 * made once in initialize(), refilled whenever the row gets another record, and placed again after
 * each refill and each draw. Ticks and edit mode are left to the base class and the page passed
 * in.
 */
#include "app/module/my/MyConcernPostListItemRenderer.h"

#include "app/core/Data.h"
#include "app/model/CommunityHotthreadVO.h"
#include "app/module/interactive/SafeSubject.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"

namespace app {

namespace display = platform::display;

MyConcernPostListItemRenderer::MyConcernPostListItemRenderer(ITickedRows* page)
    : TickedListItemRenderer(page, Data::getInstance().screenData.viewPort().width, kRowHeight) {}

MyConcernPostListItemRenderer::~MyConcernPostListItemRenderer() = default;

std::shared_ptr<CommunityHotthreadVO> MyConcernPostListItemRenderer::post() const {
  return data().as<CommunityHotthreadVO>();
}

void MyConcernPostListItemRenderer::initialize() {
  TickedListItemRenderer::initialize();
  subjectLabel_ = std::make_shared<platform::controls::Label>();
  subjectLabel_->setTextFormat(FontManager::appFormat(kFontSize, display::rgb(0x333333)));
  subjectLabel_->setIsHTML(true);
  // Touches pass through the label, so that a tap on the text counts as a tap on the row.
  subjectLabel_->setTouchable(false);
  addChild(subjectLabel_);
}

void MyConcernPostListItemRenderer::commitData() {
  TickedListItemRenderer::commitData();
  // Data may be committed before initialize() has made the label.
  if (!subjectLabel_) return;
  auto vo = post();
  // A forum subject is server HTML: one line of it through the safe subset, cut with "...".
  showSafeSubject(*subjectLabel_, vo ? vo->subject.value_or("") : std::string(), rowWidth_ - kTextRoom,
                  kFontSize * 1.6);
  placeChildren();
}

void MyConcernPostListItemRenderer::draw() {
  TickedListItemRenderer::draw();
  placeChildren();
}

void MyConcernPostListItemRenderer::placeChildren() {
  if (!subjectLabel_) return;
  subjectLabel_->setX(kTextLeft);
  subjectLabel_->setWidth(rowWidth_ - kTextRoom);
  // The height is known only after validation, and it depends on the width set just above; a label
  // 40 high then sits at (92 - 40) / 2 = 26.
  subjectLabel_->validate();
  subjectLabel_->setY((rowHeight_ - subjectLabel_->height()) / 2);
}

}  // namespace app
