#pragma once

#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace app {

// The request names of the "APP_MAIN" channel and the values the native-service
// bridges share with the code that sends them requests. The addresses and keys
// are settings: plain statics a run may change before the bridges start.
class NativeServiceConfig {
 public:
  static constexpr std::string_view APP_MAIN = "APP_MAIN";
  static constexpr std::string_view DATE_PICKER = "DATE_PICKER";
  static constexpr std::string_view QUIT_ALERT = "QUIT_ALERT";
  static constexpr std::string_view IMAGE_PICKER_FROM_ALBUM = "IMAGE_PICKER_FROM_ALBUM";
  static constexpr std::string_view CAN_OPEN_URL = "CAN_OPEN_URL";
  static constexpr std::string_view WEIXIN_SHARE = "WEIXIN_SHARE";
  static constexpr std::string_view WEB_VIEW = "WEB_VIEW";
  static constexpr std::string_view STOP_NOTIFICATION = "STOP_NOTIFICATION";
  static constexpr std::string_view WEI_XIN_TEXT_TYPE = "WEI_XIN_TEXT_TYPE";
  static constexpr std::string_view WEI_XIN_IMG_TYPE = "WEI_XIN_IMG_TYPE";
  static constexpr std::string_view WEI_XIN_INVOKE_URL = "weixin";

  // The chat app's application id: "wx" and 16 lower-case hexadecimal digits.
  static inline std::string WEI_XIN_APPID = "wx5d3f0c9a71b2e846";
  // The map web service's base address: scheme, host and a closing "/".
  static inline std::string mapServiceBaseUrl = "https://api.map.baidu.com/";

  // The route page template: {0},{1} the start's latitude and longitude, {2} its
  // name, {3},{4} the destination's, {5} its name, {6} the region, {7} the mode.
  static std::string gps_service_url();
  // The marker page template: {0},{1} latitude and longitude, {2} title, {3} content.
  static std::string position_url();

  // The template with each "{i}" replaced by argument i, percent-encoded as UTF-8,
  // so that a name holding "&", "#", "|" or blanks stays one query value.
  static std::string fillMapTemplate(std::string_view tmpl, const platform::runtime::ValueList& args);
  static std::string fillMapTemplate(std::string_view tmpl, std::initializer_list<platform::runtime::Value> args);

  NativeServiceConfig() = delete;
};

}  // namespace app
