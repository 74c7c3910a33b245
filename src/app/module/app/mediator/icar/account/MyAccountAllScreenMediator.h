#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class MyAccountAllScreen;
class MyPickerList;

// The statistics tab's mediator: at each arrival it binds the report and asks for the
// current car's (also for car 0); a pick in the book's car picker asks for that car's.
class MyAccountAllScreenMediator : public BaseMediator {
 public:
  ~MyAccountAllScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setReport(const Value& value);

  std::string className() const override { return "MyAccountAllScreenMediator"; }

 private:
  void request(std::int32_t carid);
  void onPickerChange(platform::display::Event& e);
  void onLeft(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<MyPickerList> picker_;
};

}  // namespace app
