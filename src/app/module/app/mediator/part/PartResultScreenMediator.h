#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;

// On each show of the part results: a new search from its first page with the criteria
// this show was given; the list asks for later pages through it.
class PartResultScreenMediator : public BaseMediator {
 public:
  ~PartResultScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // One page of parts; null is no page.
  void setList(const Value& value);

  std::string className() const override { return "PartResultScreenMediator"; }

 private:
  void request();
  void stopListening();

  std::weak_ptr<BaseList> list_;
};

}  // namespace app
