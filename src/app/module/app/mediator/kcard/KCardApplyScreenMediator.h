#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// On each arrival of the K卡 application: the form, or for a member who holds a card in
// force the notice in its place; asks for the member's cars when none are stored. The
// send button has the club text a code to the typed number; the submit button applies
// with the number and the code, once while the application is on its way.
class KCardApplyScreenMediator : public BaseMediator {
 public:
  ~KCardApplyScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "KCardApplyScreenMediator"; }

 private:
  void onSendCode(platform::display::Event& e);
  void onSubmit(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<platform::display::DisplayObject> view_;
};

}  // namespace app
