#pragma once

#include <memory>
#include <string>

#include "app/module/app/screen/CarServiceScreen.h"
#include "platform/base/Value.h"

namespace platform::controls {
class Label;
class TextInput;
}  // namespace platform::controls

namespace app {

class FormTableSprit;

// The part search ("PART_SCREEN"): a part's name, its pinyin initials and a price range;
// the button opens the results with these criteria. No field is required. The inputs
// keep their texts between visits. Back and home lead to the application tab.
class PartSearchScreen : public CarServiceScreen {
 public:
  static constexpr const char* kTitleId = "11000021";
  static constexpr const char* kBannerPath = "data/app/general/beijianTopImg.jpg";
  static constexpr const char* kHeading = "备件搜索";
  static constexpr const char* kNameTitle = "备件名称";
  static constexpr const char* kPinyinTitle = "拼音首字母";
  static constexpr const char* kLowTitle = "价格下限";
  static constexpr const char* kHighTitle = "价格上限";
  static constexpr const char* kButtonLabel = "立即搜索备件";
  static constexpr double kBannerHeight = 358;
  static constexpr double kGap = 20;
  static constexpr double kButtonOffset = 368;

  PartSearchScreen();
  ~PartSearchScreen() override;

  const std::shared_ptr<platform::controls::TextInput>& partName() const { return partName_; }
  const std::shared_ptr<platform::controls::TextInput>& partPy() const { return partPy_; }
  const std::shared_ptr<platform::controls::TextInput>& partdownPrice() const { return partdownPrice_; }
  const std::shared_ptr<platform::controls::TextInput>& partupPrice() const { return partupPrice_; }
  const std::shared_ptr<FormTableSprit>& partTable() const { return partTable_; }
  const std::shared_ptr<platform::controls::Button>& searchBtn() const { return searchBtn_; }

  // {sp_name, spelling_code, sp_price_s, sp_price_e} from the inputs as they stand.
  platform::runtime::Value criteria() const;
  // A price as the search sends it: the text's number cut toward zero; 0 for an empty
  // text or one that is no number, and held within the whole numbers the server takes.
  static int priceOf(const std::string& text);

  std::string className() const override { return "PartSearchScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<platform::controls::Label> heading_;
  std::shared_ptr<platform::controls::TextInput> partName_;
  std::shared_ptr<platform::controls::TextInput> partPy_;
  std::shared_ptr<platform::controls::TextInput> partdownPrice_;
  std::shared_ptr<platform::controls::TextInput> partupPrice_;
  std::shared_ptr<FormTableSprit> partTable_;
  std::shared_ptr<platform::controls::Button> searchBtn_;
};

}  // namespace app
