#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RequestLog.h"

namespace demo {

// The club's members as the server keeps them for one run, in memory: logins and their
// pass keys, registrations, codes sent by SMS, password changes and bound mobiles. It
// starts from the members of the session table and goes back to them on reset(). Every
// reply is the club server's JSON: the member's record, or {"error": {...}}.
class ClubAccounts {
 public:
  using Json = nlohmann::ordered_json;

  ClubAccounts(const Json& sessionTable, RequestLog& log);

  // Forgets every session, code and change of the run and takes the table's members again.
  void reset(const Json& sessionTable);

  // Whether the body's `uid` and `passkey` are a session this server handed out.
  bool isMember(const Json& body) const;
  // The uid of the body's valid session, empty without one.
  std::string memberOf(const Json& body) const;
  // A member's record as logging in answers it, without the pass key: `uid`, `username`
  // and the profile's fields (`avatar`, `carname`...); nothing for an unknown uid.
  std::optional<Json> profileOf(const std::string& uid) const;

  // ---- K币: each member's balance for the run, `seed` on its first use ----
  // The member's balance now.
  long long kcoinsOf(const std::string& uid, long long seed);
  // Pays `amount` K币 for the member after checking the account password: nothing on
  // success (the balance is lower by the amount), else the club server's refusal text.
  // The check and the payment are one step, so two payments never spend one balance twice.
  std::optional<std::string> payKcoins(const std::string& uid, const std::string& password, long long amount,
                                       long long seed);

  // The server's request log, for the notes of the other parts of the club.
  RequestLog& log() const { return log_; }

  // The reply to "login/<act>", or nothing when accounts do not answer that act.
  std::optional<Json> login(const std::string& act, const Json& body);

  // A quick login through an outside service: the member `uid` of the table gets a fresh
  // session, whose pass key is returned; nothing when the table has no such member.
  std::optional<std::string> quickLogin(const std::string& uid);

  // A fresh six-digit code (or `code`), written to the log (and standard error) for whoever
  // reads it: no SMS goes out from here.
  std::string issueCode(const std::string& action, const std::string& to, const std::string& why,
                        std::string code = {});

 private:
  struct Member {
    Json uid;  // as the table has it: a number
    std::string username;
    std::string password;
    std::string email;
    Json profile;  // the record's other fields, `mobile` among them
  };

  Json logging(const Json& body);
  Json checking(const Json& body);
  Json logout(const Json& body);
  Json registerMember(const Json& body);
  Json carOwner(const Json& body);
  Json mobileCode(const Json& body);
  Json findPassword(const Json& body);
  Json resetPassword(const Json& body);
  Json editPassword(const Json& body);
  Json bindMobile(const Json& body);

  // The checks registration shares: a free name and e-mail, two equal passwords.
  std::optional<Json> newMemberProblem(const Json& body) const;
  Member& add(const Json& body, Json profile);
  Member* byUid(const std::string& uid);
  Member* byLogin(const std::string& name);
  Member* byMobile(const std::string& mobile);
  // The member's record with its uid and pass key, as logging in answers it.
  static Json record(const Member& m, const std::string& passKey);
  std::string openSession(const Member& m);
  bool isMemberLocked(const Json& body) const;

  RequestLog& log_;
  mutable std::mutex mutex_;
  std::vector<Member> members_;
  long long nextUid_ = 0;
  std::map<std::string, std::string> sessions_;     // uid -> pass key
  std::map<std::string, std::string> mobileCodes_;  // mobile -> the last code sent to it
  std::map<std::string, std::string> resetCodes_;   // uid -> the last password-recovery code
  std::map<std::string, long long> kcoins_;          // uid -> K币 balance, from its first use
};

}  // namespace demo
