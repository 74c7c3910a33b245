#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <vector>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ClubAccounts.h"
#include "ClubActivities.h"
#include "ClubAlbums.h"
#include "ClubCars.h"
#include "ClubCostBook.h"
#include "ClubForum.h"
#include "ClubFriends.h"
#include "ClubGroups.h"
#include "ClubKCard.h"
#include "ClubMall.h"
#include "ClubReferrals.h"
#include "ClubServices.h"
#include "ClubWiki.h"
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
//   GET  /plugin.php?id=morquin:l&fh=…&m=_login._weibo (or _taobao)
//                             the forum's quick-login page, which logs a member in and
//                             sends the browser to /quicklogin/back?kavloAppsid=KEY&uid=UID
// and, switched on through /__control, a hostile server's redirects and trickles.
// The club's accounts are kept in memory for the run (ClubAccounts): "login/*" logs in,
// registers and changes passwords; the member actions (the session table's list and the
// login actions that need one) answer "needlogin" without a valid uid and pass key.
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

    // ---- huge and long replies (a hostile server's sizes) ----
    int listRecords = 0;              // "array" holds this many made-up records, whatever page was asked
    std::size_t titleBytes = 250;     // the length of each made-up record's title
    std::size_t longLineBytes = 0;    // each record's "content" ends with one line this long without a break
    std::size_t htmlBytes = 0;        // answer an HTML page this long instead of JSON

    // --- Replies whose contents a careless server gets wrong ---
    // Keys set on every record of the reply's `array` (an article's `content`, say).
    std::optional<Json> setInRecords;
  };
  // Applies the huge and long replies of a fault to a reply.
  static void applySizes(const Fault& f, Json& reply);
  static std::string htmlPage(std::size_t bytes);

  void api(const httplib::Request& req, httplib::Response& res);
  void verification(const httplib::Request& req, httplib::Response& res);
  void get(const httplib::Request& req, httplib::Response& res);
  void control(const httplib::Request& req, httplib::Response& res);

  // The reply to one action without faults; `in` is the receipt time.
  Json answer(const std::string& mod, const std::string& act, const Json& body);
  bool needsMember(const std::string& action) const;
  void quickLogin(const httplib::Request& req, httplib::Response& res);
  void quickLoginBack(const httplib::Request& req, httplib::Response& res);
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
  ClubAccounts accounts_;
  // The parts of the club that members change during a run, asked in this order.
  ClubForum forum_;
  ClubGroups groups_;
  ClubActivities activities_;
  ClubMall mall_;
  ClubCars cars_;
  ClubFriends friends_;
  ClubAlbums albums_;
  ClubCostBook costBook_;
  ClubServices services_;
  ClubWiki wiki_;
  ClubKCard kcard_;
  ClubReferrals referrals_;
  std::vector<ClubPart*> parts_;
  // Where the quick-login page sends the browser: empty for this server's own back page.
  std::string quickLoginBack_;
  bool probeDown_ = false;

  // ---- Hostile server: redirects and trickled pictures (see applyHostile) ----
  struct Redirect {
    std::string to;  // an absolute address
    int status = 302;
  };
  // Sets or clears them; called by applyControl with the lock held.
  std::optional<std::string> applyHostile(const Json& request);
  // Answers in their place when a switch covers the action or picture; under no lock.
  bool hostileApi(const std::string& action, httplib::Response& res);
  bool hostilePicture(const std::string& path, httplib::Response& res);
  std::map<std::string, Redirect> apiRedirects_;      // by action, or "*"
  std::map<std::string, Redirect> pictureRedirects_;  // by picture path
  std::map<std::string, double> trickles_;            // picture path -> milliseconds per byte
  // ---- end of the hostile server ----
};

}  // namespace demo
