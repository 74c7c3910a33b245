#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ClubAccounts.h"
#include "ClubPart.h"
#include "FixtureStore.h"

namespace demo {

// The members' cars as they change them in a run: the garage, the usual car, the service history.
class ClubCars : public ClubPart {
 public:
  ClubCars(FixtureStore& fixtures, const ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void amend(const std::string& action, const Json& body, const std::string& member, Json& reply) override;
  void reset() override;

 private:
  // ---- the application tab and the my-car hub (ClubCarsHub.cpp) ----
  bool hubNeedsMember(const std::string& action) const;
  std::optional<Json> answerHub(const std::string& action, const Json& body, const std::string& member);

  // ---- the garage, the usual car, adding a car, the service history (ClubCarsGarage.cpp) ----
  bool garageNeedsMember(const std::string& action) const;
  std::optional<Json> answerGarage(const std::string& action, const Json& body, const std::string& member);
  void resetGarage();
  // The garage's state, taken from fixtures/cars.json on first use in a run (lock held).
  void loadGarage();
  Json& carsOf(const std::string& member);
  Json listCars(const std::string& member);
  Json setUsual(const Json& body, const std::string& member);
  Json addCar(const Json& body, const std::string& member);
  Json serviceHistory(const Json& body, const std::string& member);

  bool garageLoaded_ = false;
  Json garageFixture_;
  std::map<std::string, Json> garages_;  // uid -> the member's cars, in garage order
  int nextCarId_ = 0;

  mutable std::mutex mutex_;

  FixtureStore& fixtures_;
  const ClubAccounts& accounts_;
};

}  // namespace demo
