/*
 * Shows a text with a tick box beneath it in a scroller and runs the caller's function when the
 * box is ticked. One instance is reused: show makes it if needed, opens it, then replaces the
 * text, the tick and the function. The label and the check are built in the constructor because
 * show writes to them directly, while the header, scroller and listener are set up in initialize.
 */
#include "app/module/app/view/ridersPrivilege/RiderPrivilegeInfoPanel.h"

#include "app/core/Data.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/SinglePanel.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Check.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

std::shared_ptr<RiderPrivilegeInfoPanel>& RiderPrivilegeInfoPanel::single() {
  return singlePanel<RiderPrivilegeInfoPanel>();
}

const std::shared_ptr<RiderPrivilegeInfoPanel>& RiderPrivilegeInfoPanel::instance() { return single(); }

RiderPrivilegeInfoPanel::RiderPrivilegeInfoPanel() {
  setName("RiderPrivilegeInfoPanel");
  text_ = std::make_shared<controls::Label>();
  text_->setName("agreement");
  text_->setIsHTML(true);
  text_->setWordWrap(true);
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLACK1_Text_TEXTFORMAT))
    text_->setTextFormat(*format);
  check_ = std::make_shared<controls::Check>();
  check_->setName("agreeCheck");
  check_->setLabel(AssetsManager::getInstance().getLanguage("10000249"));
}

RiderPrivilegeInfoPanel::~RiderPrivilegeInfoPanel() = default;

bool RiderPrivilegeInfoPanel::show(const std::string& text, const std::string&, int, const std::string&,
                                   const std::string&, std::optional<Flags>, Callback okFun, Callback,
                                   const std::string&) {
  // A reference to the shared holder, so the assignment below keeps the new panel for later calls.
  auto& panel = single();
  if (!panel) panel = std::make_shared<RiderPrivilegeInfoPanel>();
  // A panel that is already open is not opened a second time; it only takes the new contents, and
  // the result is still true.
  const bool opened = GamePopUpManager::isPopUp(panel.get()) || openOnTop(panel);
  panel->text_->setText(text);
  // Cleared on each show, so that every caller's text needs a tick of its own.
  panel->check_->setIsSelected(false);
  // Replaces the function of the show before, so an open panel answers only to its latest caller.
  panel->okFun_ = std::move(okFun);
  // A new text can change the label's height, and with it the place of the check.
  panel->invalidate();
  return opened;
}

void RiderPrivilegeInfoPanel::initialize() {
  BasePanel::initialize();
  addHeader(AssetsManager::getInstance().getLanguage("10000247"));
  scroller_ = std::make_shared<controls::ScrollContainer>();
  scroller_->setName("scroller");
  scroller_->setHasElasticEdges(false);
  scroller_->addContent(text_);
  scroller_->addContent(check_);
  addChild(scroller_);
  check_->addEventListener(display::Event::CHANGE, this, &RiderPrivilegeInfoPanel::onCheck);
}

void RiderPrivilegeInfoPanel::draw() {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  const double width = viewPort.width - kSideRoom;
  const double height = viewPort.height - kBottomRoom;
  setOwnSize(width, height);
  BasePanel::draw();
  scroller_->setPosition(0, kHeaderHeight + kGap);
  // Takes the height left under the header, less one gap above and one below.
  scroller_->setSize(width, height - kHeaderHeight - 2 * kGap);
  text_->setWidth(width - 2 * kGap);
  text_->setPosition(kGap, 0);
  // The width has to be set before this, since wrapping decides the text's height, and the check
  // is placed below that height.
  text_->validate();
  check_->validate();
  check_->setPosition((width - check_->width()) / 2, text_->y() + text_->height() + kGap);
  // Comes last, after both children have their final sizes and places.
  scroller_->readjustLayout();
}

void RiderPrivilegeInfoPanel::onCheck(display::Event&) {
  // Unticking (also the untick of each opening) does nothing.
  if (!check_->isSelected()) return;
  // Every change to ticked arrives here, so unticking and ticking again makes the call a second
  // time.
  getFunction(okFun_)();
}

}  // namespace app
