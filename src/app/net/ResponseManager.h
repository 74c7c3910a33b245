#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/net/MonitorNetVO.h"
#include "platform/base/Value.h"

namespace app {

// Handles the reply of an action: parses it, shows a `daysign`, deals with the error
// object, hands the reply to the result function and files the exchange. Reached
// through getInstance(); making a second one throws "Singleton Class".
class ResponseManager {
 public:
  using Value = platform::runtime::Value;
  using ResultFun = std::function<void(bool isSuccessful, const Value& data)>;

  // The values of an error's `debug` that the client acts on.
  static constexpr std::string_view NEEDLOGIN = "needlogin";
  static constexpr std::string_view NEED_CONSIGNEE = "needconsignee";
  // Shown, followed by the reply text, for a reply that is not JSON.
  static constexpr std::string_view kNotJsonText = "转换json数据失败";
  // The most of a reply that is not JSON the notice is given; it shows a few lines of it.
  static constexpr std::size_t kNotJsonShownUnits = 1000;
  // The largest reply that is parsed. A page of records or an article is well
  // under a megabyte, and a parsed reply takes several times its text in
  // memory, so a larger reply is refused before parsing: 8 MB stays within
  // the few hundred megabytes a phone gives one app.
  static constexpr std::size_t kMaxReplyBytes = 8u << 20;
  // Shown for a reply over kMaxReplyBytes.
  static constexpr std::string_view kTooLargeText = "服务器返回的数据过大，无法显示";
  // A record is filed, and a reply's `result` handed to the result hook, this long after handling.
  static constexpr double kFileDelayMs = 10;
  static constexpr double kResultHookDelayMs = 15;

  static ResponseManager& getInstance();

  ResponseManager();
  ~ResponseManager();
  ResponseManager(const ResponseManager&) = delete;
  ResponseManager& operator=(const ResponseManager&) = delete;

  // Handles the reply text `event` of `action`. `endList` tells the request's paged
  // list that its page failed: the server client's call from the request's options,
  // which acts once however many steps reach it (empty when the request is no list's).
  // An error raised by a step, the result function's included, reaches the caller.
  // A reply over kMaxReplyBytes is not parsed: it shows kTooLargeText and ends
  // like a reply that is not JSON.
  void complete(std::string_view action, const std::string& event, const ResultFun& resultFun,
                const std::shared_ptr<MonitorNetVO>& monitor, const std::function<void()>& endList);
  // Copies the server's times of the parsed reply into the record and files it 10 ms later.
  void addMonitor(const std::shared_ptr<MonitorNetVO>& monitor, const Value& data);

  // Files the record in the exchange monitor kFileDelayMs from now.
  static void fileLater(const std::shared_ptr<MonitorNetVO>& monitor);

  // A reply text as the diagnostics and the exchange monitor keep it: a verification
  // picture's answer hidden, which only the form that shows the picture may know.
  static std::string keptReply(std::string_view action, std::string_view text);
};

}  // namespace app
