#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;
class NoteListScreen;

// A thread-list tab page's mediator: each arrival binds the shared thread
// list, fixes the page's request fields from the opening in force and asks
// for page 1; later pages and reloads come from the paged list.
class NoteListScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;
  void destroy() override;

  // "HOTCATE_LIST_THREAD_EVENT" in category mode, else "COMMUNITY_LIST_THREAD_EVENT",
  // with the list's page object. The member's own posts need a session: without
  // one the login panel opens and nothing is sent.
  void request();
  // Null or empty gives the list nothing; else the threads in reply order.
  void setList(const Value& value);

  std::string className() const override { return "NoteListScreenMediator"; }

 private:
  std::shared_ptr<NoteListScreen> view() const;
  void stopListening();
  void onChange(platform::display::Event& e);

  std::weak_ptr<BaseList> list_;
  bool categoryMode_ = false;
  bool ownPosts_ = false;
};

}  // namespace app
