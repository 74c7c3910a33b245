/*
 * Runs a server program as a child process and talks plain HTTP to it over loopback. The
 * constructor forks, then blocks until the child prints its port or the wait fails; from then on a
 * port above 0 marks the server as ready for requests. Requests go through exchange, which opens a
 * new connection each time, while requestLog and lastCode read the log file and need no
 * connection. stop ends the child and clears both the process id and the port, and the destructor
 * calls it as well.
 */
#include "platform/testing/DemoServerProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace platform::testing {
namespace {

// How long a start or a control request may take before the test gives up on it.
constexpr int kStartTimeoutMs = 10000;
constexpr int kControlTimeoutMs = 5000;
constexpr std::string_view kPortLine = "listening on 127.0.0.1:";

// Reads up to the first line break, giving up after the time-out.
std::string readLine(int fd, int timeoutMs) {
  std::string line;
  char c;
  while (true) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) break;
    // Reading byte by byte takes nothing past the line break. End of pipe, a failed read and a
    // time-out also end the loop, and the caller then gets what came so far.
    if (::read(fd, &c, 1) != 1 || c == '\n') break;
    line += c;
  }
  return line;
}

}  // namespace

DemoServerProcess::DemoServerProcess(Options options) : options_(std::move(options)) {
  int out[2];
  // Close-on-exec keeps both pipe ends out of the new program; the copy that dup2 makes on stdout
  // does not carry the flag and stays open.
  if (::pipe2(out, O_CLOEXEC) != 0) {
    error_ = "no pipe";
    return;
  }
  std::vector<std::string> args = {options_.binary, "--port", "0", "--max-seconds", std::to_string(options_.maxSeconds)};
  if (!options_.fixtures.empty()) args.insert(args.end(), {"--fixtures", options_.fixtures});
  if (!options_.log.empty()) args.insert(args.end(), {"--log", options_.log});
  // These pointers lead into the strings of args, so args must be complete first: a later insert
  // could move them. execv needs the null at the end.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  if (pid_ < 0) {
    ::close(out[0]);
    error_ = "cannot fork";
    return;
  }
  // The parent's write end is closed by now, so a child that dies early, say with 127 when execv
  // fails, ends this read at once.
  const std::string line = readLine(out[0], kStartTimeoutMs);
  ::close(out[0]);  // the server writes nothing more there; a closed pipe costs it nothing
  if (!line.starts_with(kPortLine)) {
    error_ = "the demo server did not start: \"" + line + "\"";
    stop();
    return;
  }
  port_ = std::stoi(line.substr(kPortLine.size()));
}

DemoServerProcess::~DemoServerProcess() { stop(); }

std::string DemoServerProcess::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

bool DemoServerProcess::control(const nlohmann::json& request) {
  return exchange("POST", "/__control", request.dump()).status == 200;
}

nlohmann::json DemoServerProcess::api(const nlohmann::json& body) {
  return nlohmann::json::parse(exchange("POST", "/api/app/index.php", body.dump()).body, nullptr, false);
}

DemoServerProcess::Reply DemoServerProcess::get(const std::string& target) { return exchange("GET", target, ""); }

DemoServerProcess::Reply DemoServerProcess::post(const std::string& target, const std::string& body) {
  return exchange("POST", target, body);
}

DemoServerProcess::Reply DemoServerProcess::exchange(const std::string& method, const std::string& target,
                                                     const std::string& body) {
  Reply reply;
  if (!started()) return reply;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return reply;
  timeval timeout{kControlTimeoutMs / 1000, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port_));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string answer;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    std::string message = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) +
                          "\r\nConnection: close\r\n";
    if (method == "POST")
      message += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    message += "\r\n" + body;
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test program.
    if (::send(fd, message.data(), message.size(), MSG_NOSIGNAL) == ssize_t(message.size())) {
      char buffer[4096];
      ssize_t n;
      while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, size_t(n));
    }
  }
  ::close(fd);
  // "HTTP/1.1 200 OK\r\n...\r\n\r\nbody": the connection closes after the reply, so the body runs to its end.
  if (!answer.starts_with("HTTP/1.1 ") || answer.size() < 12) return reply;
  // "HTTP/1.1 " takes 9 characters, so the three status digits sit at 9 to 11, hence the minimum
  // of 12 above; atoi stops at the space after them.
  reply.status = std::atoi(answer.c_str() + 9);
  const auto headersEnd = answer.find("\r\n\r\n");
  if (headersEnd != std::string::npos) reply.body = answer.substr(headersEnd + 4);
  return reply;
}

std::vector<nlohmann::json> DemoServerProcess::requestLog() const {
  std::vector<nlohmann::json> lines;
  std::ifstream in(options_.log);
  for (std::string line; std::getline(in, line);) {
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    // A line that does not parse, such as one still being written, is skipped.
    if (!j.is_discarded()) lines.push_back(std::move(j));
  }
  return lines;
}

std::string DemoServerProcess::lastCode(const std::string& to) const {
  // Later matches overwrite earlier ones, which leaves the newest code.
  std::string code;
  for (const auto& line : requestLog())
    if (line.contains("note") && line.value("to", "") == to) code = line.value("code", "");
  return code;
}

bool DemoServerProcess::stop() {
  // A second call, or one after a failed fork, ends here.
  if (pid_ <= 0) return false;
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  port_ = 0;
  // Dying from the signal itself is not an exit: the server has to catch SIGTERM and return 0 for
  // this to be true.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform::testing
