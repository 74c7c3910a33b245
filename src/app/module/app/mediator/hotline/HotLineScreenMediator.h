#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class HotLineScreen;

// On each show of the hotline page: binds the contact list and asks for it. The first
// entry is the banner, every further entry a hotline row. The rows are listed as soon
// as the list comes; the banner picture joins them when it arrives, and a banner that
// never arrives holds back nothing.
class HotLineScreenMediator : public BaseMediator {
 public:
  ~HotLineScreenMediator() override;

  void init(platform::display::Event& e) override;

  // The stored contact list (a plain array of {img, tel}); missing or empty changes nothing.
  void setContacts(const Value& value);

  std::string className() const override { return "HotLineScreenMediator"; }
};

}  // namespace app
