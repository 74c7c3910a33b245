#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/expand/BaseScreen.h"
#include "platform/base/Value.h"

namespace platform::controls {
class Button;
class Check;
class Label;
class TextInput;
class ToggleGroup;
}  // namespace platform::controls

namespace app {

class FormTableSprit;
class MyPickerList;
class MyTextInput;

// The maintenance booking form ("预约维修"): the member's name, phone, e-mail, arrival date
// and car; a service station found by province, city and district for the car's model;
// one of five kinds of service; and the submit button. The form counts as sending while a
// booking is on its way, so that further taps send nothing.
class MaintainAppointmentIndexScreen : public BaseScreen {
 public:
  static constexpr const char* kRemark = "其它项目说明";
  static constexpr double kSideX = 20;
  static constexpr double kHeadingY = 20;
  static constexpr double kMemberTableY = 80;
  static constexpr double kServiceHeadingGap = 465;
  static constexpr double kSubmitGap = 837;
  static constexpr double kBottomRoom = 40;
  static constexpr double kCarPickerWidth = 390;
  static constexpr int kKinds = 5;

  MaintainAppointmentIndexScreen();
  ~MaintainAppointmentIndexScreen() override;

  const std::shared_ptr<MyPickerList>& carList() const { return carList_; }
  const std::shared_ptr<MyPickerList>& provincePicklist() const { return provincePicklist_; }
  const std::shared_ptr<MyPickerList>& cityPicklist() const { return cityPicklist_; }
  const std::shared_ptr<MyPickerList>& districtPicklist() const { return districtPicklist_; }
  const std::shared_ptr<MyPickerList>& serverPickList() const { return serverPickList_; }
  const std::shared_ptr<platform::controls::Button>& sbmitbtn() const { return sbmitbtn_; }
  const std::shared_ptr<platform::controls::TextInput>& userNameInput() const { return userNameInput_; }
  const std::shared_ptr<platform::controls::TextInput>& userPhone() const { return userPhone_; }
  const std::shared_ptr<platform::controls::TextInput>& userEmail() const { return userEmail_; }
  const std::shared_ptr<MyTextInput>& timeBtn() const { return timeBtn_; }
  const std::shared_ptr<platform::controls::ToggleGroup>& kindGroup() const { return kindGroup_; }
  const std::vector<std::shared_ptr<platform::controls::Check>>& kindChecks() const { return kindChecks_; }
  const std::shared_ptr<FormTableSprit>& userInfoTable() const { return userInfoTable_; }
  const std::shared_ptr<FormTableSprit>& serviceTable() const { return serviceTable_; }

  // Runs every test of the form, shows the message of the last one that failed and tells
  // whether all passed.
  bool check() const;
  // The booking as "bespeak/bookservice" takes it (without the callbacks).
  platform::runtime::Value requestObj() const;
  // The station lookup: {pid, cid, did, carmodel}.
  platform::runtime::Value gettrydealerObj() const;

  // Whether a booking is on its way; kept by the form, which outlives its mediators.
  bool isSending() const { return sending_; }
  void setSending(bool on) { sending_ = on; }

  std::string className() const override { return "MaintainAppointmentIndexScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<platform::controls::Label> heading_;
  std::shared_ptr<platform::controls::Label> serviceHeading_;
  std::shared_ptr<platform::controls::TextInput> userNameInput_;
  std::shared_ptr<platform::controls::TextInput> userPhone_;
  std::shared_ptr<platform::controls::TextInput> userEmail_;
  std::shared_ptr<MyTextInput> timeBtn_;
  std::shared_ptr<MyPickerList> carList_;
  std::shared_ptr<MyPickerList> provincePicklist_;
  std::shared_ptr<MyPickerList> cityPicklist_;
  std::shared_ptr<MyPickerList> districtPicklist_;
  std::shared_ptr<MyPickerList> serverPickList_;
  std::shared_ptr<platform::controls::ToggleGroup> kindGroup_;
  std::vector<std::shared_ptr<platform::controls::Check>> kindChecks_;
  std::shared_ptr<FormTableSprit> userInfoTable_;
  std::shared_ptr<FormTableSprit> serviceTable_;
  std::shared_ptr<platform::controls::Button> sbmitbtn_;
  bool sending_ = false;
};

}  // namespace app
