#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/mvc/BaseMediator.h"
#include "platform/runtime/Scheduler.h"

namespace platform::controls {
class ListCollection;
}

namespace app {

class BaseList;
class MyConcernScreen;
class MyConcernTabPage;

// What the mediators of the two favourites pages share. On each arrival of its page:
// the page's list bound to its store property, browse mode, the frame's mode buttons,
// the bar and the list listened to, and one page request. A tap on a mode button
// switches the mode; in browse mode a row opens its thread or goods; "删除" removes the
// ticked favourites and "清空", once confirmed, every favourite the list holds. Nothing
// is sent when there is nothing to remove. A removal's reply (what remains) replaces
// the rows, so a removal first takes the list back to its first page.
class MyConcernTabPageMediator : public BaseMediator {
 public:
  static constexpr const char* kClearText = "是否清空关注";
  static constexpr const char* kClearTitle = "确认";

  MyConcernTabPageMediator();
  ~MyConcernTabPageMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

 protected:
  // The store property the page shows, the events of a page request and of a removal,
  // and the request field that names the removed records.
  virtual std::string_view property() const = 0;
  virtual std::shared_ptr<GameEvent> pageEvent(Value data) const = 0;
  virtual std::shared_ptr<GameEvent> removeEvent(Value data) const = 0;
  virtual std::string_view removeField() const = 0;
  // The rows of a store value: its records, none for a missing list.
  virtual std::shared_ptr<platform::controls::ListCollection> rowsOf(const Value& value) const = 0;
  // How long a non-empty list waits before the rows get it.
  virtual double handOverMs() const { return 0; }
  // Opens the record of a tapped row (browse mode).
  virtual void open(const Value& record) = 0;

  std::shared_ptr<MyConcernTabPage> page() const;

 private:
  void setList(const Value& value);
  void request();
  void remove(const std::string& ids);
  void listen(bool on);
  void onModeTriggered(platform::display::Event& e);
  void onListChange(platform::display::Event& e);
  void onDeleteTriggered(platform::display::Event& e);
  void onClearTriggered(platform::display::Event& e);

  std::weak_ptr<BaseList> list_;
  // The frame's mode buttons this mediator listens to; the frame outlives its pages.
  std::weak_ptr<platform::display::DisplayObject> okBtn_;
  std::weak_ptr<platform::display::DisplayObject> editBtn_;
  bool listening_ = false;
  platform::runtime::TimerSlot handOverTimer_;
};

}  // namespace app
