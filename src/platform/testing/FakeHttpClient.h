#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/HttpClient.h"
#include "platform/runtime/Scheduler.h"

namespace platform::testing {

// An HTTP client that records every request and answers only as the test says, on
// the virtual clock: either by scripts that the next matching request takes, or by
// answering a recorded request by its id. Outcomes are delivered by the scheduler,
// so nothing arrives until the test advances it (advance(0) delivers what is due now).
// Like the real client it refuses addresses other than http/https with a security error.
class FakeHttpClient : public runtime::HttpClient {
 public:
  enum class State { Pending, Answered, Cancelled };
  struct Sent {
    runtime::HttpRequestId id = 0;
    runtime::HttpRequest request;
    State state = State::Pending;
  };

  explicit FakeHttpClient(runtime::Scheduler& scheduler) : scheduler_(scheduler) {}
  ~FakeHttpClient() override;
  FakeHttpClient(const FakeHttpClient&) = delete;
  FakeHttpClient& operator=(const FakeHttpClient&) = delete;

  runtime::HttpRequestId send(runtime::HttpRequest request, runtime::HttpCallbacks callbacks) override;
  void cancel(runtime::HttpRequestId id) override;
  bool isPending(runtime::HttpRequestId id) const override;

  // Scripts, used once each in the order given by the first later request whose address
  // contains `urlContains` (the empty text matches every address). An unscripted request
  // stays pending until answered below.
  void scriptReply(std::string urlContains, std::string text, double delayMs = 0, int status = 200);
  void scriptBytes(std::string urlContains, runtime::Bytes bytes, double delayMs = 0);
  void scriptError(std::string urlContains, runtime::HttpError error, double delayMs = 0);

  // Answers a pending request `delayMs` from now; a later answer replaces an earlier one
  // that has not been delivered yet. Unknown, answered or cancelled ids are ignored.
  void reply(runtime::HttpRequestId id, std::string text, double delayMs = 0, int status = 200);
  void replyBytes(runtime::HttpRequestId id, runtime::Bytes bytes, double delayMs = 0);
  void fail(runtime::HttpRequestId id, runtime::HttpError error, double delayMs = 0);

  // An I/O error as a dropped connection gives it.
  static runtime::HttpError ioError(std::string received = {});

  // Every request in the order sent, with its state.
  const std::vector<Sent>& requests() const { return sent_; }
  // The latest request; a test that expects one asserts requests() is not empty first.
  const Sent& last() const { return sent_.back(); }
  std::vector<runtime::HttpRequestId> pendingIds() const;
  bool wasCancelled(runtime::HttpRequestId id) const;

 private:
  struct Outcome {
    std::optional<runtime::HttpReply> reply;
    std::optional<runtime::HttpError> error;
  };
  struct Script {
    std::string urlContains;
    Outcome outcome;
    double delayMs = 0;
  };
  struct Open {
    runtime::HttpCallbacks callbacks;
    runtime::TimerId delivery = 0;
  };

  void schedule(runtime::HttpRequestId id, Outcome outcome, double delayMs);
  void deliver(runtime::HttpRequestId id, const Outcome& outcome);
  Sent* find(runtime::HttpRequestId id);

  runtime::Scheduler& scheduler_;
  runtime::HttpRequestId nextId_ = 1;
  std::vector<Sent> sent_;
  std::map<runtime::HttpRequestId, Open> open_;
  std::deque<Script> scripts_;
};

}  // namespace platform::testing
