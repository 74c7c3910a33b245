#pragma once

#include <string>
#include <string_view>

#include "app/mvc/BaseMediator.h"

namespace app {

class ICostForm;

// The mediator of an entry form, made at each arrival of the form: it gives the
// form's pickers the static tables and listens to the save button. A tap runs the
// form's checks and sends its request as the category's event; while that save is
// on its way further taps are ignored, so one entry is booked however often the
// member taps.
class CostFormMediator : public BaseMediator {
 public:
  explicit CostFormMediator(std::string_view eventType);
  ~CostFormMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  const std::string& eventType() const { return eventType_; }

 protected:
  ICostForm* form() const;

 private:
  void onSave(platform::display::Event& e);

  std::string eventType_;
  bool listening_ = false;
};

}  // namespace app
