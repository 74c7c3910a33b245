/*
 * Answers the club's account requests from tables held in memory: members, their sessions, codes
 * waiting to be used and K币 balances. A login act is looked up in a table of handlers and runs
 * with the one mutex held, so the handlers and the lookups they call must not lock again.
 * Registration by mobile, binding a mobile and password recovery each take two requests: the first
 * stores a code and writes it to the log, the second must bring that code back and uses it up.
 * Sessions are kept by uid and compared with the pass key in the request body.
 */
#include "ClubAccounts.h"

#include "ReplyTools.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>

namespace demo {
namespace {

using Json = nlohmann::ordered_json;

// New members are numbered from here, well above the table's own.
constexpr long long kFirstNewUid = 30001;
// The club server's words when an order's payment is refused.
constexpr std::string_view kWrongPayPassword = "支付密码错误，请重新输入";
constexpr std::string_view kTooFewKcoins = "您的K币余额不足";

using reply::text;
using reply::uidText;

// Text made of blanks only comes back empty, which lets the handlers refuse it with a plain
// empty() check. For "  ab " the first kept index is 2 and the last 3, so two characters are
// copied.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which the
// bytes of Chinese text can be where char is signed.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// User names and e-mail addresses are told apart without regard to ASCII case, as the forum does.
bool sameName(const std::string& a, const std::string& b) { return !a.empty() && lower(a) == lower(b); }

// Exactly 11 ASCII digits starting with 1. mobileCode cuts the number at fixed positions and
// relies on this length.
bool isMobile(const std::string& m) {
  return m.size() == 11 && m[0] == '1' && std::all_of(m.begin(), m.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool isEmail(const std::string& e) {
  const auto at = e.find('@');
  return at != std::string::npos && at > 0 && e.find('.', at) != std::string::npos && e.back() != '.' &&
         e.find(' ') == std::string::npos;
}

using reply::refusal;

// The generator is shared by all threads and changes with each draw, so it has a mutex of its own,
// separate from the one in ClubAccounts. alphabetSize must not exceed the characters in the
// alphabet.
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

// The code is text, not a number, so leading zeros survive: "004217" stays six characters long.
std::string newCode() { return randomText("0123456789", 10, 6); }

}  // namespace

ClubAccounts::ClubAccounts(const Json& sessionTable, RequestLog& log) : log_(log) { reset(sessionTable); }

// The lock is held from the first clear to the last member, so no request sees a half-filled
// table.
void ClubAccounts::reset(const Json& sessionTable) {
  std::lock_guard lock(mutex_);
  members_.clear();
  sessions_.clear();
  mobileCodes_.clear();
  resetCodes_.clear();
  kcoins_.clear();
  // Numbering starts again at 30001 and moves past larger uids in the table: a member with uid
  // 30500 makes the next new one 30501. Smaller uids leave it as it is.
  nextUid_ = kFirstNewUid;
  for (const Json& m : sessionTable.value("members", Json::array())) {
    if (!m.is_object()) continue;
    Member member{m.value("uid", Json()), m.value("username", ""), m.value("password", ""), m.value("email", ""),
                  m.value("profile", Json::object())};
    // The profile gets the login name only when it brings no `username` of its own.
    if (member.profile.is_object() && !member.profile.contains("username")) member.profile["username"] = member.username;
    if (member.uid.is_number()) nextUid_ = std::max(nextUid_, member.uid.get<long long>() + 1);
    members_.push_back(std::move(member));
  }
}

bool ClubAccounts::isMember(const Json& body) const {
  std::lock_guard lock(mutex_);
  return isMemberLocked(body);
}

// Check and answer happen under one lock. It calls isMemberLocked because isMember would lock the
// same non-recursive mutex a second time.
std::string ClubAccounts::memberOf(const Json& body) const {
  std::lock_guard lock(mutex_);
  return isMemberLocked(body) ? uidText(body.value("uid", Json())) : std::string();
}

std::optional<ClubAccounts::Json> ClubAccounts::profileOf(const std::string& uid) const {
  std::lock_guard lock(mutex_);
  for (const Member& m : members_)
    if (uidText(m.uid) == uid) {
      // Works on a copy, so the stored profile stays untouched. The uid and username are written
      // last and win over fields of the same name in the profile.
      Json p = m.profile.is_object() ? m.profile : Json::object();
      p["uid"] = m.uid;
      p["username"] = m.username;
      return p;
    }
  return std::nullopt;
}

// The caller must hold mutex_. An empty uid or pass key is refused before the lookup, so a body
// without them never counts as a session.
bool ClubAccounts::isMemberLocked(const Json& body) const {
  const std::string uid = uidText(body.value("uid", Json()));
  const std::string key = text(body, "passkey");
  if (uid.empty() || key.empty()) return false;
  const auto it = sessions_.find(uid);
  return it != sessions_.end() && it->second == key;
}

std::optional<ClubAccounts::Json> ClubAccounts::login(const std::string& act, const Json& body) {
  using Handler = Json (ClubAccounts::*)(const Json&);
  // Built once, on the first call. An act that is not listed here gives nullopt, which tells the
  // caller that accounts have no reply for it.
  static const std::map<std::string, Handler> kActs = {
      {"logging", &ClubAccounts::logging},
      {"checking", &ClubAccounts::checking},
      {"logout", &ClubAccounts::logout},
      {"register", &ClubAccounts::registerMember},
      {"carreg", &ClubAccounts::carOwner},
      {"msg", &ClubAccounts::mobileCode},
      {"findpwd", &ClubAccounts::findPassword},
      {"resetpwd", &ClubAccounts::resetPassword},
      {"editpwd", &ClubAccounts::editPassword},
      {"bindmobile", &ClubAccounts::bindMobile},
  };
  const auto it = kActs.find(act);
  if (it == kActs.end()) return std::nullopt;
  // Held for the whole handler, so its checks and the changes that follow them are one step for
  // other threads.
  std::lock_guard lock(mutex_);
  return (this->*(it->second))(body);
}

std::optional<std::string> ClubAccounts::quickLogin(const std::string& uid) {
  std::lock_guard lock(mutex_);
  const Member* m = byUid(uid);
  if (!m) return std::nullopt;
  return openSession(*m);
}

// ---- logging in and out ----

ClubAccounts::Json ClubAccounts::logging(const Json& body) {
  // The login form takes a user name, an e-mail address or a bound mobile number.
  Member* m = byLogin(trimmed(text(body, "username")));
  // An unknown name and a wrong password get the same words. A member whose table entry has no
  // password cannot log in this way.
  if (!m || m->password.empty() || m->password != text(body, "password"))
    return Json{{"error", {{"Msg", "用户名或密码错误，请重新输入"}}}};
  return record(*m, openSession(*m));
}

// Confirms a session the app already has: the reply carries the same pass key back, and no new one
// is drawn.
ClubAccounts::Json ClubAccounts::checking(const Json& body) {
  Member* m = byUid(uidText(body.value("uid", Json())));
  if (!m || !isMemberLocked(body)) return Json{{"error", {{"Msg", "登录已过期，请重新登录"}}}};
  return record(*m, text(body, "passkey"));
}

// Logging out twice gives the same reply, as erasing an absent uid does nothing.
ClubAccounts::Json ClubAccounts::logout(const Json& body) {
  sessions_.erase(uidText(body.value("uid", Json())));
  return Json{{"msg", "您已安全退出"}};
}

// ---- registration ----

std::optional<ClubAccounts::Json> ClubAccounts::newMemberProblem(const Json& body) const {
  // The name and e-mail are trimmed here just as add() trims them, so the values checked are the
  // values stored. The password is taken as sent, blanks included.
  const std::string username = trimmed(text(body, "username"));
  const std::string email = trimmed(text(body, "email"));
  const std::string password = text(body, "password");
  if (username.empty()) return refusal("请填写用户名");
  if (username.size() < 3) return refusal("用户名不能少于 3 个字符");
  // size() counts bytes: 15 common Chinese characters at three UTF-8 bytes each make exactly 45,
  // which still passes.
  if (username.size() > 45) return refusal("用户名不能超过 15 个汉字");
  for (const Member& m : members_)
    if (sameName(m.username, username)) return refusal("用户名已存在，请换一个用户名");
  if (password.empty()) return refusal("请填写密码");
  if (password.size() < 6) return refusal("密码不能少于 6 位");
  if (password != text(body, "password2")) return refusal("两次输入的密码不一致");
  if (!isEmail(email)) return refusal("Email 地址格式不正确");
  for (const Member& m : members_)
    if (sameName(m.email, email)) return refusal("该 Email 地址已被注册");
  return std::nullopt;
}

// Expects a body that newMemberProblem has passed, since nothing is checked here. The returned
// reference points into members_ and holds only until that vector grows or is cleared.
ClubAccounts::Member& ClubAccounts::add(const Json& body, Json profile) {
  Member m{Json(nextUid_++), trimmed(text(body, "username")), text(body, "password"), trimmed(text(body, "email")),
           Json::object()};
  m.profile["username"] = m.username;
  for (const char* key : {"gender", "birthday", "birthdist", "residedist", "userimg", "mobile", "carvin"})
    m.profile[key] = "";
  // Comes after the blank defaults so that the caller's fields replace them: carOwner's `mobile`
  // and `carvin` overwrite the empty strings.
  for (const auto& [key, value] : profile.items()) m.profile[key] = value;
  members_.push_back(std::move(m));
  return members_.back();
}

ClubAccounts::Json ClubAccounts::registerMember(const Json& body) {
  if (auto problem = newMemberProblem(body)) return *problem;
  const Member& m = add(body, Json{{"grouptitle", "注册会员"}, {"credits", 0}});
  // Registering does not log in: the member logs in with the new name afterwards.
  return Json{{"return", "注册成功，请使用新账号登录"}, {"uid", m.uid}};
}

ClubAccounts::Json ClubAccounts::carOwner(const Json& body) {
  const std::string mobile = trimmed(text(body, "mobile"));
  const std::string code = trimmed(text(body, "code"));
  if (!isMobile(mobile)) return refusal("请输入正确的手机号码");
  if (code.empty()) return refusal("请填写短信验证码");
  const auto sent = mobileCodes_.find(mobile);
  if (sent == mobileCodes_.end() || sent->second != code) return refusal("验证码错误或已失效，请重新获取");
  if (byMobile(mobile)) return refusal("该手机号已绑定其他账号");
  // The code is still stored at this point, so a form refused for its name or password can be sent
  // again with the same code. Only a registration that goes through uses it up.
  if (auto problem = newMemberProblem(body)) return *problem;
  mobileCodes_.erase(sent);
  const Member& m = add(body, Json{{"mobile", mobile},
                                   {"carvin", trimmed(text(body, "vin"))},
                                   {"realname", trimmed(text(body, "customer"))},
                                   {"grouptitle", "认证车主"},
                                   {"credits", 0}});
  return Json{{"return", "新车主注册成功，请使用新账号登录"}, {"uid", m.uid}};
}

ClubAccounts::Json ClubAccounts::mobileCode(const Json& body) {
  const std::string mobile = trimmed(text(body, "mobile"));
  if (!isMobile(mobile)) return refusal("请输入正确的手机号码");
  // Type 3 asks for a code to bind the number to the member's account.
  const bool binding = text(body, "type") == "3";
  // A number already bound to the asking member may get a code again; one bound to somebody else
  // is refused. For other types no owner is looked up here, and carOwner refuses a taken number
  // later.
  if (binding) {
    const Member* owner = byMobile(mobile);
    if (owner && uidText(owner->uid) != uidText(body.value("uid", Json())))
      return refusal("该手机号已绑定其他账号");
  }
  // A second request for the same number overwrites the first code, so only the latest one works.
  mobileCodes_[mobile] = issueCode("login/msg", mobile, binding ? "绑定手机" : "新车主注册");
  return Json{{"return", "验证码已发送至 " + mobile.substr(0, 3) + "****" + mobile.substr(7) + "，10 分钟内有效"}};
}

// ---- passwords ----

ClubAccounts::Json ClubAccounts::findPassword(const Json& body) {
  const std::string username = trimmed(text(body, "username"));
  const std::string email = trimmed(text(body, "email"));
  if (username.empty() || email.empty()) return refusal("请填写用户名和注册邮箱");
  // The lookup also accepts an e-mail address or a bound mobile as the name, but the e-mail given
  // must still match that member's.
  Member* m = byLogin(username);
  if (!m || !sameName(m->email, email)) return refusal("用户名与注册邮箱不匹配");
  const std::string uid = uidText(m->uid);
  // A code is good for one member only: a new one is drawn while it would match another's.
  std::string code;
  // resetPassword is sent no uid and finds the member by the code alone, so two members must not
  // share one. The member's own earlier code is left out of the comparison because the next step
  // replaces it.
  do {
    code = newCode();
  } while (std::any_of(resetCodes_.begin(), resetCodes_.end(),
                       [&](const auto& pending) { return pending.first != uid && pending.second == code; }));
  resetCodes_[uid] = code;
  // Passes the code drawn above; without it issueCode would draw another that does not match the
  // stored one.
  issueCode("login/findpwd", m->username, "找回密码", code);
  return Json{{"return", "验证码已发送，请查收短信"}};
}

ClubAccounts::Json ClubAccounts::resetPassword(const Json& body) {
  const std::string code = trimmed(text(body, "code"));
  const std::string password = text(body, "newpassword");
  if (code.empty()) return refusal("请填写短信验证码");
  // The entry found here names the member through its key, the uid. A refusal further down leaves
  // the code in place for another try.
  const auto pending = std::find_if(resetCodes_.begin(), resetCodes_.end(),
                                    [&](const auto& p) { return p.second == code; });
  if (pending == resetCodes_.end()) return refusal("验证码错误或已失效，请重新获取");
  if (password.empty()) return refusal("请填写新密码");
  if (password.size() < 6) return refusal("密码不能少于 6 位");
  if (password != text(body, "newpassword2")) return refusal("两次输入的新密码不一致");
  Member* m = byUid(pending->first);
  if (!m) return refusal("该账号不存在");
  m->password = password;
  // The old password's sessions end with it.
  sessions_.erase(pending->first);
  // Must come after the session is erased, because that step still reads the uid from this entry.
  resetCodes_.erase(pending);
  return Json{{"return", "密码重置成功，请使用新密码登录"}};
}

ClubAccounts::Json ClubAccounts::editPassword(const Json& body) {
  Member* m = byUid(uidText(body.value("uid", Json())));
  if (!m) return refusal("该账号不存在");
  const std::string password = text(body, "newpassword");
  if (text(body, "oldpassword") != m->password) return refusal("原密码错误，请重新输入");
  if (password.empty()) return refusal("请填写新密码");
  if (password.size() < 6) return refusal("密码不能少于 6 位");
  if (password != text(body, "newpassword2")) return refusal("两次输入的新密码不一致");
  if (password == m->password) return refusal("新密码不能与原密码相同");
  m->password = password;
  // Opening a session replaces the member's old pass key, so the app has to go on with the one in
  // this reply.
  Json reply = record(*m, openSession(*m));
  reply["return"] = "密码修改成功";
  return reply;
}

// ---- mobile binding ----

ClubAccounts::Json ClubAccounts::bindMobile(const Json& body) {
  Member* m = byUid(uidText(body.value("uid", Json())));
  if (!m) return refusal("该账号不存在");
  const std::string mobile = trimmed(text(body, "mobile"));
  const std::string code = trimmed(text(body, "code"));
  if (!isMobile(mobile)) return refusal("请输入正确的手机号码");
  if (code.empty()) return refusal("请填写短信验证码");
  const auto sent = mobileCodes_.find(mobile);
  if (sent == mobileCodes_.end() || sent->second != code) return refusal("验证码错误或已失效，请重新获取");
  const Member* owner = byMobile(mobile);
  // Binding the same number again is allowed when its owner is this member.
  if (owner && owner != m) return refusal("该手机号已绑定其他账号");
  mobileCodes_.erase(sent);
  m->profile["mobile"] = mobile;
  return Json{{"return", "手机绑定成功"}, {"mobile", mobile}};
}

// ---- members ----

long long ClubAccounts::kcoinsOf(const std::string& uid, long long seed) {
  std::lock_guard lock(mutex_);
  // try_emplace uses the seed only when the uid has no balance yet. With a seed of 100 and 30
  // paid, a later call with seed 100 still answers 70.
  return kcoins_.try_emplace(uid, seed).first->second;
}

std::optional<std::string> ClubAccounts::payKcoins(const std::string& uid, const std::string& password,
                                                   long long amount, long long seed) {
  std::lock_guard lock(mutex_);
  const Member* m = byUid(uid);
  if (!m || password.empty() || password != m->password) return std::string(kWrongPayPassword);
  // A reference into the map, so the subtraction below changes the stored balance. The seed is
  // needed here too, as a payment may come before the balance was ever asked for.
  long long& balance = kcoins_.try_emplace(uid, seed).first->second;
  // An amount equal to the balance is accepted and leaves 0. A refusal changes nothing.
  if (amount > balance) return std::string(kTooFewKcoins);
  balance -= amount;
  return std::nullopt;
}

// The pointer leads into members_, so it must be used under the lock and before a member is added.
ClubAccounts::Member* ClubAccounts::byUid(const std::string& uid) {
  if (uid.empty()) return nullptr;
  for (Member& m : members_)
    if (uidText(m.uid) == uid) return &m;
  return nullptr;
}

ClubAccounts::Member* ClubAccounts::byLogin(const std::string& name) {
  if (name.empty()) return nullptr;
  // The first match in table order wins. Names and e-mails ignore ASCII case, while a mobile must
  // match exactly.
  for (Member& m : members_)
    if (sameName(m.username, name) || sameName(m.email, name) || m.profile.value("mobile", "") == name) return &m;
  return nullptr;
}

ClubAccounts::Member* ClubAccounts::byMobile(const std::string& mobile) {
  for (Member& m : members_)
    if (!mobile.empty() && m.profile.value("mobile", "") == mobile) return &m;
  return nullptr;
}

ClubAccounts::Json ClubAccounts::record(const Member& m, const std::string& passKey) {
  // Starts from a copy of the profile; a profile that is not an object counts as empty, so the
  // reply still has its uid and pass key.
  Json reply = m.profile.is_object() ? m.profile : Json::object();
  reply["uid"] = m.uid;
  reply["passkey"] = passKey;
  return reply;
}

std::string ClubAccounts::openSession(const Member& m) {
  // One session a member: a new login ends the one before.
  return sessions_[uidText(m.uid)] = newPassKey();
}

// Takes no lock on mutex_, so handlers that already hold it can call this. It only announces the
// code: the caller has to store the returned text for a later check.
std::string ClubAccounts::issueCode(const std::string& action, const std::string& to, const std::string& why,
                                    std::string code) {
  if (code.empty()) code = newCode();
  // No SMS goes out from here: the log is where a test or a developer reads the code.
  const std::string line = "验证码 " + to + ": " + code;
  log_.note(line, Json{{"action", action}, {"to", to}, {"code", code}, {"why", why}});
  std::fprintf(stderr, "demo-server: %s（%s）\n", line.c_str(), why.c_str());
  std::fflush(stderr);
  return code;
}

}  // namespace demo
