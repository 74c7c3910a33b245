#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;

// On each arrival of a category's activities: binds the activities, titles the
// header from the record, makes the screen's data ({atype}) the list's request
// fields and asks for the first page; the list asks for later pages through it.
class ActiveListScreenMediator : public BaseMediator {
 public:
  ~ActiveListScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // Null or an empty list is no page; otherwise one page of activities.
  void setList(const Value& value);

  std::string className() const override { return "ActiveListScreenMediator"; }

 private:
  void request();
  void stopListening();

  std::weak_ptr<BaseList> list_;
};

}  // namespace app
