#include "app/net/RequestOptions.h"

namespace app {

RequestOptions RequestOptions::liftFrom(Value& data, bool namesScreen) {
  RequestOptions options;
  if (!data.isObject()) return options;
  if (const Value endList = data.get(kEndListKey); endList.isFunction()) options.endList = endList;
  if (data.has(kTimeOutFunKey)) {
    options.timeOutFun = data.get(kTimeOutFunKey);
    data.remove(kTimeOutFunKey);
  }
  if (namesScreen && data.has(kScreenKey)) {
    options.screen = data.get(kScreenKey).toString();
    data.remove(kScreenKey);
  }
  return options;
}

}  // namespace app
