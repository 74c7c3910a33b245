#include "app/mvc/BaseMediator.h"

#include "app/core/Data.h"
#include "app/mvc/IViewData.h"
#include "app/net/RequestOptions.h"
#include "app/utils/Log.h"

namespace app {

namespace display = platform::display;

BaseMediator::BaseMediator() = default;

BaseMediator::~BaseMediator() {
  // A mediator that ends without destroy() must not leave setters into it behind.
  clearBindings();
}

void BaseMediator::setEventMap(std::shared_ptr<platform::mvc::LocalEventMap> eventMap) {
  eventMap_ = std::move(eventMap);
}

void BaseMediator::setEventDispatcher(std::shared_ptr<platform::mvc::EventBus> bus) {
  eventDispatcher_ = std::move(bus);
}

void BaseMediator::setViewComponent(std::shared_ptr<display::DisplayObject> view) {
  viewComponent_ = std::move(view);
}

void BaseMediator::initialize() {
  if (viewComponent_)
    viewComponent_->addEventListener(display::Event::ADDED_TO_STAGE, this, &BaseMediator::onAddedToStage);
}

void BaseMediator::onAddedToStage(display::Event& e) {
  // init() may take the view off the stage, which ends this mediator: stay alive to the end.
  auto keep = weak_from_this().lock();
  init(e);
}

void BaseMediator::destroy() {
  if (eventMap_) eventMap_->unmapListeners();
  // The arrival hook, and the re-apply functions handed out: its setters may reach a gone view.
  lifetime_.end();
  clearBindings();
}

void BaseMediator::clearBindings() {
  // Displaced bindings are cleared too: that drops their name's lookup entry again.
  std::vector<std::shared_ptr<BindUtils>> made = std::move(bindings_);
  bindings_.clear();
  awaiting_.clear();
  for (const auto& binding : made) binding->clear();
}

bool BaseMediator::viewHasBackAndNoRequest() const {
  const auto* holder = dynamic_cast<const IViewData*>(viewComponent_.get());
  if (!holder) return false;
  const Value data = holder->data();
  return data.isObject() && data.has(BACK_AND_NO_REQUEST);
}

namespace {

// The request the stored property answers, for the current data store only.
std::optional<std::string> answerOf(const std::shared_ptr<BindData>& dispatcher, const std::string& key) {
  if (!Data::getInstance().isCurrentStore(dispatcher.get())) return std::nullopt;
  return Data::getInstance().answerOf(key);
}

}  // namespace

void BaseMediator::bindSetter(BindUtils::Setter fun, const std::shared_ptr<BindData>& dispatcher,
                              const std::string& key, bool canRepeat) {
  if (!canRepeat)
    if (auto displaced = BindUtils::getBind(key)) displaced->clear();
  bindings_.push_back(BindUtils::bindSetter(fun, dispatcher, key));

  auto current = [dispatcher, key] { return dispatcher ? dispatcher->getProperty(key) : Value(nullptr); };
  if (fun && viewHasBackAndNoRequest()) {
    fun(current());
  } else if (fun && !can_request) {
    // An answer to a known request waits for that request; anything else shows at once.
    if (answerOf(dispatcher, key))
      awaiting_.push_back({key, [fun, current] { fun(current()); }});
    else
      fun(current());
  }

  reapply_.push(Value::function(
      platform::base::guard(lifetime_, [fun, current, dispatcher, key](std::span<const Value> args) -> Value {
        if (!fun) return Value();
        if (const auto answer = answerOf(dispatcher, key)) {
          const bool sameRequest = !args.empty() && args[0].isString() && !answer->empty() && args[0].asString() == *answer;
          if (!sameRequest) return Value();
        }
        fun(current());
        return Value();
      })));
}

void BaseMediator::dispatch(const std::shared_ptr<GameEvent>& event) {
  if (!event) return;
  // A copy of an object value is the object itself, so keys set on it reach the event.
  auto data = [&event] {
    if (event->data().isNullish()) event->setData(Value::object());
    return event->data();
  };
  if (Log::verbose && viewComponent_) {
    // The server client lifts this key out of what it sends, for its diagnostics line.
    data().set(RequestOptions::kScreenKey, viewComponent_->className());
  }
  if (viewHasBackAndNoRequest()) return;
  if (!eventDispatcher_ || !eventDispatcher_->hasEventListener(event->type())) return;
  if (!bindings_.empty()) {
    // The list itself: functions of later bindSetter calls belong to it too.
    data().set(RequestOptions::kTimeOutFunKey, reapply_);
    const std::string screen = viewComponent_ ? viewComponent_->className() : std::string();
    data().set(RequestOptions::kAskedByKey, Value(std::make_shared<RequestOptions::AskedBy>(screen, event->type())));
  }
  if (!can_request && !awaiting_.empty()) {
    const std::string asked = RequestOptions::answerKey(event->data());
    for (const Awaiting& entry : std::vector<Awaiting>(awaiting_)) {
      const auto answer = Data::getInstance().answerOf(entry.key);
      if (!asked.empty() && answer && *answer == asked) entry.give();
    }
  }
  eventDispatcher_->dispatch(event);
}

}  // namespace app
