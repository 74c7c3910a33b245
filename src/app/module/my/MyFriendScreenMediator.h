#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class MyFriendScreen;

// The friends screen's mediator: on each arrival the rows bound to GameData.friendVector
// (rows of another session's member are cleared first), "friends/myfriends" asked, and
// the mode buttons and "删除" listened to; the mode is left as it was. "删除" removes the
// ticked friends; with none ticked nothing is sent.
class MyFriendScreenMediator : public BaseMediator {
 public:
  ~MyFriendScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "MyFriendScreenMediator"; }

 private:
  std::shared_ptr<MyFriendScreen> view() const;
  void setList(const Value& value);
  void listen(bool on);
  void onModeTriggered(platform::display::Event& e);
  void onDeleteTriggered(platform::display::Event& e);

  bool listening_ = false;
};

}  // namespace app
