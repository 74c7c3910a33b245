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

// The car services as members use them in a run: the dealers and service stations around
// the demo position, their hotlines, parts, the bookings members make and the violation
// lookup.
class ClubServices : public ClubPart {
 public:
  ClubServices(FixtureStore& fixtures, ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void amend(const std::string& action, const Json& body, const std::string& member, Json& reply) override;
  void reset() override;

  // The map web service's stand-in: the route ("direction") or marker page of a query,
  // so that the finder's map pages stay on this machine.
  static std::string mapPage(const std::string& kind, const std::map<std::string, std::string>& query);

 private:
  // ---- the finder, hotlines and parts: dealers and stations around the demo position,
  // "carpart/search" (ClubServicesFinder.cpp) ----
  bool finderNeedsMember(const std::string& action) const;
  std::optional<Json> answerFinder(const std::string& action, const Json& body, const std::string& member);
  void resetFinder();

  // ---- bookings of both kinds and the violation lookup: "bespeak/*", the violation
  // cities (ClubServicesBookings.cpp) ----
  bool bookingsNeedsMember(const std::string& action) const;
  std::optional<Json> answerBookings(const std::string& action, const Json& body, const std::string& member);
  void resetBookings();
  // A new booking of either kind, checked as the club checks it (lock held).
  Json bookService(const Json& body, const std::string& member);
  Json bookTry(const Json& body, const std::string& member);
  // The member's bookings of one kind ("service" or "try"), the newest first (lock held).
  Json listBookings(const std::string& kind, const std::string& member) const;
  // The members' bookings made in this run, by uid and kind, the oldest first.
  std::map<std::string, std::map<std::string, std::vector<Json>>> bookings_;
  int bookingSerial_ = 0;

 public:
  // Makes the violation cities' lookup pages of a "general/illegal" reply absolute at
  // `base` ("http://127.0.0.1:PORT/"): the pages are this server's own.
  static void placeViolationPages(const std::string& base, Json& reply);
  // The lookup page of a violation city ("illegal/<id>.html"), nothing for another path.
  std::optional<std::string> violationPage(const std::string& path) const;

 private:

  mutable std::mutex mutex_;

  FixtureStore& fixtures_;
  ClubAccounts& accounts_;
};

}  // namespace demo
