#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace demo {

// A part of the club's data that members change during a run: the forum's new posts,
// the groups they join, their favourites, their cars... The server asks each part in turn
// before it answers from the fixed fixtures. Requests come on the server's worker
// threads at once, so each part guards its own state.
class ClubPart {
 public:
  using Json = nlohmann::ordered_json;

  virtual ~ClubPart() = default;

  // Whether the action acts on the logged-in member: without a valid session the server
  // answers "needlogin" and does not ask the part.
  virtual bool needsMember(const std::string& action, const Json& body) const = 0;
  // The whole reply to the action, or nothing when this part leaves it to the fixtures.
  // `member` is the uid of the request's valid session, empty without one.
  virtual std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) = 0;
  // Changes a reply the fixtures gave, before the server orders and pages its `array`
  // (a listing that must show the run's new records, say).
  virtual void amend(const std::string& /*action*/, const Json& /*body*/, const std::string& /*member*/,
                     Json& /*reply*/) {}
  // Forgets the run's changes (a control request's {"reset": true}).
  virtual void reset() = 0;
};

}  // namespace demo
