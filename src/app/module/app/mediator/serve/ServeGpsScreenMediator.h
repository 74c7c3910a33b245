#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;
class ServeGpsScreen;

// On each show of the finder's result list: applies the mode, binds the mode's results
// only, makes the last search (AppModelLocator.serveRequestObj) the list's request
// fields and asks for its first page; the list asks for later pages through it. A
// picked row becomes AppModelLocator.serveDetailVO and opens the detail page.
class ServeGpsScreenMediator : public BaseMediator {
 public:
  ~ServeGpsScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // One page of dealers or stations; null is no page.
  void setList(const Value& value);

  std::string className() const override { return "ServeGpsScreenMediator"; }

 private:
  void request();
  void onListChange(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<BaseList> list_;
  bool isDealer_ = false;
  bool listening_ = false;
};

}  // namespace app
