/*
 * Walks the forum from the hot posts through the board picker to one board's threads, then scrolls
 * until the list asks for more. What was on screen is checked from dumps taken along the way; the
 * paging is checked from the request bodies the server logged, as no dump is taken after the
 * scrolling.
 */
#include <gtest/gtest.h>

#include <string>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

// The first hot post and the openable board of tools/demo-server/fixtures/community.
const std::string kFirstHotSubject = "S7四驱模式冬天实测，雪地表现超出预期";
// The name is what the script taps and the id is what the requests carry, so the two must belong
// to the same board.
const std::string kBoard = "S7用车心得";
const int kBoardFid = 111;

class Community : public ServerTest {};

TEST_F(Community, TheForumShowsHotPostsABoardsThreadsAndItsSecondPage) {
  Device phone("community-forum");
  const auto shots = shotDir();
  std::string script = "wait 1500\n" + leaveGuide() + "wait 2000\n" +
                       "tap 240 1086\nwait-text " + kFirstHotSubject + " 5000\nwait 1500\nsettle\n" +
                       "shot " + (shots / "interactive_tab.png").string() + "\n" +
                       "dump " + phone.file("hot.json").string() + "\n" +
                       "tap-text 论坛版块\nwait-text " + kBoard + " 5000\nwait 1000\nsettle\n" +
                       "shot " + (shots / "board_picker.png").string() + "\n" +
                       "tap-text " + kBoard + "\nwait 2500\nsettle\n" +
                       "shot " + (shots / "thread_list.png").string() + "\n" +
                       "dump " + phone.file("threads.json").string() + "\n";
  // To the end of the first page, then a pull past it.
  for (int i = 0; i < 8; ++i) script += "drag 320 900 320 300 250\nwait 500\n";
  // Slower than the eight drags before it: 500 pixels in 800 against 600 in 250. The wait leaves
  // time for the next page's request to go out before the app quits.
  script += "drag 320 900 320 400 800\nwait 3000\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  EXPECT_TRUE(readDump(phone.file("hot.json")).hasText(kFirstHotSubject));
  const Seen threads = readDump(phone.file("threads.json"));
  EXPECT_TRUE(threads.hasClass("NoteListItemRenderer")) << phone.log();
  EXPECT_TRUE(threads.hasText(kBoard));
  bool firstPage = false;
  bool secondPage = false;
  for (const auto& body : bodiesOf(*server, "community", "listthread")) {
    // A body without a fid yields null, which differs from 111, so it is skipped like another
    // board's request.
    if (body.value("fid", nlohmann::json()) != nlohmann::json(kBoardFid)) continue;
    // The flags only ever turn true, so repeated requests or a different order do no harm.
    firstPage = firstPage || body.value("page", nlohmann::json()) == nlohmann::json(1);
    secondPage = secondPage || body.value("page", nlohmann::json()) == nlohmann::json(2);
  }
  EXPECT_TRUE(firstPage) << phone.log();
  EXPECT_TRUE(secondPage) << phone.log();
}

}  // namespace
}  // namespace e2e
