#pragma once

#include <string_view>

namespace app {

// The state of the "my" module: whether this run has tried to resume the login
// saved on the device. Reached through getInstance(); constructing a second one
// throws "Singleton class".
class MyModelLocator {
 public:
  static MyModelLocator& getInstance();

  MyModelLocator();
  ~MyModelLocator();
  MyModelLocator(const MyModelLocator&) = delete;
  MyModelLocator& operator=(const MyModelLocator&) = delete;

  // Once per run: asks the club server to check the uid and pass key of the saved
  // copy of the data store ("CHACKING_EVENT"), the key read back from the credential
  // store. Without a saved copy at that moment, or with one that holds no session (no
  // uid or no pass key), no check is made in this run, even when a copy is saved later.
  void login();

  // Shown when the top pop-up layer refuses the login panel, as the layer words it.
  static constexpr std::string_view kLoginPanelRefused = "Pop-up content is already defined.";

  // Opens the login panel the server asked for ("needlogin"). A panel holding the top
  // pop-up layer gives way to it, closed as the back key closes it (its typed texts stay,
  // its password fields empty themselves); should the layer still refuse, the refusal
  // is shown as a bottom notice, and the refused action stays remembered for a later login.
  static void showLoginPanel();

  // True once login() has run in this run (the resume has been tried).
  bool isFirstLogin = false;
};

}  // namespace app
