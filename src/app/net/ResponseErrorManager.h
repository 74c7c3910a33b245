#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/net/MonitorNetVO.h"
#include "platform/base/Lifetime.h"
#include "platform/base/Value.h"
#include "platform/runtime/HttpClient.h"

namespace app {

// The failures of the server client: a network failure of a request, and the error
// object of a reply. Reached through getInstance(); making a second one throws
// "Singleton Class".
//
// Notices, the message box and the busy indicator are the UI kit's (BottomTip, Alert,
// InitLoading); screens are shown through UIManager. The panels and locators of the
// features go through the hooks below, so that the server client does not depend on
// them: each hook is set once by the class that owns what it opens; an unset hook
// does nothing.
class ResponseErrorManager {
 public:
  using Value = platform::runtime::Value;
  using ResultFun = std::function<void(bool isSuccessful, const Value& data)>;

  // The consignee-address panel as the reply handling opens it (AddFlowInfoPanel::show).
  struct ConsigneePanelRequest {
    std::string text;
    std::string title = "地址详细";
    double gold = 0;
    std::string key;
    std::string type;
    std::vector<std::string> flags{"确定修改", "删除地址"};
    std::string textAlign = "center";
  };

  // The later parts of the reply handling, each set by the class that owns it.
  struct Hooks {
    // GeneralModelLocator: sets its `action`, the action to repeat after a login.
    std::function<void(const std::string& action)> rememberAction;
    // GeneralModelLocator: sets its `action` to the empty text.
    std::function<void()> clearRememberedAction;
    // LoginPanel::show().
    std::function<void()> showLoginPanel;
    // AddFlowInfoPanel::show(...) with the arguments the request holds.
    std::function<void(const ConsigneePanelRequest&)> showConsigneePanel;
    // The garage (myCarportScreen of AppModelLocator) switches to its "ADD_ICAR_SCREEN" tab.
    std::function<void()> selectGarageAddCarTab;
  };

  // Language id of the notice after a failed "car/lists".
  static constexpr std::string_view kNoCarTextId = "10000230";

  static ResponseErrorManager& getInstance();

  ResponseErrorManager();
  ~ResponseErrorManager();
  ResponseErrorManager(const ResponseErrorManager&) = delete;
  ResponseErrorManager& operator=(const ResponseErrorManager&) = delete;

  // A request failed on the network: hides the busy indicator and files the record
  // 10 ms later, with whatever the failed request had received. While requests are
  // off the shared time-out is left running, so its notice still comes.
  void netError(const platform::runtime::HttpError& event, const std::shared_ptr<MonitorNetVO>& monitor);
  // Shows the error's `Msg` when it is not empty, then calls resultFun(false, data).
  void businessError(const Value& error, const std::shared_ptr<MonitorNetVO>& monitor, const ResultFun& resultFun,
                     const Value& data);

  // The steps after the result of an error reply: the login panel for "needlogin",
  // the consignee-address panel for "needconsignee", the garage for "car/lists", and
  // last the error's `msg`.
  void afterResult(std::string_view action, const Value& error);

  // The bottom notice, the message box and the busy indicator of the server client.
  void notice(const std::string& text) const;
  void showBusy(double maskAlpha) const;
  void hideBusy() const;
  void alert(const std::string& text) const;
  // A reply's `daysign` in the message box, one box at a time. The text last shown is not
  // shown again (a server may repeat the day's message in every reply); another one
  // replaces a daysign on show, and waits while the top pop-up holds anything else (a
  // question, a panel) until that closes. Only the latest text waits.
  void daysign(const std::string& text);
  // Through the hooks.
  void rememberAction(const std::string& action) const;
  void clearRememberedAction() const;

  Hooks hooks;

 private:
  void showWaitingDaysign();

  std::string shownDaysign_;
  std::optional<std::string> waitingDaysign_;
  platform::base::Subscription closeWait_;
  platform::base::Lifetime lifetime_;
};

}  // namespace app
