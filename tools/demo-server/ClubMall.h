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
  void resetProduct();
  // The product record of goods `pid`: its detail, with the goods table's fields over it; nothing for unknown goods.
  std::optional<Json> productOf(int pid) const;
  // member uid -> the member's favourite goods, newest last: {rec_id, goods_id, and the goods' list fields}.
  std::map<std::string, std::vector<Json>> favouriteGoods_;
  long long nextRecId_ = 0;

  mutable std::mutex mutex_;

  FixtureStore& fixtures_;
  const ClubAccounts& accounts_;
};

}  // namespace demo
