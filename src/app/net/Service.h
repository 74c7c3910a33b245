#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/mvc/IServiceCommand.h"
#include "app/net/MonitorNetVO.h"
#include "app/net/RequestOptions.h"
#include "platform/base/Value.h"
#include "platform/display/Texture.h"
#include "platform/runtime/HttpClient.h"

namespace app {

// The only road to the club server: one request channel per key (the action for an
// action, the picture path for a verification picture), made on first use and kept
// for the run. A new send on a channel cancels the request still open on it, whose
// command then hears nothing.
//
// Sending changes the command's own request object in place: `mod` and `act` from the
// action, the session's `uid` and `passkey` (none for the session check), `picbit`
// bytes as Base64 text. What the object carries for the device alone is lifted into
// the channel's RequestOptions then, and the reply path reads it only from there:
//  - endList(true) is called once when the request ends without rows: an error reply,
//    a reply that is no JSON, a handling that throws, a network failure, or a newer
//    send on the channel cancelling it (unless that send carries the same endList: its
//    list asking anew). A reply the command takes calls nothing; the rows reach the
//    list through its binding.
//  - timeOutFun goes to the network probe after a network failure; a request without
//    one uses the list its channel last carried.
//  - netError() is called once when the request fails on the network.
//  - screen names the request in the diagnostics line of a debug run.
// Function values stay in the object and never go on the wire.
class Service {
 public:
  using Value = platform::runtime::Value;
  using ResultFun = std::function<void(bool isSuccessful, const Value& data)>;
  using SetFun = std::function<void(const platform::display::Bitmap& picture)>;

  // The size every verification picture is drawn into.
  static constexpr int kVerificationWidth = 150;
  static constexpr int kVerificationHeight = 40;

  // Sends `action` on its channel for `command`, whose result() gets the reply;
  // `resultFun` serves only when there is no command. `fullUrl` replaces the API
  // address for this request. `isAlertError` is accepted for the callers that pass it;
  // error replies are always reported as the reply handling describes.
  static void send(std::string_view action, const std::shared_ptr<IServiceCommand>& command, Value data = Value(),
                   std::string fullUrl = {}, bool isAlertError = true, ResultFun resultFun = {});
  // Fetches the verification picture at `path` and gives `setFun` a 150 x 40 picture.
  static void sendVerfication(std::string_view path, SetFun setFun);
  // The channel of `key`, made on first use.
  static Service& getInstance(std::string_view key);
  // Cancels the pending request of every channel.
  static void closeAllChannel();

  explicit Service(std::string key);
  ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // The latest send on this channel: its command (null when none was given), its
  // request object as sending left it (less its secrets: a password is not kept once
  // it is on its way), and the function that receives the reply.
  const std::shared_ptr<IServiceCommand>& command() const { return _command; }
  const Value& urlVariablesData() const { return _urlVariablesData; }
  const ResultFun& resultFun() const { return _resultFun; }
  const std::string& action() const { return _action; }
  // Whether the latest send carried a password, which the kept request no longer holds:
  // it cannot be sent again as it was.
  bool sentPassword() const { return _sentPassword; }
  // The `timeOutFun` list of the latest request that carried one (null before).
  Value timeOutFunVector() const { return _options.timeOutFun.value_or(Value::null()); }
  const std::shared_ptr<MonitorNetVO>& monitorNetVO() const { return _monitorNetVO; }
  bool isPending() const;

  // Cancels the channel's pending request; nothing pending is fine.
  void close();

 private:
  void sendAction(std::string_view action, const std::shared_ptr<IServiceCommand>& command, Value data,
                  const std::string& fullUrl, ResultFun resultFun);
  void sendPicture(SetFun setFun);
  // Keeps the sent request for a repeat without its secret values.
  void keepWithoutSecrets(const Value& data);
  void start(platform::runtime::HttpRequest request);
  void onComplete(platform::runtime::HttpRequestId id, const platform::runtime::HttpReply& reply);
  void onError(platform::runtime::HttpRequestId id, const platform::runtime::HttpError& error);
  void pictureStep(const platform::runtime::Bytes& bytes) const;

  std::string key_;
  Value _urlVariablesData;
  bool _sentPassword = false;
  std::string _action;
  std::shared_ptr<IServiceCommand> _command;
  // The latest send's options; its `timeOutFun` is the list the channel last carried.
  RequestOptions _options;
  // Ends the latest send's paged list, endList(true), on its first call only.
  std::function<void()> _endList;
  SetFun _setFun;
  ResultFun _resultFun;
  bool _isVerfication = false;
  platform::runtime::HttpClient* http_ = nullptr;  // the client the pending request went to
  platform::runtime::HttpRequestId _loader = 0;     // the pending request, 0 for none
  std::shared_ptr<MonitorNetVO> _monitorNetVO = std::make_shared<MonitorNetVO>();
};

}  // namespace app
