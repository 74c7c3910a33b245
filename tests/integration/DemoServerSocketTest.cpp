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

#include "platform/testing/DemoServerProcess.h"

// The demo server answers a kept-alive connection without waiting for the client's
// delayed ACK: its listening socket and the connections it accepts send small writes
// at once (TCP_NODELAY). The sockets are read from the running server's process.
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

TEST(DemoServerSocketTest, ListenerAndKeptAliveConnectionSendWithoutDelay) {
  platform::testing::DemoServerProcess server(
      {std::string(SORVANI_BINARY_DIR) + "/tools/demo-server/demo-server", {}, {}, 60});
  ASSERT_TRUE(server.started()) << server.error();

  Fd client(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(client.fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // One whole request and its reply, so that the server has accepted the connection and keeps it open.
  const std::string request = "HEAD / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n";
  ASSERT_EQ(::send(client.fd, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
  std::string reply;
  char buffer[512];
  while (reply.find("\r\n\r\n") == std::string::npos) {
    const ssize_t n = ::recv(client.fd, buffer, sizeof buffer, 0);
    ASSERT_GT(n, 0) << "the server closed the connection before its reply ended";
    reply.append(buffer, static_cast<std::size_t>(n));
  }
  ASSERT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;

  sockaddr_in mine{};
  socklen_t size = sizeof mine;
  ASSERT_EQ(::getsockname(client.fd, reinterpret_cast<sockaddr*>(&mine), &size), 0);
  const ServerSockets sockets = serverSockets(server.pid(), server.port(), portOf(mine));
  ASSERT_TRUE(sockets.listenerNoDelay.has_value()) << "no listening socket on the server's port";
  ASSERT_TRUE(sockets.connectionNoDelay.has_value()) << "no server socket for this connection";
  EXPECT_TRUE(*sockets.listenerNoDelay);
  EXPECT_TRUE(*sockets.connectionNoDelay);
}

}  // namespace
