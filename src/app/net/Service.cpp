#include "app/net/Service.h"

#include "platform/base/Utf16.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>

#include "app/core/Data.h"
#include "app/core/NetCheckManager.h"
#include "app/model/GameData.h"
#include "app/mvc/BaseMediator.h"
#include "app/net/RequestManager.h"
#include "app/net/ResponseErrorManager.h"
#include "app/net/ResponseManager.h"
#include "app/net/ServiceList.h"
#include "app/utils/Log.h"
#include "app/utils/MyJson.h"
#include "app/utils/Singleton.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/ImageCodec.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/StartupTrace.h"

namespace app {
namespace {

namespace runtime = platform::runtime;
using runtime::Value;

// The channels by key and the command of the most recent send on any channel (it only
// names the class in diagnostics), one table for the run.
struct Channels {
  std::map<std::string, std::unique_ptr<Service>, std::less<>> byKey;
  std::weak_ptr<IServiceCommand> currentCommand;
};

std::map<std::string, std::unique_ptr<Service>, std::less<>>& channels() { return Singleton<Channels>::get().byKey; }

std::weak_ptr<IServiceCommand>& currentCommand() { return Singleton<Channels>::get().currentCommand; }

std::string currentCommandName() {
  const auto command = currentCommand().lock();
  return "[" + (command ? command->className() : std::string("null")) + "]";
}

double now() { return runtime::Runtime::current().scheduler->now(); }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits of a \u escape at s[i] ("\uXXXX"), or -1.
long escapedUnit(std::string_view s, std::size_t i) {
  if (i + 6 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return -1;
  long unit = 0;
  for (std::size_t k = i + 2; k < i + 6; ++k) {
    const int d = hexDigit(s[k]);
    if (d < 0) return -1;
    unit = unit * 16 + d;
  }
  return unit;
}

// The reply text with its \u escapes turned into the characters they stand for, so that
// a diagnostics line shows the server's Chinese texts; other escapes stay as they are.
std::string unescapeUnicode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] != '\\' || i + 1 >= s.size()) {
      out += s[i++];
      continue;
    }
    long unit = escapedUnit(s, i);
    if (unit < 0) {
      out.append(s.substr(i, 2));
      i += 2;
      continue;
    }
    i += 6;
    unsigned long cp = static_cast<unsigned long>(unit);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      const long low = escapedUnit(s, i);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        cp = 0x10000 + ((static_cast<unsigned long>(unit) - 0xD800) << 10) + (static_cast<unsigned long>(low) - 0xDC00);
        i += 6;
      } else {
        cp = 0xFFFD;
      }
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      cp = 0xFFFD;
    }
    platform::runtime::Utf16::appendUtf8(out, static_cast<char32_t>(cp));
  }
  return out;
}

// An action names a module and an act only when it splits at "/" into exactly two parts.
bool splitAction(std::string_view action, std::string& mod, std::string& act) {
  const std::size_t slash = action.find('/');
  if (slash == std::string_view::npos || action.find('/', slash + 1) != std::string_view::npos) return false;
  mod = std::string(action.substr(0, slash));
  act = std::string(action.substr(slash + 1));
  return true;
}

// Calls `endList(true)` at most once, however many ways its request ends.
std::function<void()> endListOnce(const Value& endList) {
  if (!endList.isFunction()) return {};
  auto called = std::make_shared<bool>(false);
  return [endList, called] {
    if (*called) return;
    *called = true;
    endList({Value(true)});
  };
}

// The screen's re-apply functions, each told which request failed, so that a stored
// answer goes back only to the request it answers.
Value reapplyFor(const Value& functions, const Value& request) {
  const std::string key = RequestOptions::answerKey(request);
  // A request that names no asker has nothing to tell them.
  if (!functions.isArray() || key.empty()) return functions;
  const Value failed(key);
  Value told = Value::array();
  for (const Value& fun : functions.items())
    told.push(Value::function([fun, failed](std::span<const Value>) { return fun({failed}); }));
  return told;
}

}  // namespace

void Service::send(std::string_view action, const std::shared_ptr<IServiceCommand>& command, Value data,
                   std::string fullUrl, bool, ResultFun resultFun) {
  getInstance(action).sendAction(action, command, std::move(data), fullUrl, std::move(resultFun));
}

void Service::sendVerfication(std::string_view path, SetFun setFun) { getInstance(path).sendPicture(std::move(setFun)); }

Service& Service::getInstance(std::string_view key) {
  auto& dict = channels();
  auto it = dict.find(key);
  if (it == dict.end()) it = dict.emplace(std::string(key), std::make_unique<Service>(std::string(key))).first;
  return *it->second;
}

void Service::closeAllChannel() {
  for (auto& [key, channel] : channels()) channel->close();
}

Service::Service(std::string key) : key_(std::move(key)) {}

Service::~Service() { close(); }

bool Service::isPending() const { return http_ && _loader != 0 && http_->isPending(_loader); }

void Service::close() {
  if (http_ && _loader != 0) http_->cancel(_loader);
  _loader = 0;
}

void Service::sendAction(std::string_view action, const std::shared_ptr<IServiceCommand>& command, Value data,
                         const std::string& fullUrl, ResultFun resultFun) {
  // 1. The channel takes the send.
  if (!data.isObject()) data = Value::object();
  // The request this send cancels, and how its paged list is told.
  const bool cancels = isPending();
  const Value cancelledList = cancels ? _options.endList : Value();
  const std::function<void()> endCancelled = cancels ? _endList : nullptr;
  _action = std::string(action);
  _urlVariablesData = data;
  _command = command;
  if (command) {
    _resultFun = [command](bool isSuccessful, const Value& reply) { command->result(isSuccessful, reply); };
  } else {
    _resultFun = std::move(resultFun);
  }
  currentCommand() = command;

  // 2. The open request is dropped: its command hears nothing.
  close();

  // 3. A fresh exchange record.
  _isVerfication = false;
  _monitorNetVO = std::make_shared<MonitorNetVO>();
  _monitorNetVO->action = _action;
  _monitorNetVO->requestURL = fullUrl.empty() ? ServiceList::apiUrl() : fullUrl;

  // 4. The body, changed in place on the command's own object.
  std::string mod;
  std::string act;
  if (splitAction(action, mod, act)) {
    data.set("mod", mod);
    data.set("act", act);
  }
  const bool withSession = !command || command->sendsSession();
  if (withSession) {
    const auto& store = Data::getInstance().gameData;
    const std::string uid = store ? store->uid().value_or("") : std::string();
    const std::string passKey = store ? store->passKey().value_or("") : std::string();
    if (!uid.empty()) data.set("uid", uid);
    data.set("passkey", passKey);
  }
  if (const Value picbit = data.get("picbit"); picbit.isBytes())
    data.set("picbit", runtime::Base64::encode(picbit.asBytes()));
  RequestOptions options = RequestOptions::liftFrom(data, Log::verbose);
  // The repeat after a login sends an object whose list its first send took out.
  if (!options.timeOutFun) options.timeOutFun = _options.timeOutFun;
  _options = std::move(options);
  _endList = endListOnce(_options.endList);
  const std::string tag = _options.screen ? "[" + *_options.screen + " " + _action + "]" : "[request]";
  const std::string body = MyJson::stringify(data);
  Log::print("Service", currentCommandName(), tag, now(), body);

  _monitorNetVO->requestDate = now();
  runtime::HttpRequest request;
  request.method = runtime::HttpMethod::Post;
  request.url = _monitorNetVO->requestURL;
  request.headers = {{"Content-Type", "application/json"}};
  request.body = body;
  request.format = runtime::HttpReplyFormat::Text;
  start(std::move(request));
  keepWithoutSecrets(data);

  // 5. The busy indicator and the shared time-out.
  RequestManager::getInstance().request(action);

  // A paged list whose page request was dropped for another would wait for ever; the
  // same object sent again is its list asking anew, and waits for this send.
  if (endCancelled && !cancelledList.strictEquals(_options.endList)) endCancelled();
}

void Service::keepWithoutSecrets(const Value& data) {
  // The session key stays, as the data store holds it anyway; passwords go.
  const auto isPassword = [](const std::string& key) { return key != "passkey" && Log::isSecretKey(key); };
  _sentPassword = false;
  data.forEach([&](const std::string& key, const Value&) { _sentPassword = _sentPassword || isPassword(key); });
  if (!_sentPassword) return;
  // A copy, so that the sender's own object keeps what was typed.
  _urlVariablesData = data.clone();
  data.forEach([&](const std::string& key, const Value&) {
    if (isPassword(key)) _urlVariablesData.remove(key);
  });
}

void Service::sendPicture(SetFun setFun) {
  _isVerfication = true;
  _setFun = std::move(setFun);
  // Only the latest picture of a path counts, as the loader reloading drops the one it had.
  close();
  runtime::HttpRequest request;
  request.method = runtime::HttpMethod::Post;
  request.url = ServiceList::verificationUrl(key_);
  request.format = runtime::HttpReplyFormat::Bytes;
  const std::string url = request.url;
  start(std::move(request));
  RequestManager::getInstance().request(url);
}

void Service::start(runtime::HttpRequest request) {
  http_ = runtime::Runtime::current().http;
  if (!http_) {
    runtime::writeDiagnostic("[Service] no HTTP client; the request is not sent");
    return;
  }
  // The callbacks never run inside send(), so the id is known when they run.
  auto id = std::make_shared<runtime::HttpRequestId>(0);
  runtime::HttpCallbacks callbacks;
  callbacks.onComplete = [this, id](const runtime::HttpReply& reply) { onComplete(*id, reply); };
  callbacks.onError = [this, id](const runtime::HttpError& error) { onError(*id, error); };
  *id = http_->send(std::move(request), std::move(callbacks));
  _loader = *id;
}

void Service::onComplete(runtime::HttpRequestId id, const runtime::HttpReply& reply) {
  if (id != _loader) return;  // a request this channel has dropped
  _loader = 0;
  BaseMediator::can_request = true;
  runtime::StartupTrace::mark("first reply");

  // Copies: the handling may send again on this channel.
  const std::string action = _action;
  const ResultFun resultFun = _resultFun;
  const auto monitor = _monitorNetVO;
  const auto endList = _endList;
  try {
    if (_isVerfication) {
      pictureStep(reply.bytes);
    } else {
      // A reply too large to parse is not copied for the diagnostics either, and no reply is
      // when they are off: turning its escapes into characters costs as much as parsing it.
      if (Log::verbose && reply.text.size() <= ResponseManager::kMaxReplyBytes)
        Log::print("Service", currentCommandName(), "[response]", now(),
                   unescapeUnicode(ResponseManager::keptReply(action, reply.text)));
      ResponseManager::getInstance().complete(action, reply.text, resultFun, monitor, endList);
    }
  } catch (const std::exception& e) {
    ResponseErrorManager::getInstance().notice(e.what());
    if (endList) runtime::guarded("Service endList", endList);
  }
  RequestManager::getInstance().hideRequest();
}

void Service::onError(runtime::HttpRequestId id, const runtime::HttpError& error) {
  if (id != _loader) return;
  _loader = 0;
  const auto endList = _isVerfication ? std::function<void()>() : _endList;
  const Value netError = _isVerfication ? Value() : _options.netError;
  ResponseErrorManager::getInstance().netError(error, _monitorNetVO);
  if (NetCheckManager* probe = NetCheckManager::existing()) probe->checkNet(reapplyFor(timeOutFunVector(), _urlVariablesData));
  if (endList) endList();
  if (netError.isFunction()) runtime::guarded("Service netError", [&netError] { netError({}); });
}

void Service::pictureStep(const runtime::Bytes& bytes) const {
  auto* codec = runtime::Runtime::current().images;
  if (!codec || !_setFun) return;
  const auto decoded = codec->decode(bytes);
  if (!decoded || decoded->isEmpty()) return;
  // Drawn at its own size from the top-left corner: a larger picture is cut, a smaller
  // one leaves the rest transparent.
  platform::display::Bitmap picture(kVerificationWidth, kVerificationHeight, 0);
  const int w = std::min(decoded->width, kVerificationWidth);
  const int h = std::min(decoded->height, kVerificationHeight);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) picture.setPixel(x, y, decoded->pixel(x, y));
  _setFun(picture);
}

}  // namespace app
