#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseScreen.h"

namespace platform::controls {
class Button;
class Label;
class TextInput;
}  // namespace platform::controls

namespace app {

class FormTableSprit;
class MyPickerList;

// The garage's add-car tab ("ADD_ICAR_SCREEN"): the owner's name, the car's series and
// model (the model picker follows the series), its car body number (VIN) and the
// button that adds it. While an add is on its way the form counts as saving, and the
// button's taps are ignored until the answer (or the failure) has come.
class AddIcarScreen : public BaseScreen {
 public:
  static constexpr const char* kTitle = "添加爱车信息";
  static constexpr const char* kButtonLabel = "立即认证并添加";
  static constexpr const char* kOwnerTitle = "车主姓名";
  static constexpr const char* kSeriesTitle = "车系";
  static constexpr const char* kModelTitle = "车型";
  static constexpr const char* kVinTitle = "车架号";
  static constexpr const char* kOwnerPrompt = "请输入车主姓名";
  static constexpr const char* kVinPrompt = "17位车架号";
  static constexpr const char* kSeriesPrompt = "请选择车系";
  static constexpr const char* kModelPrompt = "请选择车型";
  static constexpr double kSideX = 20;
  static constexpr double kTitleY = 24;
  static constexpr double kTableY = 84;
  static constexpr double kButtonGap = 40;

  AddIcarScreen();
  ~AddIcarScreen() override;

  const std::shared_ptr<platform::controls::TextInput>& userName() const { return userName_; }
  const std::shared_ptr<platform::controls::TextInput>& carNum() const { return carNum_; }
  const std::shared_ptr<MyPickerList>& seriesPicker() const { return seriesPicker_; }
  const std::shared_ptr<MyPickerList>& modelPicker() const { return modelPicker_; }
  const std::shared_ptr<FormTableSprit>& carTableSprite() const { return carTableSprite_; }
  const std::shared_ptr<platform::controls::Button>& activeBtn() const { return _activeBtn; }

  // Whether an add is on its way; kept by the screen, which outlives its mediators.
  bool isSaving() const { return saving_; }
  void setSaving(bool on) { saving_ = on; }

  std::string className() const override { return "AddIcarScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<platform::controls::Label> title_;
  std::shared_ptr<platform::controls::TextInput> userName_;
  std::shared_ptr<platform::controls::TextInput> carNum_;
  std::shared_ptr<MyPickerList> seriesPicker_;
  std::shared_ptr<MyPickerList> modelPicker_;
  std::shared_ptr<FormTableSprit> carTableSprite_;
  std::shared_ptr<platform::controls::Button> _activeBtn;
  bool saving_ = false;
};

}  // namespace app
