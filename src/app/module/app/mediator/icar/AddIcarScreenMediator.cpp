/*
 * Runs the add-car form: the stored series and models fill two pickers, and a series choice
 * requests the models that belong to it. The button handler gathers both choices and the typed
 * texts, refuses blanks with a notice and sends one add request. The saving flag lives on the
 * screen, so it blocks further taps until the request reports its end, even if this mediator is
 * gone by then.
 */
#include "app/module/app/mediator/icar/AddIcarScreenMediator.h"

#include <span>

#include "app/core/Data.h"
#include "app/event/CarEvent.h"
#include "app/event/GeneralEvent.h"
#include "app/expand/BottomTip.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/general/DistrictVO.h"
#include "app/model/general/ModelVO.h"
#include "app/module/app/screen/icar/AddIcarScreen.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

namespace app {

namespace display = platform::display;

namespace {

// Cuts blanks at both ends. For two spaces, "A12" and one space, first is 2 and the last kept
// index is 4, so substr(2, 3) gives "A12". Text of blanks alone gives an empty string.
std::string trimmed(const std::string& s) {
  constexpr const char* kBlanks = " \t\r\n\f\v";
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  // Once a first non-blank was found a last one exists too, so the subtraction never meets npos.
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Gives the picker the entries of an answer, or no list at all when the answer is missing or
// empty, so that former entries do not stay on offer.
template <class T>
void fill(MyPickerList& picker, const platform::runtime::Value& value) {
  auto list = TypedList<T>::from(value);
  picker.setDataProvider(list && !list->empty() ? collectionOf(list) : nullptr);
}

}  // namespace

AddIcarScreenMediator::~AddIcarScreenMediator() = default;

std::shared_ptr<AddIcarScreen> AddIcarScreenMediator::view() const {
  return std::dynamic_pointer_cast<AddIcarScreen>(viewComponent());
}

void AddIcarScreenMediator::init(display::Event&) {
  if (!view() || !view()->seriesPicker()) return;
  // Listening starts before the binding, so a selection made while the series picker is being
  // filled is heard and can ask for its models.
  listen(true);
  const auto& store = Data::getInstance().gameData;
  bindSetter([this](const Value& value) { setSeries(value); }, store, "seriesVector");
  bindSetter([this](const Value& value) { setModels(value); }, store, "modelsVector");
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::SERIES_EVENT, Value::object({{"brandid", kBrandId}})));
}

void AddIcarScreenMediator::setSeries(const Value& value) {
  if (auto page = view()) fill<DistrictVO>(*page->seriesPicker(), value);
}

void AddIcarScreenMediator::setModels(const Value& value) {
  if (auto page = view()) fill<ModelVO>(*page->modelPicker(), value);
}

void AddIcarScreenMediator::onSeriesChange(display::Event&) {
  auto page = view();
  if (!page) return;
  // The models of the former series go first: a model is only ever chosen from its own series' list.
  page->modelPicker()->setDataProvider(nullptr);
  auto series = page->seriesPicker()->selectedItem().as<DistrictVO>();
  // Without a chosen series the model picker stays empty and no request goes out.
  if (!series) return;
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::CAR_MODELS_EVENT, Value::object({{"setsid", series->id}})));
}

void AddIcarScreenMediator::onAdd(display::Event&) {
  auto page = view();
  // A tap while the former request is still running is dropped without a notice.
  if (!page || page->isSaving()) return;
  const std::string name = page->userName()->text();
  const std::string vin = page->carNum()->text();
  auto series = page->seriesPicker()->selectedItem().as<DistrictVO>();
  auto model = page->modelPicker()->selectedItem().as<ModelVO>();
  // Trimming serves this test only: a name of three spaces counts as blank, while the request
  // below carries the texts untrimmed.
  if (trimmed(name).empty() || trimmed(vin).empty() || !series || !model) {
    BottomTip::show(kBlankNotice);
    return;
  }
  // The flag is set before the dispatch; set afterwards, it could overwrite the release of a
  // request that ended at once and leave the form locked.
  page->setSaving(true);
  // The form, not this mediator, hears the end: the member may leave the tab before the answer.
  auto done = Value::function(platform::base::guard(std::weak_ptr<AddIcarScreen>(page), [raw = page.get()](std::span<const Value>) {
    // The raw pointer is used only behind the guard on the weak one, so the pending request does
    // not keep the screen alive. The same function serves `callback` and `endList`; running it
    // twice only clears the flag again.
    raw->setSaving(false);
    return Value();
  }));
  // Sent as typed: the server judges the number itself.
  dispatch(std::make_shared<CarEvent>(CarEvent::ADD_EVENT, Value::object({{"name", name},
                                                                        {"vin", vin},
                                                                        {"setsid", series->id},
                                                                        {"modelid", model->id},
                                                                        {"callback", done},
                                                                        {"endList", done}})));
}

void AddIcarScreenMediator::listen(bool on) {
  // The flag keeps adds and removes in pairs: a second arrival without a destroy in between adds
  // no second handler, which would otherwise handle each tap twice.
  if (on == listening_) return;
  auto page = view();
  if (!page) return;
  if (on) {
    page->activeBtn()->addEventListener(display::Event::TRIGGERED, this, &AddIcarScreenMediator::onAdd);
    page->seriesPicker()->addEventListener(display::Event::CHANGE, this, &AddIcarScreenMediator::onSeriesChange);
  } else {
    page->activeBtn()->removeEventListener(display::Event::TRIGGERED, this, &AddIcarScreenMediator::onAdd);
    page->seriesPicker()->removeEventListener(display::Event::CHANGE, this, &AddIcarScreenMediator::onSeriesChange);
  }
  listening_ = on;
}

void AddIcarScreenMediator::destroy() {
  // Both handlers go before the base class tears down, as listen finds the controls through the
  // screen.
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app
