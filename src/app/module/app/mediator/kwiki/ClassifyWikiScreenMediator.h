#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// On each arrival of the categories tab: binds the category tree and asks for it; each
// tree that arrives with categories rebuilds the table, an empty one changes nothing.
class ClassifyWikiScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;

  void setTree(const Value& value);

  std::string className() const override { return "ClassifyWikiScreenMediator"; }
};

}  // namespace app
