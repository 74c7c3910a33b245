#pragma once

namespace platform::runtime {

// A moment broken into the fields of the device's local time zone, as the
// runtime's date object gave them. The current time is not read here: callers
// take it from the scheduler or from the server and pass it in.
struct LocalTime {
  bool valid = true;  // false for a moment that is not a finite time (NaN, infinities, out of range)
  int year = 1970;    // in full, 2014
  int month = 1;      // 1 to 12 (the runtime's own dates counted 0 to 11)
  int day = 1;        // day of the month, 1 to 31
  int hours = 0;      // 0 to 23
  int minutes = 0;
  int seconds = 0;
  int milliseconds = 0;
  int weekday = 4;    // 0 Sunday to 6 Saturday; read only when breaking a moment

  // Milliseconds since 1970-01-01 UTC, broken into local fields.
  static LocalTime fromEpochMs(double epochMs);
  // Back to milliseconds since 1970-01-01 UTC. Fields past their range carry over
  // (day 32 of January is 1 February), as the runtime's date setters did; weekday is
  // ignored. NaN when the fields are not valid or leave the representable range.
  double toEpochMs() const;
};

}  // namespace platform::runtime
