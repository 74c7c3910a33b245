#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace app {

// One exchange with the club server, as the exchange monitor keeps it. Times are
// milliseconds on the run's clock (the scheduler's); the server's own figures are
// copied from the reply as they come. Unset numbers are NaN.
class MonitorNetVO {
 public:
  // How many records the run has made so far.
  static inline std::uint32_t ID = 0;

  MonitorNetVO() : id_(++ID) {}

  // The value of ID after this record was made: the first record of a run has 1.
  std::uint32_t id() const { return id_; }

  double requestDate = kUnset;        // the request was started
  double responeDate = kUnset;        // the reply or the failure arrived
  double clintCompleteData = kUnset;  // handling of the reply or failure ended
  double sRuningTime = kUnset;            // the reply's `excl`: the server's handling time
  double serverGetDateTime = kUnset;      // the reply's `in`: the server's time of receipt
  double serverResponeDateTime = kUnset;  // the reply's `out`: the server's time of answer
  std::optional<std::string> action;  // such as "news/index"
  std::string requestURL;

  // The reply text, or whatever a failed request had received.
  const std::string& responeString() const { return responeString_; }
  void setResponeString(std::string text);

  // Time on the network: responeDate - requestDate, whole milliseconds (0 while either is unset).
  std::int32_t nRuningTime() const;
  // Time the client spent on the reply: clintCompleteData - responeDate.
  double cRuningTime() const { return clintCompleteData - responeDate; }
  // The reply's size written in GB2312 and compressed with zlib, in bytes; computed on
  // the first read after the text changed and kept until it changes again.
  double responeStringByteLegth() const;

 private:
  static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

  std::uint32_t id_;
  std::string responeString_;
  mutable double byteLength_ = 0;
  mutable bool byteLengthStale_ = false;
};

}  // namespace app
