/*
 * Models a check as a flag with an optional timer: start() raises it, and answer(), called by the
 * test or the timer, lowers it and reports.
 */
#include "platform/testing/FakeNetworkProbe.h"

namespace platform::testing {

void FakeNetworkProbe::start() {
  running_ = true;
  checking_ = true;
  ++startCount_;
  armAutomatic();
}

void FakeNetworkProbe::stop() {
  running_ = false;
  checking_ = false;
  automatic_.cancel();
}

void FakeNetworkProbe::answer(bool available) {
  if (!checking_) return;
  // Lowered before the report, so a start() made during it opens a check that stays open.
  checking_ = false;
  automatic_.cancel();
  report(available);
}

void FakeNetworkProbe::setAutomaticAnswer(std::optional<bool> available, double delayMs) {
  automaticAnswer_ = available;
  automaticDelayMs_ = delayMs;
  // For a check in flight, the delay counts from this call.
  if (checking_) armAutomatic();
}

void FakeNetworkProbe::armAutomatic() {
  if (!automaticAnswer_) {
    automatic_.cancel();
    return;
  }
  const bool answerToGive = *automaticAnswer_;
  automatic_.replace(automaticDelayMs_, [this, answerToGive] { answer(answerToGive); });
}

}  // namespace platform::testing
