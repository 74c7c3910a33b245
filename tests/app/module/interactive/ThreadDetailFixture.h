#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ForumFixture.h"
#include "app/module/interactive/DriverBBSDetailAllScreen.h"
#include "app/module/interactive/DriverBBSDetailScreen.h"

namespace app::testing {

// The forum fixture with the real thread detail in place of its stand-in, and
// helpers to open a thread as its openers do and to answer its pages.
class ThreadDetailFixture : public ForumFixture {
 protected:
  using Value = platform::runtime::Value;

  struct Post {
    int authorid;
    int item;
    std::string message = "提车一个月，说说用车感受。";
  };

  void SetUp() override {
    ForumFixture::SetUp();
    mainUI()->navigator()->addScreen(
        std::string(ScreenName::BBS_DETAILS_SCREEN),
        BaseScreenNavigatorItem(
            ScreenManager::getInstance().generateScreen(ScreenClass::of<DriverBBSDetailScreen>(), false)));
  }

  // A "community/viewthread" reply: the header of board `fid`, then the posts (none: the header alone).
  static std::string threadReply(const std::vector<Post>& posts, int fid = 111, int digest = 0,
                                 const std::string& subject = "S7四驱模式冬天实测") {
    auto header = Value::object({{"subject", subject},
                                 {"views", 25630},
                                 {"replies", 1024},
                                 {"highlight", 0},
                                 {"digest", digest},
                                 {"rate", 0},
                                 {"attachment", 1},
                                 {"name", "S7用车心得"},
                                 {"fid", fid}});
    auto array = Value::array();
    array.push(header);
    if (!posts.empty()) {
      auto list = Value::array();
      for (const auto& p : posts)
        list.push(Value::object({{"item", p.item},
                                 {"author", "车友" + std::to_string(p.authorid)},
                                 {"authorid", p.authorid},
                                 {"carname", "Kavlo S7"},
                                 {"authorimg", ""},
                                 {"subject", ""},
                                 {"message", p.message},
                                 {"dateline", 1404849720 + p.item * 60},
                                 {"pic", ""}}));
      array.push(Value::object({{"post", list}}));
    }
    return Value::object({{"array", array}}).stringify();
  }
  // A page of six posts by `firstAuthor` and others, floors from `firstItem` on.
  static std::string page(int firstAuthor, int firstItem, int count = 6) {
    std::vector<Post> posts;
    for (int i = 0; i < count; ++i) posts.push_back({i == 0 ? firstAuthor : 40000 + firstItem + i, firstItem + i});
    return threadReply(posts);
  }

  // Opens thread `tid` as a row of the thread list does: a back function that shows `backTo`.
  DriverBBSDetailScreen* openFromList(int tid, std::string_view backTo = ScreenName::INTERACTIVE_LIST_SCREEN) {
    record().tid = tid;
    const std::string target(backTo);
    auto back = Value::function([this, target](std::span<const Value>) {
      ++backCalls;
      UIManager::getInstance().showScreen(target);
      return Value();
    });
    showScreen(ScreenName::BBS_DETAILS_SCREEN, Value::object({{"back", back}}));
    return shown<DriverBBSDetailScreen>();
  }
  static DriverBBSDetailAllScreen* pageOf(DriverBBSDetailScreen& screen) { return screen.getCurrentScreen().get(); }
  static BaseList& listOf(DriverBBSDetailScreen& screen) { return *screen.getCurrentScreen()->list(); }
  void selectTab(DriverBBSDetailScreen& screen, int index) {
    screen.btnGroup()->setSelectedIndex(index);
    settle();
  }
  static void trigger(platform::display::DisplayObject& target) {
    target.dispatchEventWith(platform::display::Event::TRIGGERED);
  }

  int backCalls = 0;
};

}  // namespace app::testing
