/*
 * Builds and lays out a pop-up form whose inputs depend on the activity it is opened for. show()
 * reuses one shared panel: it stores the fields and id, rebuilds the table from them, stores the
 * remaining arguments and brings the panel to the top. The typed text is read through updatArr and
 * stateText, which share their controls with the table. Layout runs from the form outwards, since
 * the panel's height follows the form's.
 */
#include "app/module/interactive/AddActivityScreen.h"

#include "app/core/Data.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/SinglePanel.h"
#include "app/expand/TabDataVO.h"
#include "app/themes/MyTheme.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

namespace {

// The content is the input control itself, not its text, so the table shows the same object the
// panel keeps.
TabDataVO row(const std::string& title, const std::shared_ptr<controls::TextInput>& input, unsigned type) {
  return TabDataVO(Value::object({{"title", Value(title)}, {"content", Value(input)}}), type);
}

}  // namespace

std::shared_ptr<AddActivityScreen>& AddActivityScreen::single() { return singlePanel<AddActivityScreen>(); }

const std::shared_ptr<AddActivityScreen>& AddActivityScreen::instance() { return single(); }

AddActivityScreen::AddActivityScreen() {
  setName("AddActivityScreen");
  _okbtn = std::make_shared<controls::Button>();
  _okbtn->setName("okbtn");
  _okbtn->setStyleName(MyTheme::RED_BIG_BTN);
}

AddActivityScreen::~AddActivityScreen() = default;

bool AddActivityScreen::show(const std::string& text, const std::string& title, int gold, const std::string& key,
                             const std::string& type, std::optional<Flags> flags, Callback okFun, Callback cancelFunl,
                             const std::string& textAlign, VoList<ActivityValueVO> ufield, std::int32_t tid) {
  auto& panel = single();
  if (!panel) panel = std::make_shared<AddActivityScreen>();
  // Fields and id go in before buildForm(), which reads ufield_ to make the inputs.
  panel->ufield_ = std::move(ufield);
  panel->tid = tid;
  panel->buildForm();
  panel->showContents(text, title, gold, key, type, std::move(flags), std::move(okFun), std::move(cancelFunl),
                      textAlign);
  return openOnTop(panel);
}

void AddActivityScreen::showContents(const std::string& text, const std::string& title, int gold,
                                     const std::string& key, const std::string& type, std::optional<Flags> flags,
                                     Callback okFun, Callback cancelFunl, const std::string& textAlign) {
  text_ = text;
  gold_ = gold;
  key_ = key;
  type_ = type;
  // Absent flags become the single OK label, while a list that is given but empty stays empty and
  // makes draw() hide the button.
  flags_ = flags ? std::move(*flags) : Flags{std::string(OK)};
  okFun_ = okFun ? getFunction(std::move(okFun)) : Callback([this] { defaultBtnFunction(); });
  cancelFun_ = std::move(cancelFunl);
  textAlign_ = textAlign;
  storedTitle_ = title;
  invalidate();
}

void AddActivityScreen::buildForm() {
  ++opening_;
  updatArr.clear();
  std::vector<TabDataVO> rows;
  if (ufield_)
    for (const auto& field : *ufield_) {
      // A null field gets neither an input nor an entry, so updatArr can be shorter than ufield_.
      if (!field) continue;
      auto input = std::make_shared<controls::TextInput>();
      input->setName(field->fieldid.value_or(""));
      updatArr.push_back({field->fieldid.value_or(""), input});
      rows.push_back(row(field->title.value_or(""), input, TabDataVO::INPUT_TYPE));
    }
  stateText = std::make_shared<controls::TextArea>();
  stateText->setName("message");
  // The message area gets a row but no entry in updatArr, so the mediator's check for empty
  // answers does not cover it.
  rows.push_back(row(kMessageTitle, stateText, TabDataVO::TEXT_AREA));
  if (form_) form_->removeFromParent(true);
  form_ = std::make_shared<FormTableSprit>(std::move(rows));
  form_->setName("form");
  // Before initialization the form is only kept, and initialize() adds it under the header; later
  // openings add the new one here.
  if (isInitialized()) addChild(form_);
}

void AddActivityScreen::initialize() {
  BasePanel::initialize();
  addHeader(kTitle);
  if (form_) addChild(form_);
  addChild(_okbtn);
}

void AddActivityScreen::draw() {
  const double width = Data::getInstance().screenData.viewPort().width - kSideInset;
  if (form_) {
    // The form must be measured first, as the panel's height is taken from it. A form 300 high
    // gives a panel of 300 + 220 = 520, with the button at 520 - 30 - 76 = 414.
    form_->validate();
    form_->setPosition(kFormInset, kHeaderHeight + kFormInset);
  }
  const double height = (form_ ? form_->height() : 0) + kExtraHeight;
  setOwnSize(width, height);
  BasePanel::draw();

  // One flag: the join button alone, centred.
  _okbtn->setVisible(!flags_.empty());
  if (!flags_.empty()) _okbtn->setLabel(flags_.front());
  _okbtn->setSize(kButtonWidth, kButtonHeight);
  _okbtn->setPosition((width - kButtonWidth) / 2, height - kButtonBottom - kButtonHeight);
}

void AddActivityScreen::onCancelClick() {
  if (cancelFun_) cancelFun_();
  // A form already taken down (the login panel took its place) has nothing to close.
  if (GamePopUpManager::isPopUp(this)) onBackButton();
}

}  // namespace app
