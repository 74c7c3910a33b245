/*
 * Asks for the address with a HEAD request and races the reply against a timer. Whichever comes
 * first cancels the other and reaches finish(), which reports the outcome; stop() drops both
 * without a report.
 */
#include "platform/runtime/HttpNetworkProbe.h"

#include <utility>

namespace platform::runtime {

HttpNetworkProbe::HttpNetworkProbe(HttpClient& http, Scheduler& scheduler, std::string url, double timeoutMs)
    : http_(http), url_(std::move(url)), timeoutMs_(timeoutMs), timeout_(scheduler) {}

// The reply and timer callbacks capture this, so none may outlive the probe.
HttpNetworkProbe::~HttpNetworkProbe() { stop(); }

void HttpNetworkProbe::start() {
  running_ = true;
  if (pending_) http_.cancel(pending_);
  HttpRequest request;
  request.method = HttpMethod::Head;
  request.url = url_;
  request.redirects = RedirectScope::SameScheme;
  pending_ = http_.send(std::move(request), {[this](const HttpReply&) { finish(true); },
                                             [this](const HttpError&) { finish(false); }});
  // A probe that hangs would hold the start-up for ever; silence counts as no network.
  timeout_.replace(timeoutMs_, [this] {
    http_.cancel(pending_);
    finish(false);
  });
}

void HttpNetworkProbe::stop() {
  running_ = false;
  timeout_.cancel();
  if (pending_) http_.cancel(pending_);
  pending_ = 0;
}

void HttpNetworkProbe::finish(bool available) {
  // Cleared before report(), so that a start() made from there finds no finished request to
  // cancel.
  pending_ = 0;
  timeout_.cancel();
  report(available);
}

}  // namespace platform::runtime
