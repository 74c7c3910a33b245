#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "integration/DemoServerSuite.h"

// The demo server answers a kept-alive connection without waiting for the client's
// delayed ACK: its listening socket and the connections it accepts send small writes
// at once (TCP_NODELAY), and it keeps a connection open for many requests. The sockets
// are read from the running server's process.
namespace {

// An open file descriptor; closed when it goes.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
};

int portOf(const sockaddr_in& a) { return ntohs(a.sin_port); }

std::optional<bool> noDelay(int fd) {
  int on = 0;
  socklen_t size = sizeof on;
  if (::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &size) != 0) return std::nullopt;
  return on != 0;
}

struct ServerSockets {
  std::optional<bool> listenerNoDelay;
  std::optional<bool> connectionNoDelay;
};

// Finds, among the server's sockets on `port`, the listener and the connection whose
// peer is `clientPort`, and reads their TCP_NODELAY.
ServerSockets serverSockets(int pid, int port, int clientPort) {
  ServerSockets found;
  Fd process(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  if (process.fd < 0) return found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
    std::error_code ec;
    if (std::filesystem::read_symlink(entry.path(), ec).string().rfind("socket:", 0) != 0) continue;
    const int remote = std::stoi(entry.path().filename().string());
    Fd copy(static_cast<int>(::syscall(SYS_pidfd_getfd, process.fd, remote, 0)));
    if (copy.fd < 0) continue;
    sockaddr_in local{}, peer{};
    socklen_t size = sizeof local;
    if (::getsockname(copy.fd, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET ||
        portOf(local) != port)
      continue;
    size = sizeof peer;
    if (::getpeername(copy.fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
      found.listenerNoDelay = noDelay(copy.fd);
    else if (portOf(peer) == clientPort)
      found.connectionNoDelay = noDelay(copy.fd);
  }
  return found;
}

// A client socket connected to the server on loopback, or -1.
int connectTo(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

// Sends one HEAD request for the server's root and reads its reply's header, or
// nothing when the server closed the connection first.
std::optional<std::string> headRoundTrip(int fd) {
  const std::string request = "HEAD / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n";
  if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
    return std::nullopt;
  std::string reply;
  char buffer[512];
  while (reply.find("\r\n\r\n") == std::string::npos) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return std::nullopt;
    reply.append(buffer, static_cast<std::size_t>(n));
  }
  return reply;
}

TEST(DemoServerSocketTest, ListenerAndKeptAliveConnectionSendWithoutDelay) {
  platform::testing::DemoServerProcess server(
      {demosuite::demoServerBinary(), {}, {}, 60});
  ASSERT_TRUE(server.started()) << server.error();

  Fd client(connectTo(server.port()));
  ASSERT_GE(client.fd, 0);
  // One whole request and its reply, so that the server has accepted the connection and keeps it open.
  const std::optional<std::string> reply = headRoundTrip(client.fd);
  ASSERT_TRUE(reply.has_value()) << "the server closed the connection before its reply ended";
  ASSERT_EQ(reply->rfind("HTTP/1.1 200", 0), 0u) << *reply;

  sockaddr_in mine{};
  socklen_t size = sizeof mine;
  ASSERT_EQ(::getsockname(client.fd, reinterpret_cast<sockaddr*>(&mine), &size), 0);
  const ServerSockets sockets = serverSockets(server.pid(), server.port(), portOf(mine));
  ASSERT_TRUE(sockets.listenerNoDelay.has_value()) << "no listening socket on the server's port";
  ASSERT_TRUE(sockets.connectionNoDelay.has_value()) << "no server socket for this connection";
  EXPECT_TRUE(*sockets.listenerNoDelay);
  EXPECT_TRUE(*sockets.connectionNoDelay);
}

// A client that keeps its connection, as the app's does, is not made to connect anew
// every few requests: each one would cost a handshake on the round trip it delays.
TEST(DemoServerSocketTest, OneConnectionCarriesManyRequests) {
  platform::testing::DemoServerProcess server(
      {demosuite::demoServerBinary(), {}, {}, 60});
  ASSERT_TRUE(server.started()) << server.error();
  Fd client(connectTo(server.port()));
  ASSERT_GE(client.fd, 0);
  constexpr int kRequests = 50;
  for (int i = 1; i <= kRequests; ++i) {
    const std::optional<std::string> reply = headRoundTrip(client.fd);
    ASSERT_TRUE(reply.has_value()) << "the server closed the connection before reply " << i;
    ASSERT_EQ(reply->rfind("HTTP/1.1 200", 0), 0u) << *reply;
    EXPECT_EQ(reply->find("Connection: close"), std::string::npos) << "reply " << i << " ends the connection";
  }
}

}  // namespace
