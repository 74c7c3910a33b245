#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// On each arrival of the activity tab: binds the activities and asks for them.
// The first activity is shown; from then on a tap on the page opens it in the
// detail, whose back leads to the activity list.
class NewsActivityScreenMediator : public BaseMediator {
 public:
  ~NewsActivityScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // Null or an empty list keeps what the page shows; otherwise the first activity.
  void setList(const Value& value);
  // The aid of the activity shown, as text; empty until one was shown.
  const std::string& aid() const { return aid_; }

  std::string className() const override { return "NewsActivityScreenMediator"; }

 private:
  void onTap(platform::display::Event& e);
  void listenToTaps(bool on);

  std::string aid_;
  bool listening_ = false;
};

}  // namespace app
