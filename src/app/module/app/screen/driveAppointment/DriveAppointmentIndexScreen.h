#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseScreen.h"
#include "platform/base/Value.h"

namespace platform::controls {
class Button;
class Label;
class TextInput;
}  // namespace platform::controls

namespace app {

class FormTableSprit;
class MyPickerList;
class MyTextInput;

// The test-drive booking form ("预约试驾"): the member's name, phone, e-mail and arrival
// date, the car brand and series to drive, a dealer found by province, city and district
// for that series, a free remark and the submit button. The form counts as sending while
// a booking is on its way, so that further taps send nothing.
class DriveAppointmentIndexScreen : public BaseScreen {
 public:
  static constexpr const char* kDealerHeading = "经销商信息";
  static constexpr const char* kDealerTitle = "经销商";
  static constexpr const char* kDealerPrompt = "请选择预约经销商";
  static constexpr const char* kRemarkTitle = "预约说明";
  static constexpr const char* kSubmitLabel = "提交预约";
  static constexpr double kSideX = 20;
  static constexpr double kHeadingY = 20;
  static constexpr double kMemberTableY = 90;
  static constexpr double kDealerHeadingY = 628;
  static constexpr double kDealerTableGap = 30;
  static constexpr double kSubmitGap = 488;

  DriveAppointmentIndexScreen();
  ~DriveAppointmentIndexScreen() override;

  std::shared_ptr<platform::controls::TextInput> userNameInput;
  std::shared_ptr<platform::controls::TextInput> userPhone;
  std::shared_ptr<platform::controls::TextInput> userEmail;
  std::shared_ptr<MyTextInput> timeBtn;
  std::shared_ptr<MyPickerList> brandPickList;
  std::shared_ptr<MyPickerList> carInfoPickList;
  std::shared_ptr<MyPickerList> provincePicklist;
  std::shared_ptr<MyPickerList> cityPicklist;
  std::shared_ptr<MyPickerList> districtPicklist;
  std::shared_ptr<MyPickerList> dealerPickList;
  std::shared_ptr<platform::controls::TextInput> stateText;
  std::shared_ptr<platform::controls::Button> sbmitbtn;
  std::shared_ptr<FormTableSprit> userInfoTable;
  std::shared_ptr<FormTableSprit> dealerInfoTabel;

  // A picker that a booking needs is left without a choice: shows the prompt of the last
  // such picker and tells whether every one has a choice.
  bool check() const;
  // The booking as "bespeak/booktry" takes it (without the callbacks).
  platform::runtime::Value requestObj() const;
  // The dealer lookup: {pid, cid, did, carseries}.
  platform::runtime::Value gettrydealerObj() const;

  // Whether a booking is on its way; kept by the form, which outlives its mediators.
  bool isSending() const { return sending_; }
  void setSending(bool on) { sending_ = on; }

  std::string className() const override { return "DriveAppointmentIndexScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<platform::controls::Label> heading_;
  std::shared_ptr<platform::controls::Label> dealerHeading_;
  bool sending_ = false;
};

}  // namespace app
