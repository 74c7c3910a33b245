#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/AppData.h"
#include "app/core/ConfigData.h"
#include "app/core/ScreenData.h"
#include "platform/base/Value.h"

namespace platform::display {
class Stage;
}

namespace app {

class BindData;
class GameData;

// The run records and the current data store, for the whole run. Reached
// through getInstance(); making a second one throws "Singleton Class".
class Data {
 public:
  // The local store's address of the saved data store.
  static constexpr std::string_view POINT = "POINT";
  static constexpr std::string_view UID = "UID";
  static constexpr std::string_view MODULE = "MODULE";

  static Data& getInstance();

  Data();
  ~Data();
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;

  // Makes the device facts, then the configuration values (which may change the
  // device id), then the screen scaling (which reads the device facts).
  void initData(std::string_view modelType, const platform::display::Stage& stage,
                std::optional<platform::display::Rect> screenVisibleBounds,
                const std::optional<std::string>& configText);

  // Makes a fresh empty data store and makes it current.
  void initGameData();

  // A command that filled `property` from a reply records which request it answered
  // (RequestOptions::answerKey of the request object it sent).
  void noteAnswer(std::string_view property, const platform::runtime::Value& request);
  // The request the stored `property` answers: empty when a reply filled it for no
  // known screen, absent when no command recorded one (the property is then no
  // screen's answer, and stays free to be shown from the copy as ever).
  std::optional<std::string> answerOf(std::string_view property) const;
  // Whether `host` is the current data store (bindings may be made to other hosts).
  bool isCurrentStore(const BindData* host) const;

  // The name the session's pass key is kept under in the runtime's credential store.
  static constexpr std::string_view kPassKeyCredential = "passkey";

  // The data store as it is saved under "LOGIN": without the pass key, which only the
  // credential store keeps. While the store holds no session and no server answer has
  // ended the saved one, the saved copy's uid, pass key and role go into the new copy
  // unchanged: a run cut short by a bad network must not log the member out.
  platform::runtime::Value savedCopy() const;
  // Writes savedCopy() under "LOGIN" and the session's pass key to the credential store
  // (removing it there when the copy holds no session); false when the local store
  // refused the copy.
  bool saveGameData() const;
  // The copy saved under "LOGIN" with its pass key read back from the credential store,
  // as the offline start and the resume of the saved login take it; absent when none.
  static platform::runtime::Value readSavedCopy();
  // Forgets the saved copy "LOGIN" goes with: the pass key in the credential store.
  static void forgetSavedPassKey() { keepPassKey(""); }
  // An error reply to the session check, or a logout: from now on a save keeps no session
  // the store does not hold.
  void endSavedSession() { savedSessionEnded_ = true; }

  // Takes the login state from a reply of the login, the check or the password change:
  // its `passkey`, then its `uid`, then the member built from the whole reply. A reply
  // without both (non-empty) changes nothing and answers false: it is no login.
  bool storeSession(const platform::runtime::Value& reply);
  // A logout: empties the session (uid, pass key, member, points balance) and the
  // member's own lists in the store, ends the saved session and saves at once, so that
  // neither the copy nor the credential store holds it any more.
  void endSession();
  bool savedSessionEnded() const { return savedSessionEnded_; }

  // Null until the root's mediator calls initGameData(); an offline start
  // replaces it by the saved copy. Code reads it at the time of use.
  std::shared_ptr<GameData> gameData;
  AppData appData;
  ConfigData configData;
  ScreenData screenData;
  // Set by the root's mediator when the packaged font was handed over; the theme reads it.
  bool embedFonts = false;

 private:
  // The member's cars, card list and the application tab's hand-off state of them.
  void clearMemberState();
  // The copy with the session carried over, pass key included.
  platform::runtime::Value sessionCopy() const;
  // Puts the pass key into the credential store ("" removes it); true when it is kept.
  static bool keepPassKey(const std::string& passKey);

  bool savedSessionEnded_ = false;
};

}  // namespace app
