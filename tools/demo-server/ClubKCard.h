#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ClubAccounts.h"
#include "ClubPart.h"
#include "FixtureStore.h"

namespace demo {

// The K卡 membership cards as members apply for them in a run: the card's introduction
// (fixtures/kcard/about.json), each member's cards, the SMS code of an application (no
// SMS goes out: the code is written to the log) and the application itself, which gives
// the member a virtual card "已申领" and writes its activation code to the log. The
// activation binds the card to one of the member's cars ("已激活"); a replacement, which
// costs kReplacementCoins K币, voids the card in force and lists a new one "已补领" first.
class ClubKCard : public ClubPart {
 public:
  static constexpr int kReplacementCoins = 200;

  ClubKCard(FixtureStore& fixtures, ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void reset() override;

 private:
  Json sendCode(const Json& body, const std::string& member);
  Json apply(const Json& body, const std::string& member);
  Json activate(const Json& body, const std::string& member);
  Json replace(const Json& body, const std::string& member);
  // A new card, its activation code written to the log (lock held).
  Json newCard(const std::string& action, const std::string& type, const std::string& status);
  // Whether `mycar` ("carid-plate") is one of the member's cars.
  bool ownsCar(const std::string& member, const std::string& mycar) const;
  // The member's card in force (the first one not voided), or null.
  const Json* cardInForce(const std::string& member) const;
  Json* cardInForce(const std::string& member);

  struct Code {
    std::string mobile;
    std::string code;
  };

  mutable std::mutex mutex_;
  std::map<std::string, std::vector<Json>> cards_;  // member uid -> cards, first first
  std::map<std::string, Code> codes_;               // member uid -> the last code sent
  std::map<std::string, std::string> cardCodes_;    // card number -> its activation code, until activated
  int nextCardId_ = 1;

  FixtureStore& fixtures_;
  ClubAccounts& accounts_;
};

}  // namespace demo
