#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// While the confirmation is shown, its button recommends again with the kept result.
class JoinResultScreenMediator : public BaseMediator {
 public:
  ~JoinResultScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "JoinResultScreenMediator"; }

 private:
  void onAgain(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<platform::display::DisplayObject> view_;
};

}  // namespace app
