#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// On each arrival of the K卡 activation form: the member's cars fill its car picker (none:
// an empty picker) and are asked for again. "立即激活K卡" sends the typed card number and
// card code with the chosen car, as typed; without a chosen car, or while an activation is
// on its way, a tap sends nothing.
class KCardActiveScreenMediator : public BaseMediator {
 public:
  ~KCardActiveScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "KCardActiveScreenMediator"; }

 private:
  void setCars(const Value& value);
  void onSubmit(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<platform::display::DisplayObject> view_;
};

}  // namespace app
