/*
 * Runs the seeded news walk while the server is set to attach a sign-in message to its replies,
 * then checks the dumps for leftover boxes.
 */
#include <gtest/gtest.h>

#include "e2e/FaultWalk.h"

namespace e2e::faults {
namespace {

TEST_F(FaultWalk, TheDaysMessageOnEveryReplyIsOneBoxThatTheMemberClosesOnce) {
  ASSERT_TRUE(server->control({{"action", "*"}, {"daysign", "今日签到成功，K币+5"}}));
  Device phone("daysign-every-reply");
  // Needed before the run, because walk() has no step that leaves the guide.
  seedUsedPhone(phone);
  const Measured m = runMeasured(phone, walk(phone), server->baseUrl());
  report("daysign on every reply", m);
  expectWalkSurvived(phone, m);
  // home.json follows the closing tap; the later dumps would catch a box reopened by subsequent
  // replies.
  for (const char* dump : {"home.json", "article.json", "end.json"}) {
    const auto seen = readDump(phone.file(dump));
    EXPECT_EQ(std::count(seen.classes.begin(), seen.classes.end(), "Alert"), 0)
        << dump << ": the box closed at the start of the walk stays closed";
  }
  EXPECT_TRUE(readDump(phone.file("article.json")).hasClass("NewsVideoDetailScreen")) << "the tap reached the list";
}

}  // namespace
}  // namespace e2e::faults
