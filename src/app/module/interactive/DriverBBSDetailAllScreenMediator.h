#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;
class DriverBBSDetailAllScreen;

// A thread-detail tab page's mediator: each arrival binds the thread's reply,
// fixes the page's request fields ({tid} on the all-posts tab, {authorid, tid}
// on the starter's tab) and asks for page 1; later pages and reloads come from
// the paged list. The starter's tab knows the starter only from page 1 of the
// thread: until that page has arrived it sends nothing, and when it arrives it
// asks for the starter's posts.
class DriverBBSDetailAllScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;
  void destroy() override;

  void request();
  // The reply's header and posts into the page.
  void setThread(const Value& value);

  // Whether this is the starter's tab waiting for page 1 of its thread.
  bool waitingForStarter() const { return waitingForStarter_; }

  std::string className() const override { return "DriverBBSDetailAllScreenMediator"; }

 private:
  std::shared_ptr<DriverBBSDetailAllScreen> view() const;
  void stopListening();

  std::weak_ptr<BaseList> list_;
  bool starterTab_ = false;
  bool waitingForStarter_ = false;
  // The page the request in flight asks for (the channel keeps only the latest request).
  int requestedPage_ = 1;
};

}  // namespace app
