/*
 * Fills, shows and submits a form with two texts and a privacy choice, for a new album or an
 * existing one. The static show picks or makes the panel, showContents stores the arguments and
 * fills the form, and only then is the panel opened. The key decides between the two uses: it
 * steers the prompts and texts in fill, and the fields and the event type in submit. On success
 * submit dispatches an AlbumEvent, closes the panel and then runs the caller's callback.
 */
#include "app/module/app/view/album/EditPhotoPanel.h"

#include "app/core/Data.h"
#include "app/event/AlbumEvent.h"
#include "app/expand/BottomTip.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/SinglePanel.h"
#include "app/expand/TabDataVO.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/general/KStaticVO.h"
#include "app/model/general/PrivacySimpleVO.h"
#include "app/model/my/AlbumSimpleVO.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/base/Event.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr double kFormInset = 10;  // the form stands this far from the left and below the header

std::string language(const char* id) { return AssetsManager::getInstance().getLanguage(id); }

// True for an empty string too, since nothing is found in it either.
bool isBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

TabDataVO row(const char* title, Value content, unsigned type) {
  return TabDataVO(Value::object({{"title", Value(title)}, {"content", std::move(content)}}), type);
}

// The privacy choices of the static tables; empty while they have not arrived.
VoList<PrivacySimpleVO> privacyChoices() {
  // The result is an empty list rather than null, so fill can test and loop over it without a null
  // check.
  const auto tables = Data::getInstance().gameData->kStaticVO();
  return tables && tables->friend_ ? tables->friend_ : makeVoList<PrivacySimpleVO>();
}

}  // namespace

// The slot is returned by reference because show puts a new panel into it.
std::shared_ptr<EditPhotoPanel>& EditPhotoPanel::single() { return singlePanel<EditPhotoPanel>(); }

const std::shared_ptr<EditPhotoPanel>& EditPhotoPanel::instance() { return single(); }

// The controls are made here and not in initialize, because show fills them before it opens the
// panel.
EditPhotoPanel::EditPhotoPanel(std::string title) {
  setName("EditPhotoPanel");
  setTitle(title);
  titleInput_ = std::make_shared<controls::TextInput>();
  titleInput_->setName("albumname");
  depictInput_ = std::make_shared<controls::TextInput>();
  depictInput_->setName("depict");
  privacyPicker_ = GeneralModelLocator::getPickerList(kPrivacyPrompt);
  privacyPicker_->setName("friend");
  okBtn_ = std::make_shared<controls::Button>();
  okBtn_->setName("okbtn");
  okBtn_->setStyleName(MyTheme::RED_BIG_BTN);
  okBtn_->addEventListener(display::Event::TRIGGERED, this, &EditPhotoPanel::onOk);
  form_ = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{row(kTitleRow, Value(titleInput_), TabDataVO::INPUT_TYPE),
                                                                  row(kDescriptionRow, Value(depictInput_), TabDataVO::INPUT_TYPE),
                                                                  row(kPrivacyRow, Value(privacyPicker_), TabDataVO::CHOOSE_TYPE)});
  form_->setName("form");
}

EditPhotoPanel::~EditPhotoPanel() = default;

bool EditPhotoPanel::show(const std::string& text, const std::string& title, int gold, const std::string& key,
                          const std::string& type, std::optional<Flags> flags, Callback okFun, Callback cancelFun,
                          const std::string& textAlign, const Value& data) {
  // Taken in the form every panel's show has; they change nothing here.
  (void)text, (void)gold, (void)type, (void)textAlign;
  auto& panel = single();
  // A panel with another title that is still open has to leave the screen before the slot below is
  // overwritten; afterwards it could no longer be reached through the slot.
  if (panel && panel->panelTitle() != title && GamePopUpManager::isPopUp(panel.get())) GamePopUpManager::removePopUp(panel.get());
  if (!panel || panel->panelTitle() != title) panel = std::make_shared<EditPhotoPanel>(title);
  panel->showContents(key, std::move(flags), std::move(okFun), std::move(cancelFun), data);
  return openOnTop(panel);
}

void EditPhotoPanel::showContents(const std::string& key, std::optional<Flags> flags, Callback okFun,
                                  Callback cancelFun, const Value& data) {
  key_ = key;
  // Leaving the flags out gives one OK button, while passing an empty list gives none: draw hides
  // the button then.
  flags_ = flags ? std::move(*flags) : Flags{std::string(OK)};
  okFun_ = std::move(okFun);
  cancelFun_ = std::move(cancelFun);
  // The album may be null; fill and submit both allow for that.
  album_ = data.as<AlbumSimpleVO>();
  fill();
  invalidate();
}

// For an album named "Trip", creating shows "Trip" as the prompt over an empty field, while
// editing puts "Trip" in the field and keeps the general prompt behind it. Both texts are set at
// each show, so nothing typed earlier into a reused panel remains.
void EditPhotoPanel::fill() {
  const std::string name = album_ ? album_->albumname.value_or("") : std::string();
  const std::string depict = album_ ? album_->depict.value_or("") : std::string();
  // The prompts say what belongs in each field; an edit starts from the album's own texts.
  titleInput_->setPrompt(creates() && !name.empty() ? name : language(kNoTitleId));
  depictInput_->setPrompt(creates() && !depict.empty() ? depict : language(kNoDescriptionId));
  titleInput_->setText(creates() ? std::string() : name);
  depictInput_->setText(creates() ? std::string() : depict);

  const auto choices = privacyChoices();
  // The first choice is the default, and -1 means no selection when there are no choices. With
  // keys 0, 1, 2 and an album whose privacy is 1, the loop selects index 1; a privacy that matches
  // no key leaves the first choice selected.
  int chosen = choices->empty() ? -1 : 0;
  for (std::size_t i = 0; album_ && i < choices->size(); ++i)
    if ((*choices)[i] && (*choices)[i]->key == album_->friend_) {
      chosen = int(i);
      break;
    }
  // A new list each show, so that the choice below is the one that counts.
  privacyPicker_->setDataProvider(choices->empty() ? nullptr : collectionOf(choices));
  privacyPicker_->setSelectedIndex(chosen);
}

void EditPhotoPanel::initialize() {
  BasePanel::initialize();
  addHeader(title());
  addChild(form_);
  addChild(okBtn_);
}

void EditPhotoPanel::draw() {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  // On a view port 640 wide the panel is 620 wide, and the button starts at (620 - 180) / 2 = 220.
  const double width = viewPort.width - kSideInset;
  setOwnSize(width, kPanelHeight);
  BasePanel::draw();
  form_->setPosition(kFormInset, kHeaderHeight + kFormInset);
  okBtn_->setVisible(!flags_.empty());
  // The first flag is the button's label; front() needs the list to be non-empty.
  if (!flags_.empty()) okBtn_->setLabel(flags_.front());
  okBtn_->setSize(kButtonWidth, kButtonHeight);
  okBtn_->setPosition((width - kButtonWidth) / 2, kPanelHeight - BUTTON_BOTTOM - kButtonHeight);
}

void EditPhotoPanel::onOk(display::Event&) { submit(); }

// The title is checked before the description, and the first blank one ends the call with its tip.
// The panel stays open then, with the typed texts kept. Blankness is only tested: the texts are
// sent as typed, with any spaces around them.
void EditPhotoPanel::submit() {
  const std::string name = titleInput_->text();
  const std::string depict = depictInput_->text();
  if (isBlank(name)) {
    BottomTip::show(language(kNoTitleId));
    return;
  }
  if (isBlank(depict)) {
    BottomTip::show(language(kNoDescriptionId));
    return;
  }
  // Without a choice (no static tables yet) the album keeps its privacy; a new one is open to all.
  const auto choice = privacyPicker_->selectedItem().as<PrivacySimpleVO>();
  const std::int32_t privacy = choice ? choice->key : (album_ ? album_->friend_ : 0);
  Value fields = Value::object({{"albumname", name}, {"depict", depict}});
  // Only an edit names its album; a create request carries no id.
  if (!creates()) fields.set("albumid", album_ ? album_->albumid : 0);
  fields.set("friend", privacy);
  MvcEventDispatcher::dispatch(std::make_shared<AlbumEvent>(
      creates() ? AlbumEvent::CREATE_ALBUM_EVENT : AlbumEvent::EDITE_ALBUM_EVENT, std::move(fields)));
  // The callback is copied first, so that the call after closing does not depend on what closing
  // does to the panel's members.
  const Callback after = okFun_;
  onBackButton();
  if (after) after();
}

// Only the two texts are emptied here; the album, the key and the privacy choice stay until the
// next showContents replaces them.
void EditPhotoPanel::clear() {
  titleInput_->setText(std::string());
  depictInput_->setText(std::string());
}

}  // namespace app
