#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace platform::controls {
class Button;
}  // namespace platform::controls

namespace app {

// While the encyclopedia's home is on show: its search button opens the result list
// for the keyword as typed ({keyWords}; blanks and an empty text are sent as they are).
class WikiTabScreenMediator : public BaseMediator {
 public:
  ~WikiTabScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "WikiTabScreenMediator"; }

 private:
  void onSearch(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<platform::controls::Button> button_;
};

}  // namespace app
