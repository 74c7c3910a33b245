#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;
class DriverGroupDiscussScreen;

// The discussion's mediator: each arrival binds the shared thread list, fixes
// the list's request to the group of the hand-off record and asks for page 1,
// so that one group's rows never mix with another's pages. A thread row
// opens the thread detail, which comes back to the frame's discussion.
class DriverGroupDiscussScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;
  void destroy() override;

  // "COMMUNITY_LIST_THREAD_EVENT" with the list's page object.
  void request();
  // Null or empty gives the list nothing; else the threads in reply order.
  void setList(const Value& value);

  std::string className() const override { return "DriverGroupDiscussScreenMediator"; }

 private:
  std::shared_ptr<DriverGroupDiscussScreen> view() const;
  void stopListening();
  void onChange(platform::display::Event& e);

  std::weak_ptr<BaseList> list_;
};

}  // namespace app
