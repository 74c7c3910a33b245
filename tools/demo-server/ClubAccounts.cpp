#include "ClubAccounts.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace demo {
namespace {

using Json = nlohmann::ordered_json;

std::string uidText(const Json& v) {
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number()) return std::to_string(static_cast<long long>(v.get<double>()));
  if (v.is_string()) return v.get<std::string>();
  return {};
}

std::string text(const Json& body, const char* key) {
  const auto it = body.find(key);
  if (it == body.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number()) return uidText(*it);
  return {};
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// User names and e-mail addresses are told apart without regard to ASCII case, as the forum does.
bool sameName(const std::string& a, const std::string& b) { return !a.empty() && lower(a) == lower(b); }

std::string randomText(const char* alphabet, std::size_t alphabetSize, int length) {
  static std::mutex m;
  static std::mt19937_64 random{std::random_device{}()};
  std::lock_guard lock(m);
  std::string out;
  for (int i = 0; i < length; ++i) out += alphabet[random() % alphabetSize];
  return out;
}

// A pass key owes nothing to the password: 32 random hexadecimal digits.
std::string newPassKey() { return randomText("0123456789abcdef", 16, 32); }

}  // namespace

ClubAccounts::ClubAccounts(const Json& sessionTable, RequestLog& log) : log_(log) { reset(sessionTable); }

void ClubAccounts::reset(const Json& sessionTable) {
  std::lock_guard lock(mutex_);
  members_.clear();
  sessions_.clear();
  for (const Json& m : sessionTable.value("members", Json::array())) {
    if (!m.is_object()) continue;
    Member member{m.value("uid", Json()), m.value("username", ""), m.value("password", ""), m.value("email", ""),
                  m.value("profile", Json::object())};
    if (member.profile.is_object() && !member.profile.contains("username")) member.profile["username"] = member.username;
    members_.push_back(std::move(member));
  }
}

bool ClubAccounts::isMember(const Json& body) const {
  std::lock_guard lock(mutex_);
  return isMemberLocked(body);
}

bool ClubAccounts::isMemberLocked(const Json& body) const {
  const std::string uid = uidText(body.value("uid", Json()));
  const std::string key = text(body, "passkey");
  if (uid.empty() || key.empty()) return false;
  const auto it = sessions_.find(uid);
  return it != sessions_.end() && it->second == key;
}

std::optional<ClubAccounts::Json> ClubAccounts::login(const std::string& act, const Json& body) {
  using Handler = Json (ClubAccounts::*)(const Json&);
  static const std::map<std::string, Handler> kActs = {
      {"logging", &ClubAccounts::logging},
      {"checking", &ClubAccounts::checking},
      {"logout", &ClubAccounts::logout},
  };
  const auto it = kActs.find(act);
  if (it == kActs.end()) return std::nullopt;
  std::lock_guard lock(mutex_);
  return (this->*(it->second))(body);
}

// ---- logging in and out ----

ClubAccounts::Json ClubAccounts::logging(const Json& body) {
  // The login form takes a user name, an e-mail address or a bound mobile number.
  Member* m = byLogin(trimmed(text(body, "username")));
  if (!m || m->password.empty() || m->password != text(body, "password"))
    return Json{{"error", {{"Msg", "用户名或密码错误，请重新输入"}}}};
  return record(*m, openSession(*m));
}

ClubAccounts::Json ClubAccounts::checking(const Json& body) {
  Member* m = byUid(uidText(body.value("uid", Json())));
  if (!m || !isMemberLocked(body)) return Json{{"error", {{"Msg", "登录已过期，请重新登录"}}}};
  return record(*m, text(body, "passkey"));
}

ClubAccounts::Json ClubAccounts::logout(const Json& body) {
  sessions_.erase(uidText(body.value("uid", Json())));
  return Json{{"msg", "您已安全退出"}};
}

// ---- members ----

ClubAccounts::Member* ClubAccounts::byUid(const std::string& uid) {
  if (uid.empty()) return nullptr;
  for (Member& m : members_)
    if (uidText(m.uid) == uid) return &m;
  return nullptr;
}

ClubAccounts::Member* ClubAccounts::byLogin(const std::string& name) {
  if (name.empty()) return nullptr;
  for (Member& m : members_)
    if (sameName(m.username, name) || sameName(m.email, name) || m.profile.value("mobile", "") == name) return &m;
  return nullptr;
}

ClubAccounts::Json ClubAccounts::record(const Member& m, const std::string& passKey) {
  Json reply = m.profile.is_object() ? m.profile : Json::object();
  reply["uid"] = m.uid;
  reply["passkey"] = passKey;
  return reply;
}

std::string ClubAccounts::openSession(const Member& m) {
  // One session a member: a new login ends the one before.
  return sessions_[uidText(m.uid)] = newPassKey();
}

}  // namespace demo
