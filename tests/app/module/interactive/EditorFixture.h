#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ForumFixture.h"
#include "app/core/StageManager.h"
#include "app/device/NativeServiceManager.h"
#include "app/expand/BottomTip.h"
#include "app/model/general/KStaticVO.h"
#include "app/module/interactive/ReplyScreen.h"
#include "platform/controls/Label.h"

namespace app::testing {

// The forum's neighbours stood in for (the thread detail among them), the real
// editor and search screens, the device's picture chooser on, and helpers to
// open the editor as its two openers do.
class EditorFixture : public ForumFixture {
 protected:
  void SetUp() override {
    ForumFixture::SetUp();
    // The album button asks the device's picker, which the native services bring, as the document class starts them.
    StageManager::getInstance().useNativeServices = true;
    NativeServiceManager::getInstance().start();
    // The stand-in took the editor's id: the real editor goes back in its place.
    mainUI()->navigator()->addScreen(std::string(ScreenName::BBS_REPLY_SCREEN),
                                     BaseScreenNavigatorItem(ScreenManager::getInstance().generateScreen(
                                         ScreenClass::of<ReplyScreen>(), false)));
  }

  // A return function that counts its calls and keeps the arguments of the last one.
  Value opener(int& calls, std::vector<Value>& lastArgs) {
    return Value::function([&calls, &lastArgs](std::span<const Value> args) {
      ++calls;
      lastArgs.assign(args.begin(), args.end());
      return Value();
    });
  }
  // The editor as the thread list opens it (a new thread of board `fid`) or as the thread
  // detail does (a reply to thread `tid`), with the hand-off title.
  ReplyScreen* openEditor(bool isReply, const std::string& title, int fid, int tid, Value back = Value()) {
    record().title = title;
    record().fid = fid;
    record().tid = tid;
    Value data = Value::object({{"isReply", isReply}});
    if (back.isFunction()) data.set("back", back);
    showScreen(ScreenName::BBS_REPLY_SCREEN, data);
    return shown<ReplyScreen>();
  }
  // Leaves the editor for another screen, so that the next opening is a new visit.
  void leaveForNews() { showScreen(ScreenName::NEWS_HOME_SCREEN); }

  // The static emoticon table with these codes, in order (an empty code stands for an entry without one).
  void setSmileys(const std::vector<std::string>& codes) {
    auto smiley = Value::array();
    for (std::size_t i = 0; i < codes.size(); ++i) {
      auto entry = Value::object({{"id", std::to_string(i + 1)}});
      if (!codes[i].empty()) entry.set("code", codes[i]);
      smiley.push(entry);
    }
    store().setKStaticVO(KStaticVO::getInstanceByObject(Value::object({{"smiley", smiley}})));
  }

  // The text of the bottom notice while it is shown, else the empty text.
  static std::string notice() {
    const auto& tip = BottomTip::instance();
    return tip && tip->visible() && tip->parent() ? tip->label()->text() : std::string();
  }
  static void hideNotice() { BottomTip::show(""); }
  static void trigger(platform::display::DisplayObject& target) {
    target.dispatchEventWith(platform::display::Event::TRIGGERED);
  }
};

}  // namespace app::testing
