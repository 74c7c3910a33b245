#pragma once

#include <cstdint>
#include <memory>

#include "app/model/CarSimpleVO.h"
#include "app/utils/VoDictionary.h"

namespace app {

class MyCarportScreen;

// The hand-off state of the application module: what one screen, mediator or
// command leaves for another. Reached through getInstance(); constructing a
// second one throws "Singleton class". Nothing in it is cleared during a run.
class AppModelLocator {
 public:
  static AppModelLocator& getInstance();

  AppModelLocator();
  ~AppModelLocator();
  AppModelLocator(const AppModelLocator&) = delete;
  AppModelLocator& operator=(const AppModelLocator&) = delete;

  // ---- the garage and the car list ----

  // Car id to the latest record of every car a car list has held this run; null until
  // the first successful "car/lists", which makes it.
  const std::shared_ptr<VoDictionary<CarSimpleVO>>& carDict() const { return carDict_; }
  void setCarDict(std::shared_ptr<VoDictionary<CarSimpleVO>> dict) { carDict_ = std::move(dict); }

  // The garage, which renews this handle each time it draws; the reply handling of a
  // failed "car/lists" switches it to its add-car tab while it is on show.
  std::weak_ptr<MyCarportScreen> myCarportScreen;

 private:
  std::shared_ptr<VoDictionary<CarSimpleVO>> carDict_;
};

}  // namespace app
