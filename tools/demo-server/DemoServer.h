#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "FixtureStore.h"
#include "RequestLog.h"

namespace demo {

// The club server's side of the API, for tests and demo runs on loopback:
//   POST /api/app/index.php   a JSON body dispatched on mod/act to the fixture reply
//   POST /kavlo/<path>        verification pictures
//   GET  /<path>              remote pictures from the fixtures' picture folder
//   HEAD /                    the network probe
//   POST /__control           fault injection (see applyControl)
//   GET  /__redirect?to=URL   a redirect, for the client's tests
// with a minimal session: "login/logging" checks a fixture member and hands out a
// pass key; the actions the session table lists need that uid and pass key.
class DemoServer {
 public:
  using Json = nlohmann::ordered_json;

  DemoServer(FixtureStore& fixtures, RequestLog& log);

  httplib::Server& http() { return http_; }
  // Wakes replies held back by an injected delay, so that a stop does not wait for them.
  void interruptDelays();

 private:
  // What a control request asked for one action (or "*" for every action).
  struct Fault {
    double delayMs = 0;
    std::optional<std::string> html;  // answer this page instead of JSON
    std::optional<Json> error;        // answer this error object
    std::optional<std::string> daysign;
    bool drop = false;  // close the connection without a whole reply
    int times = 0;      // how many replies it applies to; 0 for all until reset

    // --- Replies whose contents a careless server gets wrong ---
    // Keys set on every record of the reply's `array` (an article's `content`, say).
    std::optional<Json> setInRecords;
  };

  void api(const httplib::Request& req, httplib::Response& res);
  void verification(const httplib::Request& req, httplib::Response& res);
  void get(const httplib::Request& req, httplib::Response& res);
  void control(const httplib::Request& req, httplib::Response& res);

  // The reply to one action without faults; `in` is the receipt time.
  Json answer(const std::string& mod, const std::string& act, const Json& body);
  Json sessionReply(const std::string& act, const Json& body);
  bool isMember(const Json& body);
  std::optional<Fault> takeFault(const std::string& action);
  // Waits, unless a stop interrupts; returns false when interrupted.
  bool delay(double ms);
  bool servePicture(std::string_view relative, httplib::Response& res);
  std::optional<std::string> applyControl(const Json& request);
  // The content faults of a control request, and their effect on a reply.
  static std::optional<std::string> readContentFaults(const Json& request, Fault& f);
  void applyContentFaults(const Fault& fault, Json& reply);

  static void sendJson(httplib::Response& res, const Json& reply);
  static void drop(httplib::Response& res);

  FixtureStore& fixtures_;
  RequestLog& log_;
  httplib::Server http_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::map<std::string, Fault> faults_;
  std::map<std::string, std::string> sessions_;  // uid -> pass key
  bool probeDown_ = false;
};

}  // namespace demo
