/*
 * Pins the addresses and action names that requests to the server are built from. The first test
 * changes the server setting and reads the addresses again. The other two go through the action
 * table: one checks the shape of its entries, the other compares named constants with literal
 * spellings. A constant changed by mistake therefore fails here and not at the server.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "app/net/ServiceList.h"
#include "platform/testing/TestRuntime.h"

namespace app {
namespace {

TEST(ServiceList, EveryClubAddressComesFromTheOneServerSetting) {
  platform::testing::TestRuntime rt;
  rt.runtime().settings.server = "https://club.example.cn:8443/sorvani";  // a missing "/" is added
  EXPECT_EQ(ServiceList::SERVER_IP(), "https://club.example.cn:8443/sorvani/");
  EXPECT_EQ(ServiceList::apiUrl(), "https://club.example.cn:8443/sorvani/api/app/index.php");
  EXPECT_EQ(ServiceList::verificationUrl("verify/k7q2.png"), "https://club.example.cn:8443/sorvani/kavlo/verify/k7q2.png");
  EXPECT_EQ(ServiceList::pictureUrl("data/app/general/icarTopImg.jpg"),
            "https://club.example.cn:8443/sorvani/data/app/general/icarTopImg.jpg");
  // An address that already names its host comes back whole; with the server put in front of it,
  // it would lead nowhere.
  EXPECT_EQ(ServiceList::pictureUrl("http://img.other.cn/a.jpg"), "http://img.other.cn/a.jpg");
  EXPECT_EQ(ServiceList::quickLoginUrl("3fa9c0d2", ServiceList::QUICK_LOGIN_WEIBO),
            "https://club.example.cn:8443/sorvani/plugin.php?id=morquin:l&fh=3fa9c0d2&m=_login._weibo");
  // A value put into the address is percent-encoded.
  EXPECT_EQ(ServiceList::quickLoginUrl("a&b=c", ServiceList::QUICK_LOGIN_TAOBAO),
            "https://club.example.cn:8443/sorvani/plugin.php?id=morquin:l&fh=a%26b%3Dc&m=_login._taobao");

  // Nothing is rebuilt after this change, so the address has to be put together from the current
  // setting at the call.
  rt.runtime().settings.server = "http://127.0.0.1:40123/";
  EXPECT_EQ(ServiceList::apiUrl(), "http://127.0.0.1:40123/api/app/index.php");

  // With no server set, the built-in default takes over, and it has to be an https address.
  rt.runtime().settings.server.clear();
  EXPECT_EQ(ServiceList::SERVER_IP(), std::string(ServiceList::kDefaultServer));
  EXPECT_TRUE(ServiceList::SERVER_IP().starts_with("https://"));
}

TEST(ServiceList, TheActionTableHoldsEachActionOnceAsModuleSlashAct) {
  std::set<std::string_view> seen;
  for (const std::string_view action : ServiceList::ACTIONS) {
    EXPECT_TRUE(seen.insert(action).second) << action;
    const size_t slash = action.find('/');
    ASSERT_NE(slash, std::string_view::npos) << action;
    // A second slash would make three parts, and an action like "a/b/c" is sent without mod and
    // act.
    EXPECT_EQ(action.find('/', slash + 1), std::string_view::npos) << action;
    // Neither half may be empty: in "news/index" the slash is at 4, and 5 is less than the size of
    // 10.
    EXPECT_GT(slash, 0u) << action;
    EXPECT_LT(slash + 1, action.size()) << action;
  }
}

TEST(ServiceList, ActionsKeepTheServersSpellingsAndAreInTheTable) {
  struct Case {
    std::string_view constant;
    std::string_view spelling;
  };
  // The server's spellings, which look like slips and must stay as they are.
  const Case cases[] = {
      {ServiceList::ALBUM_EDITE_ALBUM, "album/editealbum"}, {ServiceList::CAR_AMERCE, "car/amercement"},
      {ServiceList::CAR_MAINTIAN, "car/maintian"},          {ServiceList::FLOW_EDIT_CONSIGNEE, "flow/ediconsignee"},
      {ServiceList::KCARD_CREATE, "kcard/credit"},          {ServiceList::LOGIN_CHECK, "Account/CheckAccount"},
      {ServiceList::MYDRIVESERVICE, "bespeak/mybooktry"},   {ServiceList::CAR_SERVICE, "car/servicehistory"},
  };
  const std::set<std::string_view> table(ServiceList::ACTIONS.begin(), ServiceList::ACTIONS.end());
  for (const Case& c : cases) {
    EXPECT_EQ(c.constant, c.spelling);
    EXPECT_TRUE(table.count(c.spelling)) << c.spelling << " is missing from the action table";
  }
}

}  // namespace
}  // namespace app
