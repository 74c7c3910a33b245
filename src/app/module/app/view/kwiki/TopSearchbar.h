#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseControl.h"

namespace platform::controls {
class Button;
class TextInput;
}  // namespace platform::controls
namespace platform::display {
class Scale3Image;
class TextField;
}  // namespace platform::display

namespace app {

// The encyclopedia's keyword bar over its banner: the caption "词条搜索", the keyword
// input and the search button, on the search-bar picture, made for a width w (the
// viewport's).
class TopSearchbar : public BaseControl {
 public:
  static constexpr const char* kCaption = "词条搜索";
  static constexpr const char* kPrompt = "请输入关键字";
  static constexpr double kFirstRegion = 200;
  static constexpr double kSecondRegion = 200;

  explicit TopSearchbar(double w);
  ~TopSearchbar() override;

  std::shared_ptr<platform::controls::Button> searchbtn;
  std::shared_ptr<platform::controls::TextInput> keytextinput;

  std::string className() const override { return "TopSearchbar"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  double w_;
  std::shared_ptr<platform::display::Scale3Image> background_;
  std::shared_ptr<platform::display::TextField> caption_;
};

}  // namespace app
