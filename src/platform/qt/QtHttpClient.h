#pragma once

#include <memory>

#include "platform/runtime/HttpClient.h"

namespace platform::runtime {
class Scheduler;
}

namespace platform::qt {

// The HTTP client over QNetworkAccessManager. Redirects are followed only within the
// request's scope (its origin, or its host for pictures), and others are refused with a
// security error and a diagnostics line; other schemes than http/https are refused too,
// reported on the scheduler's next turn so that it never arrives inside send().
class QtHttpClient : public runtime::HttpClient {
 public:
  // At most this many redirects are followed for one request.
  static constexpr int kMaxRedirects = 5;
  // A reply body past this size ends the request with an I/O error.
  static constexpr long long kMaxReplyBytes = 64ll << 20;

  explicit QtHttpClient(runtime::Scheduler& scheduler);
  ~QtHttpClient() override;
  QtHttpClient(const QtHttpClient&) = delete;
  QtHttpClient& operator=(const QtHttpClient&) = delete;

  runtime::HttpRequestId send(runtime::HttpRequest request, runtime::HttpCallbacks callbacks) override;
  void cancel(runtime::HttpRequestId id) override;
  bool isPending(runtime::HttpRequestId id) const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::qt
