#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::runtime {

// The network-availability probe: asks one address and reports, as a status event,
// whether it answered. Every check ends in one report, also when the answer is the
// same as before, so that a re-check always hears back.
class NetworkProbe {
 public:
  using ListenerId = std::uint64_t;
  // `available` is the check's answer; `code` the status code for diagnostics.
  using Listener = std::function<void(bool available, std::string_view code)>;

  static constexpr std::string_view kAvailableCode = "Service.available";
  static constexpr std::string_view kUnavailableCode = "Service.unavailable";

  virtual ~NetworkProbe() = default;

  // Starts probing and runs a check now; a check in flight is replaced by the new one.
  virtual void start() = 0;
  // Ends probing: the check in flight reports nothing.
  virtual void stop() = 0;
  virtual bool running() const = 0;
  virtual const std::string& url() const = 0;

  // The answer of the latest report; false before the first.
  bool available() const { return available_; }
  bool hasReported() const { return reported_; }
  std::string_view statusCode() const { return available_ ? kAvailableCode : kUnavailableCode; }

  // Listeners hear every report in the order they were added; one may remove itself
  // (or another) while a report is delivered.
  ListenerId addStatusListener(Listener listener);
  void removeStatusListener(ListenerId id);

 protected:
  // Stores the answer and tells the listeners; each runs guarded.
  void report(bool available);

 private:
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId nextListener_ = 1;
  bool available_ = false;
  bool reported_ = false;
};

}  // namespace platform::runtime
