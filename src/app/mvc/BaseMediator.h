#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/event/GameEvent.h"
#include "app/utils/BindData.h"
#include "app/utils/BindUtils.h"
#include "platform/base/Value.h"
#include "platform/display/DisplayObject.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/IMediator.h"
#include "platform/mvc/LocalEventMap.h"

namespace app {

// The base of every mediator. A feature mediator overrides init(), which runs on
// each arrival of its view on the stage (so it must be safe to run many times for
// one view); there it binds setters of its view to the data store and sends the
// command events that fetch the data.
//
// The rules it adds: one binding per property name across all mediators (binding
// a name clears the latest binding of that name, whoever made it); stored values
// delivered at once when requests are off or the screen was entered with
// "backAndNoRequest"; no request at all in the latter case; and, with every
// request, the live list of functions that give each bound setter its stored
// value again, for the network probe to call when the request fails on the
// network. When the view leaves, every binding it made is cleared.
//
// A stored value that a reply filled for a known request (Data::answerOf) is given
// back only to the screen that asked for it and only for that same request: while
// requests are off its setter waits for this mediator to send the very request the
// value answers, and the probe's re-apply gives it only for the failed request it
// names. Every request of a mediator with bindings names its asker for this.
class BaseMediator : public platform::mvc::IMediator {
 public:
  using Value = platform::runtime::Value;

  // Whether requests to the server are on; the network probe and the server client set it.
  static inline bool can_request = true;
  // In a screen's data object: the screen is returned to; show what is stored, request nothing.
  static constexpr std::string_view BACK_AND_NO_REQUEST = "backAndNoRequest";

  BaseMediator();
  ~BaseMediator() override;

  void setEventMap(std::shared_ptr<platform::mvc::LocalEventMap> eventMap) override;
  void setEventDispatcher(std::shared_ptr<platform::mvc::EventBus> bus) override;
  void setViewComponent(std::shared_ptr<platform::display::DisplayObject> view) override;
  const std::shared_ptr<platform::display::DisplayObject>& viewComponent() const { return viewComponent_; }

  // Hooks init() to the view's arrival on the stage.
  void initialize() override;
  // Runs on every arrival of the view on the stage while this mediator lives.
  virtual void init(platform::display::Event& e) { (void)e; }
  // Stops the local listeners, unhooks init() and clears every binding made here.
  void destroy() override;

  // Every binding this mediator made, in order, displaced ones included.
  const std::vector<std::shared_ptr<BindUtils>>& bindings() const { return bindings_; }
  // The re-apply functions (an array value), one per bindSetter call. Called with the
  // answer key of a failed request, a function gives a stored answer only when it
  // answers that request; other stored values are given whatever the argument.
  const Value& reapplyFunctions() const { return reapply_; }

  // Ends with the mediator, or earlier with destroy(): its listeners and the
  // re-apply functions it handed out, which may outlive it inside request data.
  platform::base::Lifetime& lifetime() { return lifetime_; }

  std::string className() const override { return "BaseMediator"; }

 protected:
  // Binds `fun` to property `key` of `dispatcher` (the current data store). Unless
  // canRepeat, first clears the latest binding of that name made by any mediator.
  void bindSetter(BindUtils::Setter fun, const std::shared_ptr<BindData>& dispatcher, const std::string& key,
                  bool canRepeat = false);
  // Sends a command event to the bus, with the rules described above.
  void dispatch(const std::shared_ptr<GameEvent>& event);

  // Listening to the bus through the local event map; a handler that takes a
  // subclass of Event hears only events of exactly that class.
  template <class E, class T>
  void addContextListener(std::string_view type, T* owner, void (T::*method)(E&)) {
    if (eventMap_ && eventDispatcher_) eventMap_->mapListener(eventDispatcher_, type, owner, method);
  }
  template <class E, class T>
  void removeContextListener(std::string_view type, T* owner, void (T::*method)(E&)) {
    if (eventMap_ && eventDispatcher_) eventMap_->unmapListener(eventDispatcher_, type, owner, method);
  }

  const std::shared_ptr<platform::mvc::EventBus>& eventDispatcher() const { return eventDispatcher_; }

 private:
  void onAddedToStage(platform::display::Event& e);
  bool viewHasBackAndNoRequest() const;
  void clearBindings();

  std::shared_ptr<platform::mvc::LocalEventMap> eventMap_;
  std::shared_ptr<platform::mvc::EventBus> eventDispatcher_;
  std::shared_ptr<platform::display::DisplayObject> viewComponent_;
  // A binding made while requests were off whose stored value answers a known request:
  // given it when this mediator sends that request.
  struct Awaiting {
    std::string key;
    std::function<void()> give;
  };

  std::vector<std::shared_ptr<BindUtils>> bindings_;
  std::vector<Awaiting> awaiting_;
  Value reapply_ = Value::array();
  platform::base::Lifetime lifetime_;
};

}  // namespace app
