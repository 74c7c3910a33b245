#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/module/app/screen/kcard/KCardForm.h"

namespace platform::controls {
class Label;
class Radio;
class TextInput;
class ToggleGroup;
}  // namespace platform::controls
namespace platform::display {
class Image;
class TextField;
class Texture;
}  // namespace platform::display

namespace app {

class FormTableSprit;
class MyPickerList;

// The K卡 replacement form ("KCARD_REPLACEMENT_SCREEN"), shown in the card screen's tab
// area: the reason (lost or damaged), the card holder's name, the delivery address by
// province, city, district and street, the mobile, the K币 the replacement costs, the
// verification picture with "换一张" and its code, over the button "立即补领K卡".
class KCardReplacementScreen : public KCardForm {
 public:
  static constexpr const char* kCoinUnit = "K币";
  static constexpr std::array<const char*, 3> kRegionPromptIds = {"10000102", "10000103", "10000104"};

  KCardReplacementScreen();
  ~KCardReplacementScreen() override;

  // The reason chosen: 1 lost, 2 damaged (the radio's position plus 1).
  int applyReason() const;
  // The picker of a region level: 1 province, 2 city, 3 district; null for another level.
  std::shared_ptr<MyPickerList> picker(int level) const;
  // The verification picture that arrived, in place of the placeholder.
  void showVerification(const std::shared_ptr<platform::display::Texture>& picture);
  // The cost row: the K币 followed by "K币".
  void showCost(int coins);

  const std::shared_ptr<platform::controls::ToggleGroup>& reasonGroup() const { return reasonGroup_; }
  const std::array<std::shared_ptr<platform::controls::Radio>, 2>& reasonRadios() const { return reasonRadios_; }
  const std::shared_ptr<platform::controls::TextInput>& nameInput() const { return nameInput_; }
  const std::shared_ptr<platform::controls::TextInput>& addressInput() const { return addressInput_; }
  const std::shared_ptr<platform::controls::TextInput>& mobileInput() const { return mobileInput_; }
  const std::shared_ptr<platform::controls::TextInput>& codeInput() const { return codeInput_; }
  const std::shared_ptr<platform::controls::Label>& costLabel() const { return costLabel_; }
  const std::shared_ptr<platform::display::Image>& verificationImage() const { return verificationImage_; }
  const std::shared_ptr<platform::controls::Button>& refreshBtn() const { return refreshBtn_; }

  std::string className() const override { return "KCardReplacementScreen"; }

 protected:
  void initSprite() override;

 private:
  std::shared_ptr<platform::controls::ToggleGroup> reasonGroup_;
  std::array<std::shared_ptr<platform::controls::Radio>, 2> reasonRadios_;
  std::shared_ptr<platform::controls::TextInput> nameInput_;
  std::array<std::shared_ptr<MyPickerList>, 3> pickers_;
  std::shared_ptr<platform::controls::TextInput> addressInput_;
  std::shared_ptr<platform::controls::TextInput> mobileInput_;
  std::shared_ptr<platform::controls::Label> costLabel_;
  std::shared_ptr<platform::display::Image> verificationImage_;
  std::shared_ptr<platform::controls::Button> refreshBtn_;
  std::shared_ptr<platform::controls::TextInput> codeInput_;
};

}  // namespace app
