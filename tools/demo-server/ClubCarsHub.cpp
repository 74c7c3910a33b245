#include "ClubCars.h"

#include <cstdio>

#include "ReplyTools.h"

namespace demo {

namespace {

// The figures of the hub stand for what the club computes from each car's cost book:
// steady per car, different from one car to the next, and in the ranges real owners see.
ClubCars::Json figuresOf(int carid) {
  const unsigned n = unsigned(carid < 0 ? -carid : carid);
  char consumption[16];
  std::snprintf(consumption, sizeof consumption, "%.1f", 6.4 + double(n % 9) * 0.3);
  return ClubCars::Json{{"sumoilavg", consumption},
                        {"myoilavgper", 35 + (n * 13) % 50},
                        {"alltotalsum", 6800 + (n * 1379) % 30000},
                        {"mysumper", 22 + (n * 7) % 60}};
}

}  // namespace

bool ClubCars::hubNeedsMember(const std::string& action) const { return action == "car/info"; }

std::optional<ClubCars::Json> ClubCars::answerHub(const std::string& action, const Json& body,
                                                  const std::string& member) {
  if (action != "car/info") return std::nullopt;
  const std::optional<int> carid = reply::intOf(body, "carid");
  if (!carid || *carid <= 0) return reply::refusal("请先选择车辆");
  // Only the member's own cars have figures for this member: the garage's list says which those are.
  std::optional<Json> cars = answerGarage("car/lists", body, member);
  if (!cars) cars = fixtures_.action("car", "lists");
  if (cars) {
    bool own = false;
    for (const Json& car : cars->value("array", Json::array()))
      own = own || reply::intOf(car, "carid") == carid;
    if (!own) return reply::refusal("没有找到这辆车");
  }
  return Json{{"array", figuresOf(*carid)}};
}

}  // namespace demo
