/*
 * Checks what follows a request for the static tables. A handled reply, with or without tables,
 * makes the general locator and sets isFirstLogin, while an error reply does neither. A login
 * saved in the local store is then checked with the server, once even if the tables are asked for
 * again.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/command/general/GeneralFixture.h"
#include "app/core/AppConfig.h"
#include "app/event/GeneralEvent.h"
#include "app/model/GameData.h"
#include "app/model/general/KStaticVO.h"
#include "app/utils/LocalStoreManager.h"

namespace app::testing {
namespace {

class KStaticCommandTest : public GeneralFixture {
 protected:
  void askTables() { dispatch(std::make_shared<GeneralEvent>(GeneralEvent::KSTATIC_EVENT)); }
  // Has to run before the reply is answered, as that is when the saved login is picked up.
  static void saveCopy(const std::string& uid, const std::string& passKey) {
    LocalStoreManager::write(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN,
                             Value::object({{"uid", uid}, {"passKey", passKey}}));
  }
  // Goes through all requests sent so far, not just the latest, so a repeated check shows up as 2.
  std::size_t checksSent() const {
    std::size_t n = 0;
    for (const auto& sent : rt.http.requests())
      if (Value::parse(sent.request.body).get("act").asString() == "checking") ++n;
    return n;
  }

  static constexpr const char* kTables = R"({"array":{
      "pdlhotline":"400-820-1111",
      "friend":[{"key":0,"friendname":"所有人可见"},{"key":1,"friendname":"仅好友可见"}],
      "oilarr":[{"key":1,"name":"92号汽油"},{"key":2,"name":"95号汽油"}],
      "companynamearr":[{"key":1,"name":"中国人保"},{"key":2,"name":"平安保险"}],
      "smiley":[{"id":"1","code":"[微笑]"},{"id":"2","code":"[大笑]"}]}})";
};

TEST_F(KStaticCommandTest, TablesArriveAndMakeTheLocatorWithItsEmoticons) {
  askTables();
  const Value body = lastBody();
  EXPECT_EQ(body.get("mod").asString(), "general");
  EXPECT_EQ(body.get("act").asString(), "kstatic");
  // locatorMade() asks for the current instance without creating one; getInstance() here would
  // spoil the check after the reply.
  EXPECT_FALSE(locatorMade());

  answer(kTables);
  const auto tables = store().kStaticVO();
  ASSERT_TRUE(tables);
  EXPECT_EQ(*tables->pdlhotline, "400-820-1111");
  ASSERT_EQ(tables->friend_->size(), 2u);
  EXPECT_EQ(*tables->friend_->at(1)->friendname, "仅好友可见");
  EXPECT_EQ(*tables->companynamearr->at(1)->name, "平安保险");
  EXPECT_EQ(tables->oilarr->at(0)->key, 1);
  ASSERT_TRUE(locatorMade());
  // Maps each emoticon's code to its id, with the string "1" turned into the number 1.
  EXPECT_EQ(GeneralModelLocator::getInstance().faceDict, (std::map<std::string, int>{{"[微笑]", 1}, {"[大笑]", 2}}));
  EXPECT_TRUE(MyModelLocator::getInstance().isFirstLogin);
}

TEST_F(KStaticCommandTest, AReplyWithoutTablesStillEndsTheStart) {
  askTables();
  answer(R"({"msg":""})");
  EXPECT_EQ(store().kStaticVO(), nullptr);
  EXPECT_TRUE(locatorMade());
  EXPECT_TRUE(MyModelLocator::getInstance().isFirstLogin);
}

TEST_F(KStaticCommandTest, AFailedRequestWaitsForTheNextOne) {
  askTables();
  answer(R"({"error":{"Msg":"服务器繁忙"}})");
  EXPECT_EQ(store().kStaticVO(), nullptr);
  EXPECT_FALSE(locatorMade());
  // Still false, in contrast to a reply that merely lacks the tables.
  EXPECT_FALSE(MyModelLocator::getInstance().isFirstLogin);
}

TEST_F(KStaticCommandTest, ResumesTheSavedLoginOncePerRun) {
  saveCopy("42", "k9");
  askTables();
  answer(R"({"msg":""})");  // no tables: the news page will ask again
  // The reply with no tables has already sent the check, so it is the latest request and
  // lastBody() reads it.
  ASSERT_EQ(checksSent(), 1u);
  const Value check = lastBody();
  EXPECT_EQ(check.get("uid").asString(), "42");
  EXPECT_EQ(check.get("passkey").asString(), "k9");

  askTables();
  answer(kTables);
  // The second reply does bring tables, and the count still stays at 1.
  EXPECT_EQ(checksSent(), 1u);
}

}  // namespace
}  // namespace app::testing
