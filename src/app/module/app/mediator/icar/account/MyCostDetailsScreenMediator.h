#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;
class MyPickerList;

// The entry list tab's mediator: at each arrival it binds the entries and asks for the
// current car's first page (also for car 0); a pick in the book's car picker starts the
// list again at page 1 for that car. Pull-ups ask for the following pages.
class MyCostDetailsScreenMediator : public BaseMediator {
 public:
  ~MyCostDetailsScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // "CAR_FEELIST_EVENT" with the list's page object.
  void request();
  // Null or empty gives the list no data; else the entries in reply order.
  void setList(const Value& value);

  std::string className() const override { return "MyCostDetailsScreenMediator"; }

 private:
  void startAt(std::int32_t carid);
  void onPickerChange(platform::display::Event& e);
  void onLeft(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<BaseList> list_;
  std::weak_ptr<MyPickerList> picker_;
};

}  // namespace app
