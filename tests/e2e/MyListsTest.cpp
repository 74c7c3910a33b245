#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

// The demo member's favourites, friends and groups (tools/demo-server/fixtures): the newest
// favourite thread and goods, a friend, and the two groups the member is in.
const std::string kFirstPost = "提车一个月，说说S7的真实油耗";
const std::string kSecondPost = "杭州车友会千岛湖两日游";
const std::string kFirstGoods = "行车记录仪 高清夜视版";
const std::string kSecondGoods = "ISOFIX儿童安全座椅";
const std::string kFriend = "老王爱自驾";
const std::string kGroup = "汽车摄影圈";

// Buttons without text: the header's mode button (the check mark, then the pencil over it).
const std::string kModeButton = "tap 590 38\n";

// The check boxes of the second favourite post and of the second favourite goods in edit mode.
const std::string kTickSecondPost = "tap 602 285\n";
const std::string kTickSecondGoods = "tap 590 384\n";
// The demo member's favourite goods get their record ids in the order they were kept: the
// second listed (fixtures/mall/listcollect.json) is record 21 of 22.
const std::string kSecondGoodsRecord = "21";

class MyLists : public ServerTest {};

TEST_F(MyLists, AMemberPrunesFavouritesOfBothKindsSeesFriendsAndOpensAGroup) {
  Device phone("mylists");
  const std::string script =
      "wait 1500\n" + leaveGuide() + "wait 1500\n" + logInFromMyTab(kDemoMember) + "wait 800\n" +
      // The favourite posts: edit mode, the second one ticked and removed.
      "tap-text 关注帖子\nwait-text " + kFirstPost + " 5000\nwait 1500\n" + kModeButton + "wait 700\n" +
      kTickSecondPost + "wait 300\n" + shot("favourite_posts_edit.png") + "dump " + phone.file("posts.json").string() +
      "\ntap-text 删除\nwait-text 已取消关注 5000\nwait 1500\ndump " + phone.file("posts_after.json").string() + "\n" +
      // The favourite goods: the tab arrives browsing; edit mode again, the second one removed.
      "tap-text 关注的商品\nwait-text " + kFirstGoods + " 5000\nwait 2500\n" + kModeButton + "wait 700\n" +
      kTickSecondGoods + "wait 300\n" + shot("favourite_goods_edit.png") + "dump " + phone.file("goods.json").string() +
      "\ntap-text 删除\nwait 3000\ndump " + phone.file("goods_after.json").string() + "\n" +
      // The friends.
      "key back\nwait-text 我的好友 3000\nwait 800\ntap-text 我的好友\nwait-text 我的好友（8） 5000\nwait 2500\n" +
      shot("my_friends.png") + "dump " + phone.file("friends.json").string() + "\n" +
      // The groups, and one of them opened; its back leads to the groups again.
      "key back\nwait-text 我的圈子 3000\nwait 800\ntap-text 我的圈子\nwait-text " + kGroup + " 5000\nwait 2500\n" +
      shot("my_groups.png") + "dump " + phone.file("groups.json").string() + "\ntap-text " + kGroup +
      "\nwait 3000\ndump " + phone.file("group.json").string() + "\nkey back\nwait 2000\ndump " +
      phone.file("back.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  // The posts: both kinds listed, and the one removal names the ticked favourite alone.
  const Seen posts = readDump(phone.file("posts.json"));
  EXPECT_TRUE(posts.hasClass("MyConcernPostListItemRenderer")) << phone.log();
  EXPECT_TRUE(posts.hasText(kSecondPost));
  const auto postRemovals = bodiesOf(*server, "community", "delfavthread");
  ASSERT_EQ(postRemovals.size(), 1u) << phone.log();
  EXPECT_EQ(postRemovals[0].value("favids", ""), "701");
  EXPECT_EQ(postRemovals[0].value("uid", nlohmann::json()), nlohmann::json("10086"));
  const Seen postsAfter = readDump(phone.file("posts_after.json"));
  EXPECT_FALSE(postsAfter.hasText(kSecondPost));
  EXPECT_TRUE(postsAfter.hasText(kFirstPost));

  const Seen goods = readDump(phone.file("goods.json"));
  EXPECT_TRUE(goods.hasClass("MyConcernGoodsListItemRenderer"));
  EXPECT_TRUE(goods.hasText(kSecondGoods));
  EXPECT_TRUE(goods.hasText("现价： "));
  const auto goodsRemovals = bodiesOf(*server, "mall", "delcollect");
  ASSERT_EQ(goodsRemovals.size(), 1u) << phone.log();
  EXPECT_EQ(goodsRemovals[0].value("recs", ""), kSecondGoodsRecord);
  const Seen goodsAfter = readDump(phone.file("goods_after.json"));
  EXPECT_FALSE(goodsAfter.hasText(kSecondGoods));
  EXPECT_TRUE(goodsAfter.hasText(kFirstGoods));

  // The friends, with the count in the title.
  ASSERT_EQ(bodiesOf(*server, "friends", "myfriends").size(), 1u);
  const Seen friends = readDump(phone.file("friends.json"));
  EXPECT_TRUE(friends.hasText("我的好友（8）"));
  EXPECT_TRUE(friends.hasText(kFriend));
  EXPECT_TRUE(friends.hasClass("MyFriendListItemRenderer"));

  // The groups: the member's two, one opened in the group screen, whose back returned here.
  const Seen groups = readDump(phone.file("groups.json"));
  EXPECT_TRUE(groups.hasText(kGroup));
  EXPECT_TRUE(groups.hasText("成都自驾圈"));
  EXPECT_FALSE(groups.hasText("上海S7车友圈")) << "a group the member is not in";
  EXPECT_TRUE(readDump(phone.file("group.json")).hasClass("DriverGroupContentScreen"));
  const auto views = bodiesOf(*server, "community", "viewgroup");
  ASSERT_FALSE(views.empty()) << phone.log();
  EXPECT_EQ(views.back().value("fid", nlohmann::json()), nlohmann::json(511));
  EXPECT_TRUE(readDump(phone.file("back.json")).hasClass("MyCircleScreen"));
}

}  // namespace
}  // namespace e2e
