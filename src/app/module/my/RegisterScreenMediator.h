#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class RegisterScreen;

// The ordinary registration's mediator, made each time the panel reaches the stage:
// the submit button sends the form while the terms box is ticked, and does nothing
// at all while it is not. The texts are neither tested nor compared here.
class RegisterScreenMediator : public BaseMediator {
 public:
  ~RegisterScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "RegisterScreenMediator"; }

 private:
  std::shared_ptr<RegisterScreen> view() const;
  void onSubmit(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<platform::display::DisplayObject> submit_;
};

}  // namespace app
