/*
 * Passes a request to the hub and then, if that has no answer, to the garage.
 */
#include "ClubCars.h"

namespace demo {

bool ClubCars::needsMember(const std::string& action, const Json&) const {
  return hubNeedsMember(action) || garageNeedsMember(action);
}

std::optional<ClubCars::Json> ClubCars::answer(const std::string& action, const Json& body, const std::string& member) {
  // No lock is taken here, as answerGarage locks the non-recursive mutex itself.
  if (auto reply = answerHub(action, body, member)) return reply;
  return answerGarage(action, body, member);
}

void ClubCars::amend(const std::string&, const Json&, const std::string&, Json&) {}

void ClubCars::reset() {
  std::lock_guard lock(mutex_);
  resetGarage();
}

}  // namespace demo
