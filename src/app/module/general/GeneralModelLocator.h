#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Value.h"

namespace platform::display {
class BitmapData;
}  // namespace platform::display
namespace platform::controls {
class TextInput;
}  // namespace platform::controls

namespace app {

class KStaticVO;
class MyPickerList;

// The state that forms and the server client share: the query of the district
// cascade, the action to repeat after a login the server demanded, the emoticon
// table of the static tables, the data object that shows a screen without a new
// request, the check of a text input and the factory of picker lists.
// Reached through getInstance(); constructing a second one throws "Singleton class".
class GeneralModelLocator {
 public:
  using Value = platform::runtime::Value;

  // The packaged atlas holding the emoticon pictures "1" to "20".
  static constexpr const char* kFaceAtlas = "mainIcon";
  static constexpr int kFaceCount = 20;

  // Also brings the emoticon table up to date with the data store's static tables,
  // so that tables which arrive after the locator was made still map their codes.
  static GeneralModelLocator& getInstance();

  GeneralModelLocator();
  ~GeneralModelLocator();
  GeneralModelLocator(const GeneralModelLocator&) = delete;
  GeneralModelLocator& operator=(const GeneralModelLocator&) = delete;

  // Hides the busy indicator and sends the remembered action again on its channel
  // with that channel's last command and request data, clearing it as it is sent;
  // nothing for no action, the empty text, or the session check (which a login makes
  // pointless).
  void repeatReqeustAction();

  // A new copy of packaged emoticon picture `index` (1 to 20), or null.
  std::shared_ptr<platform::display::BitmapData> getFace(int index) const;

  // False for no input, an empty text or a text equal to the input's prompt.
  static bool checkInput(const platform::controls::TextInput* input);

  // A picker with the prompt, an empty list and no selection. The row class is
  // accepted from callers and not applied: the theme's picker style draws the rows.
  static std::shared_ptr<MyPickerList> getPickerList(const std::string& prompt, const Value& itemRenderer = Value());

  // The district query in flight: `level` (1 provinces, 2 cities, 3 districts) and `upid`.
  Value districtObj = Value::object();
  // Emoticon code -> its position (from 1) in the static tables' `smiley`.
  std::map<std::string, int> faceDict;
  // The action refused with "needlogin": none until the first refusal, "" once cleared.
  std::optional<std::string> action;
  // {backAndNoRequest: true}: a screen shown with it shows its stored data without a request.
  Value backAndNoRequest = Value::object();

 private:
  void syncFaceDict();
  void buildFaceDict(const std::shared_ptr<KStaticVO>& tables);

  // The tables faceDict was last built from; kept so that a new table set is noticed.
  std::shared_ptr<KStaticVO> faceTables_;
};

}  // namespace app
