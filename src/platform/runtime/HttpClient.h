#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Value.h"
#include "platform/runtime/WebAddress.h"

namespace platform::runtime {

// Names one request for as long as the client lives; 0 names none.
using HttpRequestId = std::uint64_t;

enum class HttpMethod { Get, Post, Head };
// Whether the reply's body is wanted as text (API replies) or as bytes (pictures).
// GCC takes a scoped enumerator for a shadow of the namespace's type of the same name.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class HttpReplyFormat { Text, Bytes };
#pragma GCC diagnostic pop

struct HttpRequest {
  HttpMethod method = HttpMethod::Post;
  std::string url;  // only web addresses (isWebAddress, WebAddress.h) are fetched
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // sent as it stands (POST only)
  HttpReplyFormat format = HttpReplyFormat::Text;
  // A redirect outside this scope, measured from `url`, ends the request with a security error.
  RedirectScope redirects = RedirectScope::SameOrigin;
};

// A reply the server gave with a status below 400.
struct HttpReply {
  int status = 0;
  std::string text;  // the body, for HttpReplyFormat::Text
  Bytes bytes;       // the body, for HttpReplyFormat::Bytes
};

// Io: the network, the connection or the server failed (HTTP 400 and above included).
// Security: the request was refused for safety: a scheme other than http/https, a TLS
// failure, or a redirect outside the request's scope.
enum class HttpErrorKind { Io, Security };

struct HttpError {
  HttpErrorKind kind = HttpErrorKind::Io;
  int status = 0;        // the HTTP status when the server answered with one, else 0
  std::string message;   // why, for a diagnostics line
  std::string received;  // whatever body had arrived, as text
};

// Exactly one of them runs once per request, from the loop and never inside send();
// a cancelled request runs neither.
struct HttpCallbacks {
  std::function<void(const HttpReply&)> onComplete;
  std::function<void(const HttpError&)> onError;
};

// The runtime's HTTP client. The Qt backend talks to the network; tests script
// replies on the virtual clock (platform/testing/FakeHttpClient).
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Starts a request and returns its id; the outcome arrives through the callbacks.
  virtual HttpRequestId send(HttpRequest request, HttpCallbacks callbacks) = 0;
  // Drops a pending request: its callbacks never run. Unknown or finished ids are ignored.
  virtual void cancel(HttpRequestId id) = 0;
  virtual bool isPending(HttpRequestId id) const = 0;
};

}  // namespace platform::runtime
