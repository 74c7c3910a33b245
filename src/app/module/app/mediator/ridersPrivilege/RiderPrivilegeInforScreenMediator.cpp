/*
 * Shows the campaign's introduction and opens its agreement in a panel. init binds setData to the
 * store, shows what is already there and then asks for a fresh copy, so setData may run several
 * times in one visit and rebuilds the rows each time. It also splits the text into rules for the
 * screen and agreement_, which waits for a tap on the button.
 */
#include "app/module/app/mediator/ridersPrivilege/RiderPrivilegeInforScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/FriendMeetEvent.h"
#include "app/model/GameData.h"
#include "app/model/app/FriendMeetIntroVO.h"
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeInforScreen.h"
#include "app/module/app/screen/ridersPrivilege/RidersPrivilegeTabScreen.h"
#include "app/module/app/view/ridersPrivilege/RiderPrivilegeInfoPanel.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/MyDateFormat.h"
#include "app/utils/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

namespace app {

namespace display = platform::display;

namespace {

// True for a missing text, an empty one and one of whitespace only, because in the last two cases
// no other character is found.
bool blank(const std::optional<std::string>& text) {
  if (!text) return true;
  return text->find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

}  // namespace

RiderPrivilegeInforScreenMediator::~RiderPrivilegeInforScreenMediator() = default;

void RiderPrivilegeInforScreenMediator::init(display::Event&) {
  auto screen = std::dynamic_pointer_cast<RiderPrivilegeInforScreen>(viewComponent());
  if (!screen) return;
  stopListening();
  view_ = screen;
  const auto& store = Data::getInstance().gameData;
  bindSetter([this](const Value& value) { setData(value); }, store, "friendMeetIntroVector");
  // The last introduction stays shown while the new one is on its way, or when it fails.
  setData(store->getProperty("friendMeetIntroVector"));
  dispatch(std::make_shared<FriendMeetEvent>(FriendMeetEvent::FRIENDMEET_INTRO, Value::object()));
  screen->introBtn->addEventListener(display::Event::TRIGGERED, this, &RiderPrivilegeInforScreenMediator::onIntro);
  screen->invalidate();
}

void RiderPrivilegeInforScreenMediator::setData(const Value& value) {
  auto screen = std::dynamic_pointer_cast<RiderPrivilegeInforScreen>(viewComponent());
  if (!screen) return;
  // Cleared before the value is read, so rows do not pile up when a second introduction arrives. A
  // value of another type therefore leaves the screen without reward rows.
  screen->clearRows();
  auto intro = value.as<FriendMeetIntroVO>();
  if (!intro) return;
  std::string end = AssetsManager::getInstance().getLanguage("10000233");
  end += "<font size='34' color='#ff6600'>";
  // Turns seconds into milliseconds: 1700000000 becomes 1700000000000. The conversion to double
  // comes first, so the product is not computed in an integer type.
  end += MyDateFormat::getDateStringByDate5(double(intro->activity_endtime) * 1000);
  end += "</font>";
  screen->timeText->setText(end);
  getStr(intro->old_car, true);
  getStr(intro->pre_car, false);
  // The rules, then the agreement; what follows a second separator is shown nowhere.
  const std::string content = intro->activity_con.value_or("");
  const std::size_t cut = content.find(kSeparator);
  // Cleared first, so that a text without a separator does not keep the agreement of the former
  // introduction.
  agreement_.clear();
  if (cut != std::string::npos) {
    const std::size_t from = cut + std::string_view(kSeparator).size();
    // With "A#####B#####C", cut is 1, from is 6 and next is 7, so the agreement is "B". Without a
    // second separator it runs to the end of the text.
    const std::size_t next = content.find(kSeparator, from);
    agreement_ = content.substr(from, next == std::string::npos ? std::string::npos : next - from);
  }
  // With no separator cut is npos, and the whole text counts as rules.
  screen->layOutRules(content.substr(0, cut));
  screen->invalidate();
}

void RiderPrivilegeInforScreenMediator::getStr(const VoList<AwardInfoVO>& value, bool flag) {
  auto screen = std::dynamic_pointer_cast<RiderPrivilegeInforScreen>(viewComponent());
  if (!screen || !value) return;
  // Null awards and those with a blank value get no row, while a missing name is shown as an empty
  // string.
  for (const auto& award : *value)
    if (award && !blank(award->value)) screen->addRow(award->name.value_or(""), *award->value, flag);
}

void RiderPrivilegeInforScreenMediator::onIntro(display::Event&) {
  // The panel's callback captures the weak view and not this, so it may run after the mediator is
  // gone; without a screen it does nothing.
  std::weak_ptr<display::DisplayObject> view = view_;
  RiderPrivilegeInfoPanel::show(agreement_, "", 0, "", "", std::nullopt, [view] {
    auto screen = view.lock();
    if (!screen) return;
    if (auto* campaign = RidersPrivilegeTabScreen::of(*screen)) campaign->myHandler();
  });
}

void RiderPrivilegeInforScreenMediator::stopListening() {
  if (auto screen = std::dynamic_pointer_cast<RiderPrivilegeInforScreen>(view_.lock()))
    screen->introBtn->removeEventListener(display::Event::TRIGGERED, this, &RiderPrivilegeInforScreenMediator::onIntro);
  view_.reset();
}

void RiderPrivilegeInforScreenMediator::destroy() {
  // Needs view_, so it has to come before stopListening, which resets it.
  if (auto screen = std::dynamic_pointer_cast<RiderPrivilegeInforScreen>(view_.lock())) screen->clearRows();
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
