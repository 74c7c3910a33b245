/*
 * Offers each action to the finder and then to the bookings.
 */
#include "ClubServices.h"

namespace demo {

bool ClubServices::needsMember(const std::string& action, const Json&) const {
  return finderNeedsMember(action) || bookingsNeedsMember(action);
}

// Takes no lock here, because answerBookings locks mutex_ itself and a second lock on the same
// thread would deadlock.
std::optional<ClubServices::Json> ClubServices::answer(const std::string& action, const Json& body, const std::string& member) {
  if (auto reply = answerFinder(action, body, member)) return reply;
  return answerBookings(action, body, member);
}

void ClubServices::amend(const std::string&, const Json&, const std::string&, Json&) {}

void ClubServices::reset() {
  std::lock_guard lock(mutex_);
  resetFinder();
  resetBookings();
}

}  // namespace demo
