#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::testing {

// Runs the demo club server (tools/demo-server) as a child process for a test: starts
// it on a free loopback port, reads the port from its first line, talks to its control
// address, reads its request log, and stops it with SIGTERM when done.
class DemoServerProcess {
 public:
  struct Options {
    std::string binary;    // the demo-server program
    std::string fixtures;  // empty: the fixtures built next to the program
    std::string log;       // the request log file; empty: none
    int maxSeconds = 300;  // the server ends itself after this, should a test leave it behind
  };

  explicit DemoServerProcess(Options options);
  ~DemoServerProcess();
  DemoServerProcess(const DemoServerProcess&) = delete;
  DemoServerProcess& operator=(const DemoServerProcess&) = delete;

  // Whether it started and said its port; error() says why not.
  bool started() const { return port_ > 0; }
  const std::string& error() const { return error_; }
  int port() const { return port_; }
  // The server's process id while it runs, for tests that look at its sockets.
  int pid() const { return pid_; }
  // "http://127.0.0.1:PORT/"
  std::string baseUrl() const;

  // Posts a control request (see the demo server's /__control) and waits for its answer;
  // true when the server took it.
  bool control(const nlohmann::json& request);
  // Posts one API request body (with its `mod` and `act`) as the app would, and returns the
  // parsed reply; a discarded value when no JSON came back.
  nlohmann::json api(const nlohmann::json& body);
  // One HTTP exchange on a fresh connection: the status (0 when none came) and the body.
  struct Reply {
    int status = 0;
    std::string body;
  };
  Reply get(const std::string& target);
  // Posts any body, whole JSON or not, as it is.
  Reply post(const std::string& target, const std::string& body);
  // The request log so far, one object a line.
  std::vector<nlohmann::json> requestLog() const;
  // The last code the server wrote to its log for `to` (a mobile number, or the user name
  // of a password recovery); empty when none.
  std::string lastCode(const std::string& to) const;

  // SIGTERM, then waits for the exit; true when it ended by itself on the signal.
  bool stop();

 private:
  Reply exchange(const std::string& method, const std::string& target, const std::string& body);

  Options options_;
  int pid_ = -1;
  int port_ = 0;
  std::string error_;
};

}  // namespace platform::testing
