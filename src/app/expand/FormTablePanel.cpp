/*
 * Puts a form table into a scroller above a confirm button and supplies the layout steps for
 * subclasses. setBody() has to run before initialize(), which adds the form and the button it
 * stored. The placing methods read the view port anew at each call, so calling them again after a
 * size change moves the parts.
 */
#include "app/expand/FormTablePanel.h"

#include <algorithm>

#include "app/core/Data.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/TabContentSprite.h"
#include "app/expand/TabTextSprit.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"

namespace app {

namespace controls = platform::controls;

FormTablePanel::FormTablePanel(double bottomInset, double scrollInset)
    : bottomInset_(bottomInset), scrollInset_(scrollInset) {}

FormTablePanel::~FormTablePanel() = default;

void FormTablePanel::setBody(std::shared_ptr<FormTableSprit> form, const std::string& confirmLabel, PartNames names) {
  // The form must not be null, as it is named at once. The scroller's name is kept as a bare
  // pointer until initialize() and must live that long, as a string literal does.
  form_ = std::move(form);
  form_->setName(names.form);
  scrollerName_ = names.scroller;
  confirmBtn_ = form::button(MyTheme::RED_BIG_BTN, confirmLabel, names.confirm);
}

void FormTablePanel::initialize() {
  BasePanel::initialize();
  addHeader(title());
  scroller_ = std::make_shared<controls::ScrollContainer>();
  scroller_->setName(scrollerName_);
  scroller_->addContent(form_);
  addChild(scroller_);
  addChild(confirmBtn_);
  confirmBtn_->addEventListener(platform::display::Event::TRIGGERED, this, &FormTablePanel::onConfirm);
}

void FormTablePanel::drawFrame() {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  setOwnSize(viewPort.width - kSideInset, viewPort.height - bottomInset_);
  BasePanel::draw();
}

void FormTablePanel::placeForm(double maxHeight) {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  scroller_->setPosition(kFormInset, kHeaderHeight + kFormInset);
  // In a view port 480 by 800 with a scroll inset of 250 the scroller is 440 wide and 550 high, or
  // 300 high when maxHeight is 300.
  scroller_->setSize(viewPort.width - kSideInset - 2 * kFormInset, std::max(0.0, std::min(viewPort.height - scrollInset_, maxHeight)));
}

void FormTablePanel::showValues(const std::vector<std::string>& values) {
  const auto& rows = form_->rows();
  // A count that differs leaves the rows as they are. That includes a form not yet initialized,
  // whose row list is empty.
  if (rows.size() != values.size()) return;
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->tabContentSprite()->setData(platform::runtime::Value(values[i]));
  // New texts can change the height of label cells, so the table is measured again.
  form_->reset();
}

void FormTablePanel::placeConfirm() {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  const double width = viewPort.width - kSideInset;
  const double height = viewPort.height - bottomInset_;
  confirmBtn_->setSize(kButtonWidth, kButtonHeight);
  // For a view port 480 by 800 and a bottom inset of 20 the panel is 460 by 780, which puts the
  // button at x = 140, y = 673.
  confirmBtn_->setPosition((width - kButtonWidth) / 2, height - kButtonBottom - kButtonHeight);
}

}  // namespace app
