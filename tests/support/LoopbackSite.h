#pragma once

#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/QtWait.h"

namespace testsupport {

// A small web site on loopback for the web-view tests: each page is found by
// its path without the query; any other path answers 404. Every request's
// path, query included, is recorded in order.
class LoopbackSite {
 public:
  explicit LoopbackSite(std::map<std::string, std::string> pages) : pages_(std::move(pages)) {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) serve(socket);
    });
  }
  bool listening() const { return server_.isListening(); }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }
  const std::vector<std::string>& requested() const { return requested_; }

  // A page that sends the browser on to `target` by itself (a meta refresh).
  static std::string refreshTo(const std::string& target, const std::string& text) {
    return "<html><head><meta http-equiv=\"refresh\" content=\"0;url=" + target + "\"></head><body>" + text +
           "</body></html>";
  }
  // A page filled with one colour, for looking at what the view shows.
  static std::string colouredPage(const std::string& colour, const std::string& text) {
    return "<html><body style=\"margin:0;background:" + colour + "\">" + text + "</body></html>";
  }

 private:
  void serve(QTcpSocket* socket) {
    auto request = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
      *request += socket->readAll();
      if (!request->contains("\r\n\r\n")) return;
      const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
      const std::string path = (words.size() > 1 ? words[1] : QByteArray("/")).toStdString();
      requested_.push_back(path);
      const auto page = pages_.find(path.substr(0, path.find('?')));
      const QByteArray status = page != pages_.end() ? "200 OK" : "404 Not Found";
      const QByteArray body = page != pages_.end() ? QByteArray::fromStdString(page->second) : QByteArray();
      socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n" +
                    "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
      socket->disconnectFromHost();
      request->clear();
    });
  }

  std::map<std::string, std::string> pages_;
  QTcpServer server_;
  std::vector<std::string> requested_;
};

}  // namespace testsupport
