/*
 * Tests the group's card page through the requests it sends and the replies it gets. An opening
 * clears the card and asks community/viewgroup; the reply fills the texts and decides by isapply
 * whether the button joins or leaves; a tap then sends the matching request, whose reply updates
 * the card again. The button is disabled while the card is unknown or a join is out, and a reply
 * for a group already left must not touch the card of the next one. Tests that tap while a request
 * is unanswered first wait until the busy mask is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "GroupsFixture.h"
#include "app/expand/BottomTip.h"
#include "platform/base/Utf16.h"
#include "platform/display/HtmlText.h"

namespace app::testing {
namespace {

class DriverGroupDetailTest : public GroupsFixture {
 protected:
  // The helpers go through detail(), which is null unless the card is the active page, so the
  // tests open their groups on tab 0.
  std::string label() const { return detail()->joinBtn()->label(); }
  bool enabled() const { return detail()->joinBtn()->isEnabled(); }
  std::string name() const { return detail()->nameText()->text(); }
  // The order is posts, members, ranking, credits, each with its caption in front of the value.
  std::string figure(int i) const { return detail()->figureTexts().at(std::size_t(i))->text(); }
};

TEST_F(DriverGroupDetailTest, AnOpeningClearsTheCardAndTheButtonWaitsForTheViewReply) {
  ASSERT_NE(openGroup(501, "上海S7车友圈"), nullptr);
  ASSERT_NE(detail(), nullptr);
  EXPECT_EQ(lastBodyOf("community/viewgroup").get("fid").toNumber(), 501);
  EXPECT_EQ(name(), "");
  EXPECT_EQ(label(), "");
  EXPECT_FALSE(enabled());
  // A cleared figure keeps its caption and tab and loses just the number.
  EXPECT_EQ(figure(0), "帖子:\t");

  // A tap before the reply asks for nothing.
  waitOutBusyMask();
  // With the mask gone the tap reaches the button itself, so the zero below comes from the
  // disabled button and not from the mask.
  tapJoin();
  EXPECT_EQ(countOf("community/joingroup") + countOf("community/outgroup"), 0);

  ASSERT_TRUE(answer("community/viewgroup", cardReply("上海S7车友圈", 0)));
  EXPECT_EQ(name(), "上海S7车友圈");
  EXPECT_EQ(label(), DriverGroupDetailScreen::kJoinLabel);
  EXPECT_TRUE(enabled());
  EXPECT_EQ(figure(0), "帖子:\t1286");
  EXPECT_EQ(figure(1), "成员:\t86");
  EXPECT_EQ(figure(2), "排名:\t1");
  EXPECT_EQ(figure(3), "积分:\t8620");

  // A tap after it joins that group; while the join is out, further taps send nothing.
  tapJoin();
  EXPECT_EQ(countOf("community/joingroup"), 1);
  EXPECT_EQ(lastBodyOf("community/joingroup").get("fid").toNumber(), 501);
  EXPECT_FALSE(enabled());
  waitOutBusyMask();
  tapJoin();
  EXPECT_EQ(countOf("community/joingroup"), 1);

  // The join is answered with a whole card whose isapply is 1, and that value turns the button
  // from join to leave.
  ASSERT_TRUE(answer("community/joingroup", cardReply("上海S7车友圈", 1)));
  EXPECT_EQ(label(), DriverGroupDetailScreen::kLeaveLabel);
  EXPECT_TRUE(enabled());
  EXPECT_EQ(BottomTip::instance()->label()->text(), "加入圈子成功");
  tapJoin();
  EXPECT_EQ(countOf("community/outgroup"), 1);
  EXPECT_EQ(lastBodyOf("community/outgroup").get("fid").toNumber(), 501);

  // A refused leave keeps the card and gives the button back.
  ASSERT_TRUE(answer("community/outgroup", R"({"error":{"msg":"您还没有加入该圈子"}})"));
  // An error reply brings no card, so the member still counts as joined and can try to leave
  // again.
  EXPECT_EQ(label(), DriverGroupDetailScreen::kLeaveLabel);
  EXPECT_TRUE(enabled());
  EXPECT_EQ(BottomTip::instance()->label()->text(), "您还没有加入该圈子");
}

TEST_F(DriverGroupDetailTest, JoinOrLeaveIsDecidedByTheRepliesIsapply) {
  // Just 0 means that the member may join; 1, 2 and even -1 give the leave button.
  const std::pair<int, const char*> cases[] = {{0, DriverGroupDetailScreen::kJoinLabel},
                                               {1, DriverGroupDetailScreen::kLeaveLabel},
                                               {2, DriverGroupDetailScreen::kLeaveLabel},
                                               {-1, DriverGroupDetailScreen::kLeaveLabel}};
  for (const auto& [isapply, expected] : cases) {
    SCOPED_TRACE(isapply);
    openGroup(502, "成都自驾圈");
    ASSERT_TRUE(answer("community/viewgroup", cardReply("成都自驾圈", isapply)));
    EXPECT_EQ(label(), expected);
    // The counts add up over the loop, so each case compares against the numbers from before its
    // own tap.
    const int joins = countOf("community/joingroup"), outs = countOf("community/outgroup");
    tapJoin();
    EXPECT_EQ(countOf("community/joingroup") - joins, isapply == 0 ? 1 : 0);
    EXPECT_EQ(countOf("community/outgroup") - outs, isapply == 0 ? 0 : 1);
  }
}

TEST_F(DriverGroupDetailTest, AnotherGroupOpenedInBetweenIgnoresTheFirstGroupsLateReply) {
  openGroup(501, "上海S7车友圈");
  ASSERT_TRUE(answer("community/viewgroup", cardReply("上海S7车友圈", 0)));
  tapJoin();
  ASSERT_EQ(countOf("community/joingroup"), 1);

  // The next group's opening clears the card at once, though the first one's join is still out.
  openGroup(502, "成都自驾圈");
  EXPECT_EQ(name(), "");
  EXPECT_EQ(label(), "");
  EXPECT_FALSE(enabled());
  // This reply arrives while the view of 502 is still out. It has a name and an isapply of 1, so
  // applying it would show group 501 with an enabled leave button.
  ASSERT_TRUE(answer("community/joingroup", cardReply("上海S7车友圈", 1)));
  EXPECT_EQ(name(), "") << "the card of the group left behind";
  EXPECT_FALSE(enabled());

  ASSERT_TRUE(answer("community/viewgroup", cardReply("成都自驾圈", 1)));
  EXPECT_EQ(name(), "成都自驾圈");
  EXPECT_EQ(label(), DriverGroupDetailScreen::kLeaveLabel);
  tapJoin();
  // The leave has to name 502, the group on screen, and not the 501 of the earlier join.
  EXPECT_EQ(lastBodyOf("community/outgroup").get("fid").toNumber(), 502);
}

TEST_F(DriverGroupDetailTest, TheInformationShowsServerTextThroughTheSafeSubset) {
  openGroup(511, "汽车摄影圈");
  auto reply = card("汽车摄影圈", 0, "每周<b>评选</b><img src=\"http://evil.example/x.png\"><script>x()</script>");
  // The change reaches the reply because get hands back the nested object itself; the owner's name
  // is looked for below.
  reply.get("moderators").set("username", "<i>光影</i>");
  ASSERT_TRUE(answer("community/viewgroup", Value::object({{"array", reply}}).stringify()));
  const auto& info = *detail()->infoText();
  EXPECT_TRUE(info.isHTML());
  // Parsing the field's markup gives the text a reader sees, in which escaped tags appear as
  // literal characters.
  const auto styled = platform::display::HtmlText::parse(info.text(), info.textFormat());
  const std::string plain = platform::base::Utf16::fromUtf16(styled.text());
  // The owner's name is text, never markup; the description keeps its bold and loses the rest.
  EXPECT_NE(plain.find("群主： <i>光影</i>"), std::string::npos) << plain;
  // The card's dateline 1372651200 is 04:00 UTC on 2013-07-01, so the day is the same in every
  // time zone from UTC-4 eastwards.
  EXPECT_NE(plain.find("创建于：2013-07-01"), std::string::npos) << plain;
  EXPECT_NE(plain.find("每周评选"), std::string::npos) << plain;
  EXPECT_EQ(plain.find("img"), std::string::npos) << plain;
  EXPECT_EQ(plain.find("x()"), std::string::npos) << plain;
  const auto owner = plain.find("<i>");
  // find counts bytes while formatAt counts UTF-16 units, so the offset is converted. The caption
  // 群主： with its space is 10 bytes in UTF-8 but 4 units.
  const auto* ownerFormat = styled.formatAt(int(platform::base::Utf16::length(plain.substr(0, owner))));
  ASSERT_NE(ownerFormat, nullptr);
  EXPECT_TRUE(ownerFormat->bold.value_or(false));
  // The mask keeps the low 24 bits, so a value in the top byte does not affect the colour
  // comparison.
  EXPECT_EQ(ownerFormat->color.value_or(0) & 0xFFFFFFu, 0x0066AFu);
}

}  // namespace
}  // namespace app::testing
