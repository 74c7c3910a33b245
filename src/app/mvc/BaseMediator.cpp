#include "app/mvc/BaseMediator.h"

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
  for (const auto& binding : made) binding->clear();
}

bool BaseMediator::viewHasBackAndNoRequest() const {
  const auto* holder = dynamic_cast<const IViewData*>(viewComponent_.get());
  if (!holder) return false;
  const Value data = holder->data();
  return data.isObject() && data.has(BACK_AND_NO_REQUEST);
}

void BaseMediator::bindSetter(BindUtils::Setter fun, const std::shared_ptr<BindData>& dispatcher,
                              const std::string& key, bool canRepeat) {
  if (!canRepeat)
    if (auto displaced = BindUtils::getBind(key)) displaced->clear();
  bindings_.push_back(BindUtils::bindSetter(fun, dispatcher, key));

  auto current = [dispatcher, key] { return dispatcher ? dispatcher->getProperty(key) : Value(nullptr); };
  if (fun && (!can_request || viewHasBackAndNoRequest())) fun(current());

  reapply_.push(Value::function(platform::base::guard(lifetime_, [fun, current](std::span<const Value>) -> Value {
    if (fun) fun(current());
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
  }
  eventDispatcher_->dispatch(event);
}

}  // namespace app
