#include "platform/display/Transitions.h"

#include <algorithm>
#include <cmath>

namespace platform::display {
namespace {
// The overshoot of the back curves: about 10 % past the end.
constexpr double kBackOvershoot = 1.70158;
// The period of the elastic curve's oscillation, as a part of the duration.
constexpr double kElasticPeriod = 0.3;

double easeIn(double r) { return r * r * r; }
double easeOut(double r) {
  const double inv = r - 1;
  return inv * inv * inv + 1;
}
double easeInBack(double r) { return r * r * ((kBackOvershoot + 1) * r - kBackOvershoot); }
double easeOutBack(double r) {
  const double inv = r - 1;
  return inv * inv * ((kBackOvershoot + 1) * inv + kBackOvershoot) + 1;
}
double easeOutBounce(double r) {
  constexpr double k = 7.5625;
  constexpr double d = 2.75;
  if (r < 1 / d) return k * r * r;
  if (r < 2 / d) {
    r -= 1.5 / d;
    return k * r * r + 0.75;
  }
  if (r < 2.5 / d) {
    r -= 2.25 / d;
    return k * r * r + 0.9375;
  }
  r -= 2.625 / d;
  return k * r * r + 0.984375;
}
double easeOutElastic(double r) {
  if (r == 0 || r == 1) return r;
  return std::pow(2.0, -10 * r) * std::sin((r - kElasticPeriod / 4) * (2 * M_PI) / kElasticPeriod) + 1;
}
// The first half follows `in`, the second half `out`, each squeezed into its half.
template <class In, class Out>
double inOut(double r, In in, Out out) {
  return r < 0.5 ? in(r * 2) / 2 : out(r * 2 - 1) / 2 + 0.5;
}
}  // namespace

double applyTransition(Transition transition, double ratio) {
  const double r = std::clamp(ratio, 0.0, 1.0);
  switch (transition) {
    case Transition::Linear: return r;
    case Transition::EaseIn: return easeIn(r);
    case Transition::EaseOut: return easeOut(r);
    case Transition::EaseInOut: return inOut(r, easeIn, easeOut);
    case Transition::EaseInBack: return easeInBack(r);
    case Transition::EaseOutBack: return easeOutBack(r);
    case Transition::EaseInOutBack: return inOut(r, easeInBack, easeOutBack);
    case Transition::EaseOutBounce: return easeOutBounce(r);
    case Transition::EaseOutElastic: return easeOutElastic(r);
  }
  return r;
}

}  // namespace platform::display
