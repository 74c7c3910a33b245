#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class LoveCarScreen;

// The my-car hub's mediator: at each arrival it binds the picker to the member's
// car list and the tiles to the car figures, and asks for the car list; the
// picked car becomes the cost book's car, and its figures and background
// picture are asked for.
class LoveCarScreenMediator : public BaseMediator {
 public:
  static constexpr const char* kNoCarPicture = "data/app/general/icarTopImg.jpg";

  ~LoveCarScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setCarList(const Value& value);
  void setCarInfo(const Value& value);

  std::string className() const override { return "LoveCarScreenMediator"; }

 private:
  std::shared_ptr<LoveCarScreen> view() const;
  void onPickerChange(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<platform::display::DisplayObject> picker_;
};

}  // namespace app
