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

// The points mall as members use it in a run: favourite goods (and later the cart).
class ClubMall : public ClubPart {
 public:
  ClubMall(FixtureStore& fixtures, const ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void amend(const std::string& action, const Json& body, const std::string& member, Json& reply) override;
  void reset() override;

 private:
  // ---- browsing: "mall/hot", "mall/cate", "mall/lists" (ClubMallGoods.cpp) ----
  std::optional<Json> answerGoods(const std::string& action, const Json& body, const std::string& member);

  // ---- a product: "mall/detail", "mall/collect", "mall/comment", "mall/listcollect",
  // "mall/delcollect" (ClubMallProduct.cpp) ----
  bool productNeedsMember(const std::string& action) const;
  std::optional<Json> answerProduct(const std::string& action, const Json& body, const std::string& member);

  mutable std::mutex mutex_;

  FixtureStore& fixtures_;
  const ClubAccounts& accounts_;
};

}  // namespace demo
