/*
 * Stands in for the network. send records a request and opens an entry for it, which a matching
 * script or a later call by id gives an outcome. Both ways meet in schedule, which sets a timer on
 * the entry, and deliver then closes the entry and runs one callback. The open entries decide what
 * is pending, while the sent list keeps the history and is never shortened.
 */
#include "platform/testing/FakeHttpClient.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/WebAddress.h"

namespace platform::testing {

using runtime::HttpError;
using runtime::HttpReply;
using runtime::HttpRequestId;

FakeHttpClient::~FakeHttpClient() {
  // The timers hold a pointer to this client, so those not yet fired must go with it. The
  // scheduler therefore has to outlive the client.
  for (const auto& [id, open] : open_)
    if (open.delivery) scheduler_.cancel(open.delivery);
}

HttpRequestId FakeHttpClient::send(runtime::HttpRequest request, runtime::HttpCallbacks callbacks) {
  const HttpRequestId id = nextId_++;
  const bool fetchable = runtime::isWebAddress(request.url);
  const std::string url = request.url;
  const runtime::HttpReplyFormat format = request.format;
  // The request is moved away here, which is why its address and format were copied above.
  sent_.push_back({id, std::move(request), State::Pending});
  // The entry must exist before schedule is called, since schedule ignores ids that are not open.
  open_[id] = Open{std::move(callbacks), 0};
  // Refused ahead of the script search, so a bad address uses up no script.
  if (!fetchable) {
    schedule(id, {std::nullopt, HttpError{runtime::HttpErrorKind::Security, 0, "not an http or https address: " + url, {}}},
             0);
    return id;
  }
  // The oldest match wins, not the closest: with scripts for "/api" and then "/api/list", a
  // request for "/api/list" takes the first.
  const auto script = std::find_if(scripts_.begin(), scripts_.end(), [&](const Script& s) {
    return url.find(s.urlContains) != std::string::npos;
  });
  if (script != scripts_.end()) {
    Outcome outcome = std::move(script->outcome);
    // A text script answers a bytes request with the same body, and the other way round.
    if (outcome.reply) {
      if (format == runtime::HttpReplyFormat::Bytes && outcome.reply->bytes.empty())
        outcome.reply->bytes.assign(outcome.reply->text.begin(), outcome.reply->text.end());
      if (format == runtime::HttpReplyFormat::Text && outcome.reply->text.empty())
        outcome.reply->text.assign(outcome.reply->bytes.begin(), outcome.reply->bytes.end());
    }
    // Copied out because erase invalidates the iterator.
    const double delay = script->delayMs;
    scripts_.erase(script);
    schedule(id, std::move(outcome), delay);
  }
  return id;
}

void FakeHttpClient::cancel(HttpRequestId id) {
  const auto it = open_.find(id);
  if (it == open_.end()) return;
  // A delivery of 0 means no timer has been set. Once the entry is gone neither callback runs, and
  // a second cancel does nothing.
  if (it->second.delivery) scheduler_.cancel(it->second.delivery);
  open_.erase(it);
  if (Sent* s = find(id)) s->state = State::Cancelled;
}

bool FakeHttpClient::isPending(HttpRequestId id) const { return open_.contains(id); }

void FakeHttpClient::scriptReply(std::string urlContains, std::string text, double delayMs, int status) {
  Outcome o;
  // From 400 up the text travels in the error and onError gets it; 399 would still be a normal
  // reply.
  if (status >= 400)
    o.error = HttpError{runtime::HttpErrorKind::Io, status, "HTTP status " + std::to_string(status), std::move(text)};
  else
    o.reply = HttpReply{status, std::move(text), {}};
  scripts_.push_back({std::move(urlContains), std::move(o), delayMs});
}

void FakeHttpClient::scriptBytes(std::string urlContains, runtime::Bytes bytes, double delayMs) {
  scripts_.push_back({std::move(urlContains), {HttpReply{200, {}, std::move(bytes)}, std::nullopt}, delayMs});
}

void FakeHttpClient::scriptError(std::string urlContains, HttpError error, double delayMs) {
  scripts_.push_back({std::move(urlContains), {std::nullopt, std::move(error)}, delayMs});
}

void FakeHttpClient::reply(HttpRequestId id, std::string text, double delayMs, int status) {
  if (status >= 400) {
    fail(id, HttpError{runtime::HttpErrorKind::Io, status, "HTTP status " + std::to_string(status), std::move(text)},
         delayMs);
    return;
  }
  HttpReply r{status, std::move(text), {}};
  // A request for bytes gets the text as bytes too, as a scripted one would.
  if (const Sent* s = find(id); s && s->request.format == runtime::HttpReplyFormat::Bytes)
    r.bytes.assign(r.text.begin(), r.text.end());
  schedule(id, {std::move(r), std::nullopt}, delayMs);
}

void FakeHttpClient::replyBytes(HttpRequestId id, runtime::Bytes bytes, double delayMs) {
  schedule(id, {HttpReply{200, {}, std::move(bytes)}, std::nullopt}, delayMs);
}

void FakeHttpClient::fail(HttpRequestId id, HttpError error, double delayMs) {
  schedule(id, {std::nullopt, std::move(error)}, delayMs);
}

HttpError FakeHttpClient::ioError(std::string received) {
  return HttpError{runtime::HttpErrorKind::Io, 0, "Connection closed", std::move(received)};
}

std::vector<HttpRequestId> FakeHttpClient::pendingIds() const {
  std::vector<HttpRequestId> ids;
  // The map is sorted by id and ids only grow, so this is also the order of sending.
  for (const auto& [id, open] : open_) ids.push_back(id);
  return ids;
}

bool FakeHttpClient::wasCancelled(HttpRequestId id) const {
  return std::any_of(sent_.begin(), sent_.end(),
                     [id](const Sent& s) { return s.id == id && s.state == State::Cancelled; });
}

void FakeHttpClient::schedule(HttpRequestId id, Outcome outcome, double delayMs) {
  const auto it = open_.find(id);
  if (it == open_.end()) return;
  // Without this the replaced timer would still fire and deliver the older outcome first.
  if (it->second.delivery) scheduler_.cancel(it->second.delivery);
  // Even a delay of 0 goes through the scheduler, so send returns the id to its caller before a
  // callback can need it.
  it->second.delivery =
      scheduler_.setTimeout(delayMs, [this, id, outcome = std::move(outcome)] { deliver(id, outcome); });
}

void FakeHttpClient::deliver(HttpRequestId id, const Outcome& outcome) {
  const auto it = open_.find(id);
  if (it == open_.end()) return;
  // The request is finished before its callback runs, so the callback may send again.
  const runtime::HttpCallbacks callbacks = std::move(it->second.callbacks);
  open_.erase(it);
  if (Sent* s = find(id)) s->state = State::Answered;
  // An outcome holding neither reply nor error would close the request silently.
  if (outcome.reply) {
    if (callbacks.onComplete) callbacks.onComplete(*outcome.reply);
  } else if (outcome.error) {
    if (callbacks.onError) callbacks.onError(*outcome.error);
  }
}

FakeHttpClient::Sent* FakeHttpClient::find(HttpRequestId id) {
  // The pointer leads into a vector that send appends to, so it must not be kept across a send.
  const auto it = std::find_if(sent_.begin(), sent_.end(), [id](const Sent& s) { return s.id == id; });
  return it == sent_.end() ? nullptr : &*it;
}

}  // namespace platform::testing
