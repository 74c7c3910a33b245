#include "DemoServer.h"

#include "ReplyTools.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace demo {
namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::system_clock;

// No such host can exist (".invalid"), so nothing outside is ever reached through it.
constexpr std::string_view kForeignQuickLoginBack = "http://quicklogin.example.invalid/back";
constexpr std::string_view kDefaultHtml =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>502 Bad Gateway</title></head>"
    "<body><h1>502 Bad Gateway</h1><p>服务器维护中，请稍后再试。</p></body></html>\n";

long long epochMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

using reply::intOf;
using reply::text;
using reply::uidText;

std::string mimeOf(const std::string& path) {
  const auto dot = path.rfind('.');
  const std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
  if (ext == "png") return "image/png";
  if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
  if (ext == "gif") return "image/gif";
  return "application/octet-stream";
}

Json errorReply(const Json& error) { return reply::error(error); }

void page(Json& reply, const Json& body) { reply::page(reply, body); }

// The forum's three orders of a thread list: by latest reply for "orderpost" 1, the
// digest threads alone for "isdigest" 1, else the newest first.
void orderThreads(Json& reply, const Json& body) {
  if (!reply.contains("array") || !reply["array"].is_array()) return;
  const auto number = [](const Json& r, const char* key) {
    const auto it = r.find(key);
    return it != r.end() && it->is_number() ? it->get<double>() : 0.0;
  };
  std::vector<Json> rows(reply["array"].begin(), reply["array"].end());
  if (intOf(body, "isdigest").value_or(0) == 1)
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const Json& r) { return number(r, "digest") != 1; }),
               rows.end());
  const char* key = intOf(body, "orderpost").value_or(0) == 1 ? "lastpost" : "dateline";
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const Json& a, const Json& b) { return number(a, key) > number(b, key); });
  reply["array"] = Json(rows);
}

bool isThreadList(const std::string& action) {
  return action == "community/listthread" || action == "community/listcatethread";
}

// A list of one author's threads (the member's own posts) is a member's page: it needs a session.
bool asksForAnAuthor(const std::string& action, const Json& body) {
  if (action != "community/listthread") return false;
  const auto it = body.find("authorid");
  return it != body.end() && !it->is_null() && !(it->is_string() && it->get<std::string>().empty());
}

// One author's threads out of every case of a thread-list fixture (one board's only
// when the request names a board), each thread once.
Json authorThreads(const Json& fixture, const Json& body) {
  const std::string author = uidText(body["authorid"]);
  const std::optional<int> fid = intOf(body, "fid");
  Json rows = Json::array();
  std::vector<std::string> seen;
  const Json cases = fixture.value("cases", Json::object());
  for (const auto& [key, value] : cases.items()) {
    if (fid && *fid != 0 && key != std::to_string(*fid)) continue;
    const Json threads = value.value("array", Json::array());
    for (const Json& r : threads) {
      const std::string tid = r.contains("tid") ? r["tid"].dump() : std::string();
      if (!r.contains("authorid") || uidText(r["authorid"]) != author) continue;
      if (std::find(seen.begin(), seen.end(), tid) != seen.end()) continue;
      seen.push_back(tid);
      rows.push_back(r);
    }
  }
  return Json{{"array", rows}};
}

// A fixture may answer by one request field: {"byField": "catid", "cases": {"2": {...}},
// "default": {...}}; the case is picked by the field's value as text (numbers and texts
// alike), else the default, else nothing.
std::optional<Json> pickCase(const Json& fixture, const Json& body) {
  if (!fixture.contains("byField")) return fixture;
  const std::string field = fixture.value("byField", "");
  std::string key;
  if (body.contains(field)) {
    const Json& v = body[field];
    key = v.is_string() ? v.get<std::string>() : v.dump();
  }
  const Json cases = fixture.value("cases", Json::object());
  if (cases.contains(key) && cases[key].is_object()) return cases[key];
  if (fixture.contains("default") && fixture["default"].is_object()) return fixture["default"];
  return std::nullopt;
}

std::string htmlEscaped(const std::string& s) {
  std::string out;
  for (const char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string forumPage(const std::string& title, const std::string& head, const std::string& body) {
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">" +
         head + "<title>" + htmlEscaped(title) + "</title></head>\n<body>" + body + "</body></html>\n";
}

}  // namespace

DemoServer::DemoServer(FixtureStore& fixtures, RequestLog& log)
    : fixtures_(fixtures),
      log_(log),
      accounts_(fixtures.file("session.json").value_or(Json::object()), log),
      forum_(fixtures, accounts_),
      groups_(fixtures, accounts_),
      activities_(fixtures, accounts_),
      mall_(fixtures, accounts_),
      cars_(fixtures, accounts_),
      friends_(fixtures, accounts_),
      albums_(fixtures, accounts_),
      costBook_(fixtures, accounts_),
      services_(fixtures, accounts_),
      wiki_(fixtures),
      kcard_(fixtures, accounts_),
      referrals_(fixtures, accounts_),
      parts_{&forum_, &groups_, &activities_, &mall_, &cars_, &friends_, &albums_, &costBook_, &services_, &wiki_, &kcard_, &referrals_} {
  // The reply's header and body go out in separate writes; without this the body waits
  // for the client's delayed ACK (about 40 ms) on every kept-alive request.
  http_.set_tcp_nodelay(true);
  // A client keeps one connection for a whole run, as it would with the club's server; the
  // library's default of five requests a connection made every fifth request connect anew.
  constexpr std::size_t kKeepAliveRequests = 1000;
  http_.set_keep_alive_max_count(kKeepAliveRequests);
  http_.Post("/api/app/index.php", [this](const httplib::Request& q, httplib::Response& r) { api(q, r); });
  http_.Post(R"(/kavlo/(.+))", [this](const httplib::Request& q, httplib::Response& r) { verification(q, r); });
  http_.Post("/__control", [this](const httplib::Request& q, httplib::Response& r) { control(q, r); });
  // Lets tests check how the client follows redirects; it sends nowhere but to what the test names.
  http_.Get("/__redirect", [](const httplib::Request& q, httplib::Response& r) {
    if (q.has_param("to")) r.set_redirect(q.get_param_value("to"), 302);
    else r.status = 400;
  });
  http_.Get("/plugin.php", [this](const httplib::Request& q, httplib::Response& r) { quickLogin(q, r); });
  http_.Get("/quicklogin/back", [this](const httplib::Request& q, httplib::Response& r) { quickLoginBack(q, r); });
  // The violation cities' lookup pages, which "general/illegal" lists at this server's address.
  http_.Get(R"(/(illegal/\w+\.html))", [this](const httplib::Request& q, httplib::Response& r) {
    log_.write(q.method, q.path, "");
    if (auto page = services_.violationPage(q.matches[1].str())) r.set_content(*page, "text/html; charset=utf-8");
    else r.status = 404;
  });
  // The map web service's route and marker pages of the car services' finder.
  http_.Get(R"(/map/(direction|marker))", [this](const httplib::Request& q, httplib::Response& r) {
    std::map<std::string, std::string> query(q.params.begin(), q.params.end());
    log_.write(q.method, q.path, Json{{"target", q.target}, {"query", query}}.dump());
    r.set_content(ClubServices::mapPage(q.matches[1], query), "text/html; charset=utf-8");
  });
  // HEAD requests are routed to the GET handlers, without the body.
  http_.Get(R"(/(.*))", [this](const httplib::Request& q, httplib::Response& r) { get(q, r); });
  http_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) res.set_content("not found\n", "text/plain; charset=utf-8");
  });
}

void DemoServer::interruptDelays() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
}

void DemoServer::api(const httplib::Request& req, httplib::Response& res) {
  const long long in = epochMs();
  log_.write(req.method, req.path, req.body);
  const Json body = Json::parse(req.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    sendJson(res, errorReply({{"Msg", "请求格式错误"}}));
    return;
  }
  const std::string mod = text(body, "mod");
  const std::string act = text(body, "act");
  const std::string action = mod + "/" + act;
  if (hostileApi(action, res)) return;
  const std::optional<Fault> fault = takeFault(action);
  if (fault && fault->delayMs > 0 && !delay(fault->delayMs)) {
    drop(res);
    return;
  }
  if (fault && fault->drop) {
    drop(res);
    return;
  }
  if (fault && fault->html) {
    res.set_content(*fault->html, "text/html; charset=utf-8");
    return;
  }
  if (fault && fault->htmlBytes > 0) {
    res.set_content(htmlPage(fault->htmlBytes), "text/html; charset=utf-8");
    return;
  }
  Json reply = fault && fault->error ? errorReply(*fault->error) : answer(mod, act, body);
  // The violation lookup pages are this server's own, at the address the app reached it by.
  if (action == "general/illegal")
    ClubServices::placeViolationPages("http://" + (req.has_header("Host") ? req.get_header_value("Host")
                                                                          : req.local_addr + ":" + std::to_string(req.local_port)) + "/",
                                      reply);
  if (fault) applySizes(*fault, reply);
  if (fault && fault->daysign) reply["daysign"] = *fault->daysign;
  if (fault) applyContentFaults(*fault, reply);
  const long long out = epochMs();
  reply["in"] = in;
  reply["out"] = out;
  reply["excl"] = out - in;
  sendJson(res, reply);
}

DemoServer::Json DemoServer::answer(const std::string& mod, const std::string& act, const Json& body) {
  if (mod.empty() || act.empty()) return errorReply({{"Msg", "缺少请求参数 mod 或 act"}});
  const Json session = fixtures_.file("session.json").value_or(Json::object());
  const std::string action = mod + "/" + act;
  const std::string member = accounts_.memberOf(body);
  const bool partNeedsMember =
      std::any_of(parts_.begin(), parts_.end(), [&](const ClubPart* p) { return p->needsMember(action, body); });
  if ((needsMember(action) || partNeedsMember || asksForAnAuthor(action, body)) && member.empty())
    return errorReply(session.value("needLogin", Json{{"Msg", "请先登录"}, {"debug", "needlogin"}}));
  if (mod == "login")
    if (std::optional<Json> reply = accounts_.login(act, body)) return *reply;
  for (ClubPart* part : parts_)
    if (std::optional<Json> reply = part->answer(action, body, member)) return *reply;
  std::optional<Json> reply = fixtures_.action(mod, act);
  if (reply && reply->is_object())
    reply = asksForAnAuthor(action, body) ? authorThreads(*reply, body) : pickCase(*reply, body);
  if (!reply || !reply->is_object()) return errorReply({{"Msg", "暂不支持该功能：" + action}});
  for (ClubPart* part : parts_) part->amend(action, body, member, *reply);
  if (isThreadList(action)) orderThreads(*reply, body);
  page(*reply, body);
  return *reply;
}

bool DemoServer::needsMember(const std::string& action) const {
  // These act on the logged-in member whatever the session table lists.
  static const std::array<std::string_view, 5> kAlways = {"login/logout", "login/editpwd", "login/bindmobile",
                                                          "account/myaccount", "account/logaccount"};
  if (std::find(kAlways.begin(), kAlways.end(), action) != kAlways.end()) return true;
  const Json session = fixtures_.file("session.json").value_or(Json::object());
  const Json listed = session.value("memberActions", Json::array());
  return std::find(listed.begin(), listed.end(), Json(action)) != listed.end();
}

std::optional<DemoServer::Fault> DemoServer::takeFault(const std::string& action) {
  std::lock_guard lock(mutex_);
  auto it = faults_.find(action);
  if (it == faults_.end()) it = faults_.find("*");
  if (it == faults_.end()) return std::nullopt;
  Fault f = it->second;
  if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
  return f;
}

void DemoServer::applyContentFaults(const Fault& fault, Json& reply) {
  if (fault.setInRecords && reply.contains("array") && reply["array"].is_array())
    for (Json& record : reply["array"])
      if (record.is_object())
        for (const auto& [key, value] : fault.setInRecords->items()) record[key] = value;
}

bool DemoServer::delay(double ms) {
  std::unique_lock lock(mutex_);
  wake_.wait_for(lock, std::chrono::duration<double, std::milli>(ms), [this] { return stopping_; });
  return !stopping_;
}

void DemoServer::verification(const httplib::Request& req, httplib::Response& res) {
  log_.write(req.method, req.path, req.body);
  if (!servePicture("kavlo/" + req.matches[1].str(), res)) res.status = 404;
}

void DemoServer::get(const httplib::Request& req, httplib::Response& res) {
  log_.write(req.method, req.path, "");
  const std::string path = req.matches[1].str();
  if (path.empty()) {
    bool down;
    {
      std::lock_guard lock(mutex_);
      down = probeDown_;
    }
    res.status = down ? 503 : 200;
    res.set_content(down ? "维护中\n" : "索瓦尼车友会 演示服务器\n", "text/plain; charset=utf-8");
    return;
  }
  if (hostilePicture(path, res)) return;
  if (!servePicture(path, res)) res.status = 404;
}

// The forum's quick-login plugin: the outside service has said yes at once, so the page
// logs its member in and sends the browser on to the back address with the new session.
void DemoServer::quickLogin(const httplib::Request& req, httplib::Response& res) {
  const std::string mode = req.get_param_value("m");
  log_.write(req.method, req.path,
             Json{{"id", req.get_param_value("id")}, {"fh", req.get_param_value("fh")}, {"m", mode}}.dump());
  const Json session = fixtures_.file("session.json").value_or(Json::object());
  const Json modes = session.value("quickLogin", Json::object());
  const Json service = modes.contains(mode) ? modes[mode] : Json();
  std::optional<std::string> key;
  const std::string uid = service.is_object() ? uidText(service.value("uid", Json())) : "";
  if (req.get_param_value("id") == "morquin:l" && !uid.empty()) key = accounts_.quickLogin(uid);
  if (!key) {
    res.status = 404;
    res.set_content(forumPage("快捷登录", "", "<p>不支持的登录方式，请返回后重试。</p>"), "text/html; charset=utf-8");
    return;
  }
  std::string back;
  {
    std::lock_guard lock(mutex_);
    back = quickLoginBack_;
  }
  if (back.empty()) {
    // The address the app reached this server by, so that scheme and host are the club's own.
    const std::string host = req.has_header("Host") ? req.get_header_value("Host")
                                                    : req.local_addr + ":" + std::to_string(req.local_port);
    back = "http://" + host + "/quicklogin/back";
  }
  const std::string to = back + (back.find('?') == std::string::npos ? "?" : "&") + "kavloAppsid=" + *key + "&uid=" + uid;
  const std::string name = service.value("service", "第三方账号");
  const std::string head = "<meta http-equiv=\"refresh\" content=\"1;url=" + htmlEscaped(to) + "\">";
  const std::string body = "<h3>" + htmlEscaped(name) + "授权成功</h3><p>正在登录索瓦尼车友会，请稍候……</p>"
                           "<p><a id=\"back\" href=\"" + htmlEscaped(to) + "\">如果页面没有自动跳转，请点击这里</a></p>"
                           "<script>window.location.href = " + Json(to).dump() + ";</script>";
  res.set_content(forumPage(name + "登录", head, body), "text/html; charset=utf-8");
}

void DemoServer::quickLoginBack(const httplib::Request& req, httplib::Response& res) {
  log_.write(req.method, req.path,
             Json{{"kavloAppsid", req.get_param_value("kavloAppsid")}, {"uid", req.get_param_value("uid")}}.dump());
  res.set_content(forumPage("登录成功", "", "<p>登录成功，正在返回索瓦尼车友会……</p>"), "text/html; charset=utf-8");
}

bool DemoServer::servePicture(std::string_view relative, httplib::Response& res) {
  if (std::optional<std::string> kept = fixtures_.keptPicture(relative)) {
    res.set_content(*kept, mimeOf(std::string(relative)));
    return true;
  }
  const auto file = fixtures_.picture(relative);
  if (!file) return false;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return false;
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  res.set_content(bytes, mimeOf(file->string()));
  return true;
}

void DemoServer::control(const httplib::Request& req, httplib::Response& res) {
  // Loopback only: the server listens nowhere else, and says so once more here.
  if (req.remote_addr != "127.0.0.1") {
    res.status = 403;
    return;
  }
  const Json request = Json::parse(req.body, nullptr, false);
  std::optional<std::string> problem;
  try {
    problem = request.is_object() ? applyControl(request) : std::optional<std::string>("the body is no JSON object");
  } catch (const nlohmann::json::exception& e) {
    problem = e.what();  // a value of the wrong type
  }
  if (problem) {
    res.status = 400;
    sendJson(res, Json{{"ok", false}, {"why", *problem}});
    return;
  }
  sendJson(res, Json{{"ok", true}});
}

// ---- huge and long replies ----

void DemoServer::applySizes(const Fault& f, Json& reply) {
  if (f.listRecords > 0) {
    Json records = Json::array();
    for (int i = 0; i < f.listRecords; ++i) {
      std::string title = "Kavlo news " + std::to_string(i + 1) + ":";
      while (title.size() < f.titleBytes) title += " the club meets at the north gate";
      title.resize(f.titleBytes);
      records.push_back(Json{{"aid", 900000 + i}, {"title", title}, {"is_new", i % 2}, {"dateline", 1404172800 - i}});
    }
    reply["array"] = std::move(records);
  }
  if (f.longLineBytes > 0 && reply.contains("array") && reply["array"].is_array())
    for (Json& record : reply["array"])
      if (record.is_object() && record.contains("content") && record["content"].is_string())
        record["content"] = record["content"].get<std::string>() + "<p>" + std::string(f.longLineBytes, 'k') + "</p>";
}

std::string DemoServer::htmlPage(std::size_t bytes) {
  std::string page = "<!DOCTYPE html>\n<html><head><title>502 Bad Gateway</title></head><body>\n";
  while (page.size() + 15 < bytes) page += "<p>502 Bad Gateway: 服务器维护中，请稍后再试。</p>\n";
  page += "</body></html>\n";
  return page;
}

// {"reset": true} clears every fault and takes the session table's members again, without
// sessions, codes or changes; {"quickLoginBack": "foreign"} sends the quick-login page to
// a host other than this server's (kForeignQuickLoginBack), an address sends it there,
// and "own" back here; {"probe": "down"|"up"} answers HEAD /
// with 503 or 200; {"action": "news/index" or "*", "delayMs": N, "html": true or a page,
// "error": {"Msg", "msg", "debug"}, "daysign": text, "drop": true, "times": N} sets the
// fault of that action, replacing its earlier one. Huge and long replies: "listRecords": N
// made-up records of "titleBytes" each in "array", "longLineBytes": N appended to every
// record's "content" as one line without a break, "htmlBytes": N of HTML instead of JSON.
std::optional<std::string> DemoServer::applyControl(const Json& request) {
  std::lock_guard lock(mutex_);
  if (request.value("reset", false)) {
    faults_.clear();
    accounts_.reset(fixtures_.file("session.json").value_or(Json::object()));
    for (ClubPart* part : parts_) part->reset();
    quickLoginBack_.clear();
    probeDown_ = false;
  }
  if (request.contains("quickLoginBack")) {
    const Json& back = request["quickLoginBack"];
    const std::string to = back.is_string() ? back.get<std::string>() : "";
    if (to == "own")
      quickLoginBack_.clear();
    else if (to == "foreign")
      quickLoginBack_ = std::string(kForeignQuickLoginBack);
    else if (to.starts_with("http://") || to.starts_with("https://"))
      quickLoginBack_ = to;
    else
      return "quickLoginBack is \"own\", \"foreign\" or an address";
  }
  if (auto problem = applyHostile(request)) return problem;
  if (request.contains("probe")) {
    const std::string probe = request["probe"].is_string() ? request["probe"].get<std::string>() : "";
    if (probe != "down" && probe != "up") return "probe is \"down\" or \"up\"";
    probeDown_ = probe == "down";
  }
  if (!request.contains("action")) return std::nullopt;
  if (!request["action"].is_string() || request["action"].get<std::string>().empty()) return "action is a text";
  Fault f;
  f.delayMs = request.value("delayMs", 0.0);
  if (!std::isfinite(f.delayMs) || f.delayMs < 0 || f.delayMs > 600000) return "delayMs is 0 to 600000";
  if (request.contains("html")) {
    const Json& html = request["html"];
    if (html.is_string())
      f.html = html.get<std::string>();
    else if (html == true)
      f.html = std::string(kDefaultHtml);
  }
  if (request.contains("error")) {
    if (!request["error"].is_object()) return "error is an object";
    f.error = request["error"];
  }
  if (request.contains("daysign")) {
    if (!request["daysign"].is_string()) return "daysign is a text";
    f.daysign = request["daysign"].get<std::string>();
  }
  f.drop = request.value("drop", false);
  f.times = std::max(0, request.value("times", 0));
  // ---- huge and long replies ----
  constexpr double kMaxSize = 256.0 * 1024 * 1024;
  for (const char* key : {"listRecords", "titleBytes", "longLineBytes", "htmlBytes"})
    if (request.contains(key) && (!request[key].is_number() || request[key].get<double>() < 0 ||
                                  request[key].get<double>() > kMaxSize))
      return std::string(key) + " is a number of 0 to 256 MB";
  f.listRecords = request.value("listRecords", 0);
  f.titleBytes = request.value("titleBytes", f.titleBytes);
  f.longLineBytes = request.value("longLineBytes", std::size_t(0));
  f.htmlBytes = request.value("htmlBytes", std::size_t(0));
  if (auto problem = readContentFaults(request, f)) return problem;
  faults_[request["action"].get<std::string>()] = std::move(f);
  return std::nullopt;
}

// {"setInRecords": {...}} sets those keys on every record of the reply's `array`.
std::optional<std::string> DemoServer::readContentFaults(const Json& request, Fault& f) {
  if (request.contains("setInRecords")) {
    if (!request["setInRecords"].is_object()) return "setInRecords is an object";
    f.setInRecords = request["setInRecords"];
  }
  return std::nullopt;
}

void DemoServer::sendJson(httplib::Response& res, const Json& reply) {
  // Escaped as the club server's PHP wrote its replies: non-ASCII as \u sequences.
  res.set_content(reply.dump(-1, ' ', true, Json::error_handler_t::replace), "application/json; charset=utf-8");
}

void DemoServer::drop(httplib::Response& res) {
  // The headers promise a body that never comes: the connection closes part-way.
  res.set_content_provider(
      1024, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
}

}  // namespace demo

// ---- Hostile server: redirects and trickled pictures ----
namespace demo {

// {"reset": true} clears these too;
// {"redirect": {"action": "news/index" or "*", "to": URL, "status": 301|302|303|307|308}} answers the
//   action with a redirect to URL (its body goes along with a 307 or 308);
// {"redirect": {"picture": "attachment/...", "to": URL, "status": N}} the same for a picture's GET;
// {"trickle": {"picture": "attachment/...", "byteMs": N}} sends that picture one byte every N ms.
std::optional<std::string> DemoServer::applyHostile(const Json& request) {
  if (request.value("reset", false)) {
    apiRedirects_.clear();
    pictureRedirects_.clear();
    trickles_.clear();
  }
  if (request.contains("redirect")) {
    const Json& r = request["redirect"];
    if (!r.is_object() || !r.contains("to") || !r["to"].is_string()) return "redirect needs \"to\", an address";
    Redirect redirect{r["to"].get<std::string>(), r.value("status", 302)};
    const int st = redirect.status;
    if (st != 301 && st != 302 && st != 303 && st != 307 && st != 308) return "redirect status is 301, 302, 303, 307 or 308";
    if (r.contains("action") && r["action"].is_string())
      apiRedirects_[r["action"].get<std::string>()] = std::move(redirect);
    else if (r.contains("picture") && r["picture"].is_string())
      pictureRedirects_[r["picture"].get<std::string>()] = std::move(redirect);
    else
      return "redirect names an \"action\" or a \"picture\"";
  }
  if (request.contains("trickle")) {
    const Json& t = request["trickle"];
    if (!t.is_object() || !t.contains("picture") || !t["picture"].is_string()) return "trickle names a \"picture\"";
    const double byteMs = t.value("byteMs", 1000.0);
    if (!std::isfinite(byteMs) || byteMs <= 0 || byteMs > 60000) return "byteMs is above 0 and at most 60000";
    trickles_[t["picture"].get<std::string>()] = byteMs;
  }
  return std::nullopt;
}

bool DemoServer::hostileApi(const std::string& action, httplib::Response& res) {
  std::optional<Redirect> redirect;
  {
    std::lock_guard lock(mutex_);
    auto it = apiRedirects_.find(action);
    if (it == apiRedirects_.end()) it = apiRedirects_.find("*");
    if (it != apiRedirects_.end()) redirect = it->second;
  }
  if (!redirect) return false;
  res.set_redirect(redirect->to, redirect->status);
  return true;
}

bool DemoServer::hostilePicture(const std::string& path, httplib::Response& res) {
  std::optional<Redirect> redirect;
  double byteMs = 0;
  {
    std::lock_guard lock(mutex_);
    if (const auto it = pictureRedirects_.find(path); it != pictureRedirects_.end()) redirect = it->second;
    if (const auto it = trickles_.find(path); it != trickles_.end()) byteMs = it->second;
  }
  if (redirect) {
    res.set_redirect(redirect->to, redirect->status);
    return true;
  }
  if (byteMs <= 0) return false;
  if (!servePicture(path, res)) return false;
  // The whole length is promised at once and then kept, one byte at a time.
  auto bytes = std::make_shared<std::string>(std::move(res.body));
  const std::string type = res.get_header_value("Content-Type");
  res.body.clear();
  res.set_content_provider(bytes->size(), type, [this, bytes, byteMs](size_t offset, size_t, httplib::DataSink& sink) {
    if (!delay(byteMs)) return false;
    return sink.write(bytes->data() + offset, 1);
  });
  return true;
}

}  // namespace demo
