#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class MyIcarAccountScreen;
class MyPickerList;

// The cost book frame's mediator: at each arrival it fills the car picker from the
// member's car list and asks for the list again. The picker and the book's car always
// agree: the picker shows the current car when the list holds it, and a car it shows
// otherwise becomes the current car, announced as a pick so that the shown tab reloads.
class MyIcarAccountScreenMediator : public BaseMediator {
 public:
  static constexpr const char* kNoCarPicture = "data/app/general/icarTopImg.jpg";

  ~MyIcarAccountScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setCarList(const Value& value);

  std::string className() const override { return "MyIcarAccountScreenMediator"; }

 private:
  std::shared_ptr<MyIcarAccountScreen> view() const;
  void onPickerChange(platform::display::Event& e);
  // Selects the current car when the picker holds it; else makes the shown car current.
  void agree(MyPickerList& picker);
  void stopListening();

  std::weak_ptr<MyPickerList> picker_;
};

}  // namespace app
