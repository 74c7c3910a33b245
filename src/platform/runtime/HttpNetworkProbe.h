#pragma once

#include <string>

#include "platform/runtime/HttpClient.h"
#include "platform/runtime/NetworkProbe.h"
#include "platform/runtime/Scheduler.h"

namespace platform::runtime {

// The probe over any HTTP client: a HEAD request to the address; the address is
// available when it answers with a status below 400 before the time-out.
class HttpNetworkProbe : public NetworkProbe {
 public:
  static constexpr double kDefaultTimeoutMs = 5000;

  HttpNetworkProbe(HttpClient& http, Scheduler& scheduler, std::string url, double timeoutMs = kDefaultTimeoutMs);
  ~HttpNetworkProbe() override;
  HttpNetworkProbe(const HttpNetworkProbe&) = delete;
  HttpNetworkProbe& operator=(const HttpNetworkProbe&) = delete;

  void start() override;
  void stop() override;
  bool running() const override { return running_; }
  const std::string& url() const override { return url_; }

 private:
  void finish(bool available);

  HttpClient& http_;
  std::string url_;
  double timeoutMs_;
  TimerSlot timeout_;
  HttpRequestId pending_ = 0;
  bool running_ = false;
};

}  // namespace platform::runtime
