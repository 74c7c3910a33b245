/*
 * Runs a form whose region pickers, verification picture and submit depend on one another. ask
 * writes the level of the lookup into the shared districtObj, and setDistricts reads it back to
 * find the picker for the list that comes. The first level 3 list starts the picture request, and
 * setVerification keeps the answer in expected_ for onSubmit to compare. listen attaches the
 * handlers to one form at a time and remembers it in listened_.
 */
#include "app/module/app/mediator/kcard/KCardReplacementScreenMediator.h"

#include <span>

#include "app/command/app/kcard/KCardOldApplyCommand.h"
#include "app/core/Data.h"
#include "app/event/GeneralEvent.h"
#include "app/event/KCardEvent.h"
#include "app/expand/BottomTip.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/general/DistrictVO.h"
#include "app/model/general/VerificationVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/kcard/KCardReplacementScreen.h"
#include "app/module/app/screen/kcard/KCardScreen.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/net/Service.h"
#include "app/utils/MyStringUtils.h"
#include "app/utils/TypedList.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Texture.h"

namespace app {

namespace display = platform::display;

namespace {

// The card screen that holds the form.
KCardScreen* cardScreenOf(display::DisplayObject& form) {
  // Starts at the form's parent and climbs; the result is null when no card screen is among the
  // ancestors, so callers must check it.
  for (auto* parent = form.parent(); parent; parent = parent->parent())
    if (auto* card = dynamic_cast<KCardScreen*>(parent)) return card;
  return nullptr;
}

// Needs a non-null district; one without a name gives an empty string.
std::string nameOf(const std::shared_ptr<DistrictVO>& district) { return district->name.value_or(""); }

}  // namespace

KCardReplacementScreenMediator::~KCardReplacementScreenMediator() = default;

std::shared_ptr<KCardReplacementScreen> KCardReplacementScreenMediator::view() const {
  // Null when the current view is missing or of another type, which is why callers test the result
  // before using it.
  return std::dynamic_pointer_cast<KCardReplacementScreen>(viewComponent());
}

void KCardReplacementScreenMediator::init(display::Event&) {
  auto screen = view();
  if (!screen) return;
  firstPicturePending_ = true;
  // An answer from an earlier arrival must not count for this one; while expected_ is empty,
  // onSubmit sends nothing.
  expected_.reset();
  screen->validate();
  if (auto card = AppModelLocator::getInstance().kCardScreen.lock()) card->setTabAreaHeight(screen->contentHeight());
  const auto& store = Data::getInstance().gameData;
  bindSetter([this](const Value& value) { setVerification(value); }, store, "verification");
  bindSetter([this](const Value& value) { setDistricts(value); }, store, "districtVector");
  // Starts the cascade at the top: level 1 with parent 0 asks for the provinces. Both setters are
  // bound by now, so the list has somewhere to go.
  ask(1, Value(0));
  dispatch(std::make_shared<KCardEvent>(KCardEvent::CREATE_CARD_EVENT));
  listen(true);
}

void KCardReplacementScreenMediator::setVerification(const Value& value) {
  auto verification = value.as<VerificationVO>();
  auto screen = view();
  if (!verification || !screen) return;
  // A picture restored from the saved copy has no answer: nothing can be checked against it.
  if (verification->code && !verification->code->empty())
    expected_ = *verification->code;
  else
    expected_.reset();
  const std::string path = verification->img.value_or("");
  // Without a path there is no picture to load, and the one on the form stays.
  if (path.empty()) return;
  // The picture may come after the member has left the form; the form is kept and shows it then.
  const std::weak_ptr<KCardReplacementScreen> form = screen;
  // The callback captures just a weak reference to the form and not this, so it neither keeps the
  // form alive nor needs the mediator to exist when the picture comes.
  Service::sendVerfication(path, [form](const display::Bitmap& picture) {
    auto shown = form.lock();
    if (!shown) return;
    shown->showVerification(display::Texture::fromBitmap(picture));
    // The cost is read from the store when the picture arrives, not when it was requested.
    shown->showCost(Data::getInstance().gameData->creditKcardCoin());
  });
}

void KCardReplacementScreenMediator::setDistricts(const Value& value) {
  auto screen = view();
  auto list = TypedList<DistrictVO>::from(value);
  if (!screen || !list || list->empty()) return;
  // The list itself is not asked for its level; the latest lookup tells it. After ask(3, city->id)
  // the level is 3, so the list goes to picker(3).
  const int level = GeneralModelLocator::getInstance().districtObj.get("level").toInt32();
  auto picker = screen->picker(level);
  if (!picker) return;
  picker->setDataProvider(collectionOf(list));
  if (level == 3 && firstPicturePending_) {
    // Cleared before the dispatch, so later district lists, such as after a change of city, do not
    // ask for a picture again. init sets it anew.
    firstPicturePending_ = false;
    dispatch(std::make_shared<GeneralEvent>(GeneralEvent::VERIFICATION_EVENT));
  }
}

void KCardReplacementScreenMediator::ask(int level, const Value& upid) {
  // A reference, so the assignment below changes the shared object itself. It has to happen before
  // the dispatch, because setDistricts takes the level from there.
  auto& query = GeneralModelLocator::getInstance().districtObj;
  query = Value::object({{"level", level}, {"upid", upid}});
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::DISTRICT_EVENT, query));
}

void KCardReplacementScreenMediator::onProvinceChange(display::Event&) {
  auto screen = view();
  if (!screen) return;
  auto province = screen->picker(1)->selectedItem().as<DistrictVO>();
  // A change that leaves no province selected ends here, before a picker is emptied or a lookup
  // sent.
  if (!province) return;
  // Emptied before the lookup: until the new province's cities come, no city or district
  // of the former province can be sent.
  screen->picker(3)->setDataProvider(nullptr);
  screen->picker(2)->setDataProvider(nullptr);
  ask(2, province->id);
}

void KCardReplacementScreenMediator::onCityChange(display::Event&) {
  auto screen = view();
  if (!screen) return;
  auto city = screen->picker(2)->selectedItem().as<DistrictVO>();
  if (!city) return;
  // Just the level below is emptied: the province and the chosen city stay valid, while the former
  // city's district must not be sent with the new one.
  screen->picker(3)->setDataProvider(nullptr);
  ask(3, city->id);
}

void KCardReplacementScreenMediator::onRefresh(display::Event&) {
  // expected_ is left alone here; the former answer counts until setVerification receives the next
  // one.
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::VERIFICATION_EVENT));
}

void KCardReplacementScreenMediator::onSubmit(display::Event&) {
  auto screen = view();
  if (!screen) return;
  // One replacement at a time: a tap while one is on its way sends nothing.
  if (Service::getInstance(KCardOldApplyCommand::ACTION).isPending()) return;
  const std::string owner = screen->nameInput()->text();
  const std::string mobile = screen->mobileInput()->text();
  const std::string address = screen->addressInput()->text();
  // The first check that fails is the one the member is told of.
  if (owner.empty()) return BottomTip::show("请输入车主姓名");
  if (mobile.empty()) return BottomTip::show("请输入手机号码");
  if (address.empty()) return BottomTip::show("请输入地址");
  auto province = screen->picker(1)->selectedItem().as<DistrictVO>();
  auto city = screen->picker(2)->selectedItem().as<DistrictVO>();
  auto district = screen->picker(3)->selectedItem().as<DistrictVO>();
  // An incomplete region or a missing answer ends the tap without a tip. After this line all three
  // districts and expected_ can be dereferenced.
  if (!province || !city || !district || !expected_) return;
  // The club checks no code: the form compares it with the picture's answer itself.
  if (!MyStringUtils::getInstance().equalsIgnoreCase(screen->codeInput()->text(), *expected_))
    return BottomTip::show("验证码不对");
  const std::weak_ptr<KCardReplacementScreen> form = screen;
  // Travels with the event as "back" for its receiver to call. It looks up the card screen at the
  // time of the call, and does nothing if the form is gone or no longer inside one.
  auto back = Value::function([form](std::span<const Value>) {
    if (auto shown = form.lock())
      if (auto* card = cardScreenOf(*shown)) card->applyBackHandler();
    return Value();
  });
  // The region goes out as names, not as the ids used for the lookups.
  dispatch(std::make_shared<KCardEvent>(KCardEvent::OLD_APPLY_EVENT,
                                        Value::object({{"carowner", Value(owner)},
                                                       {"mobile", Value(mobile)},
                                                       {"address", Value(address)},
                                                       {"province", Value(nameOf(province))},
                                                       {"city", Value(nameOf(city))},
                                                       {"district", Value(nameOf(district))},
                                                       {"applyreason", Value(screen->applyReason())},
                                                       {"back", back}})));
}

void KCardReplacementScreenMediator::listen(bool on) {
  using Self = KCardReplacementScreenMediator;
  if (on) {
    auto screen = view();
    // A repeated arrival of the same form keeps its handlers; adding them again is skipped.
    if (!screen || listened_.lock() == screen) return;
    // For a different form, the handlers on the former one come off first, while listened_ still
    // points to it.
    listen(false);
    screen->picker(1)->addEventListener(display::Event::CHANGE, this, &Self::onProvinceChange);
    screen->picker(2)->addEventListener(display::Event::CHANGE, this, &Self::onCityChange);
    screen->refreshBtn()->addEventListener(display::Event::TRIGGERED, this, &Self::onRefresh);
    screen->submitBtn()->addEventListener(display::Event::TRIGGERED, this, &Self::onSubmit);
    listened_ = screen;
    return;
  }
  // These removals must mirror the four additions above; a handler added there needs its
  // counterpart here. An expired form has nothing to remove.
  if (auto screen = listened_.lock()) {
    screen->picker(1)->removeEventListener(display::Event::CHANGE, this, &Self::onProvinceChange);
    screen->picker(2)->removeEventListener(display::Event::CHANGE, this, &Self::onCityChange);
    screen->refreshBtn()->removeEventListener(display::Event::TRIGGERED, this, &Self::onRefresh);
    screen->submitBtn()->removeEventListener(display::Event::TRIGGERED, this, &Self::onSubmit);
  }
  listened_.reset();
}

void KCardReplacementScreenMediator::destroy() {
  // The form may outlive this mediator, so its controls must stop calling into it.
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app
