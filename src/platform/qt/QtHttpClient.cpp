#include "platform/qt/QtHttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QObject>
#include <QUrl>

#include <map>
#include <optional>
#include <utility>

#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/WebAddress.h"

namespace platform::qt {
namespace {

using runtime::HttpError;
using runtime::HttpErrorKind;
using runtime::HttpRequestId;

bool isWebScheme(const QString& scheme) { return scheme == u"http" || scheme == u"https"; }

// Qt's failures that are refusals for safety rather than a broken network (an unknown
// protocol can only come from a redirect to another scheme: we send only http and https).
bool isSecurityFailure(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::ProtocolUnknownError:
      return true;
    default:
      return false;
  }
}

// Aborts a reply that Qt has not ended yet. Qt reports a failure and its end in two
// separate turns of the loop; aborting in between would end the reply a second time.
void abortUnended(QNetworkReply* reply) {
  if (reply && !reply->isFinished() && reply->error() == QNetworkReply::NoError) reply->abort();
}

}  // namespace

struct QtHttpClient::Impl {
  struct Open {
    QPointer<QNetworkReply> reply;
    QObject* context = nullptr;  // the receiver of our connections to the reply
    runtime::HttpCallbacks callbacks;
    runtime::HttpReplyFormat format = runtime::HttpReplyFormat::Text;
    std::string url;     // as sent; every redirect is measured from it, not from the hop before
    std::string origin;  // its scheme, host and port, for a diagnostics line
    runtime::RedirectScope redirects = runtime::RedirectScope::SameOrigin;
    std::optional<HttpError> refusal;  // set when we ended the reply ourselves
    runtime::TimerId refusalTimer = 0;
  };

  explicit Impl(runtime::Scheduler& s) : scheduler(s) {}

  ~Impl() {
    // No loop turn may come any more, so everything goes now; the manager deletes the replies.
    for (auto& [id, o] : open) {
      delete o.context;  // deleting the receiver cuts the connections
      o.context = nullptr;
      if (o.refusalTimer) scheduler.cancel(o.refusalTimer);
      abortUnended(o.reply.data());
    }
  }

  // Cuts our connections at once; the object itself goes on the loop's next turn,
  // since this may run inside one of its own slots.
  void disconnect(Open& o) {
    if (!o.context) return;
    if (o.reply) QObject::disconnect(o.reply.data(), nullptr, o.context, nullptr);
    o.context->deleteLater();
    o.context = nullptr;
  }

  // Disconnects before aborting, so that the abort's own signals reach nobody.
  void drop(Open& o) {
    disconnect(o);
    if (o.refusalTimer) scheduler.cancel(o.refusalTimer);
    if (o.reply) {
      abortUnended(o.reply.data());
      o.reply->deleteLater();
    }
  }

  void finish(HttpRequestId id) {
    const auto it = open.find(id);
    if (it == open.end()) return;
    Open o = std::move(it->second);
    open.erase(it);  // finished before the callback runs, which may send again
    QNetworkReply* reply = o.reply.data();
    disconnect(o);
    if (!reply) return;
    reply->deleteLater();
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();  // closed once aborted
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    if (!o.refusal && error == QNetworkReply::NoError && status < 400) {
      runtime::HttpReply r;
      r.status = status;
      if (o.format == runtime::HttpReplyFormat::Bytes)
        r.bytes.assign(body.begin(), body.end());
      else
        r.text.assign(body.constData(), size_t(body.size()));
      if (o.callbacks.onComplete) runtime::guarded("HTTP reply", [&] { o.callbacks.onComplete(r); });
      return;
    }
    HttpError e;
    if (o.refusal) {
      e = *o.refusal;
    } else {
      e.kind = isSecurityFailure(error) ? HttpErrorKind::Security : HttpErrorKind::Io;
      e.message = reply->errorString().toStdString();
      if (e.message.empty()) e.message = "HTTP status " + std::to_string(status);
    }
    e.status = status;
    e.received.assign(body.constData(), size_t(body.size()));
    if (o.callbacks.onError) runtime::guarded("HTTP failure", [&] { o.callbacks.onError(e); });
  }

  // Ends a reply for a reason of ours; Qt's finished signal then delivers it. A reply
  // that Qt has failed already ends with that failure of its own.
  void refuse(HttpRequestId id, HttpError why) {
    const auto it = open.find(id);
    if (it == open.end() || !it->second.reply || it->second.reply->error() != QNetworkReply::NoError) return;
    it->second.refusal = std::move(why);
    abortUnended(it->second.reply.data());  // emits finished, which reports the refusal
  }

  runtime::Scheduler& scheduler;
  QNetworkAccessManager manager;
  std::map<HttpRequestId, Open> open;
  HttpRequestId nextId = 1;
};

QtHttpClient::QtHttpClient(runtime::Scheduler& scheduler) : impl_(std::make_unique<Impl>(scheduler)) {}

QtHttpClient::~QtHttpClient() = default;

HttpRequestId QtHttpClient::send(runtime::HttpRequest request, runtime::HttpCallbacks callbacks) {
  const HttpRequestId id = impl_->nextId++;
  Impl::Open o;
  o.callbacks = std::move(callbacks);
  o.format = request.format;
  const QUrl url(QString::fromStdString(request.url), QUrl::StrictMode);
  if (!runtime::isWebAddress(request.url) || !url.isValid() || !isWebScheme(url.scheme()) || url.host().isEmpty()) {
    HttpError refusal{HttpErrorKind::Security, 0, "not an http or https address: " + request.url, {}};
    Impl* impl = impl_.get();
    o.refusalTimer = impl->scheduler.setTimeout(0, [impl, id, refusal] {
      const auto it = impl->open.find(id);
      if (it == impl->open.end()) return;
      const runtime::HttpCallbacks cb = std::move(it->second.callbacks);
      impl->open.erase(it);
      if (cb.onError) cb.onError(refusal);
    });
    impl_->open.emplace(id, std::move(o));
    return id;
  }
  o.url = url.toString(QUrl::FullyEncoded).toStdString();
  o.origin = url.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo |
                          QUrl::FullyEncoded).toStdString();
  o.redirects = request.redirects;

  QNetworkRequest req(url);
  req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  req.setMaximumRedirectsAllowed(kMaxRedirects);
  bool hasContentType = false;
  for (const auto& [name, value] : request.headers) {
    req.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    if (QString::fromStdString(name).compare(u"content-type", Qt::CaseInsensitive) == 0) hasContentType = true;
  }
  QNetworkReply* reply = nullptr;
  switch (request.method) {
    case runtime::HttpMethod::Get:
      reply = impl_->manager.get(req);
      break;
    case runtime::HttpMethod::Head:
      reply = impl_->manager.head(req);
      break;
    case runtime::HttpMethod::Post:
      // A form's type, as a browser sends a bare POST; Qt would otherwise warn and pick it.
      if (!hasContentType) req.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
      reply = impl_->manager.post(req, QByteArray::fromStdString(request.body));
      break;
  }
  o.reply = reply;
  o.context = new QObject;
  QObject* context = o.context;
  Impl* impl = impl_.get();
  // Taking the body in can fail for memory too; nothing may escape into Qt's loop.
  QObject::connect(reply, &QNetworkReply::finished, context,
                   [impl, id] { runtime::guarded("HTTP reply", [impl, id] { impl->finish(id); }); });
  QObject::connect(reply, &QNetworkReply::redirected, context, [impl, id, reply](const QUrl& to) {
    const auto it = impl->open.find(id);
    if (it == impl->open.end()) return;
    const std::string target = to.toString(QUrl::FullyEncoded).toStdString();
    if (runtime::mayRedirect(it->second.url, target, it->second.redirects)) {
      emit reply->redirectAllowed();
      return;
    }
    // Only where it would have gone: the address's path and query may hold anything.
    const std::string where = to.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                                          QUrl::RemoveUserInfo | QUrl::FullyEncoded).toStdString();
    runtime::writeDiagnostic("HTTP: redirect refused from " + it->second.origin + " to " + where);
    impl->refuse(id, HttpError{HttpErrorKind::Security, 0, "redirect refused to " + where, {}});
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, context, [impl, id](qint64 received, qint64) {
    if (received > kMaxReplyBytes) impl->refuse(id, HttpError{HttpErrorKind::Io, 0, "reply too large", {}});
  });
  impl_->open.emplace(id, std::move(o));
  return id;
}

void QtHttpClient::cancel(HttpRequestId id) {
  const auto it = impl_->open.find(id);
  if (it == impl_->open.end()) return;
  Impl::Open o = std::move(it->second);
  impl_->open.erase(it);
  impl_->drop(o);
}

bool QtHttpClient::isPending(HttpRequestId id) const { return impl_->open.contains(id); }

}  // namespace platform::qt
