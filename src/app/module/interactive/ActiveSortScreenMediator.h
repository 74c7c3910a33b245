#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// On each arrival of the activity categories: binds the categories, listens to
// the list's selection and asks for them. A selected category opens its
// activities, with the record set for the way back to the activities tab.
class ActiveSortScreenMediator : public BaseMediator {
 public:
  static constexpr int kActivitiesTab = 3;
  static constexpr int kCategoriesPage = 1;

  ~ActiveSortScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // Null or an empty list leaves the list without data; otherwise the categories in reply order.
  void setList(const Value& value);

  std::string className() const override { return "ActiveSortScreenMediator"; }

 private:
  void onListChange(platform::display::Event& e);
  void listenToList(bool on);

  bool listening_ = false;
};

}  // namespace app
