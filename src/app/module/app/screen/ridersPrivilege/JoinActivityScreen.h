#pragma once

#include <memory>
#include <string>
#include <vector>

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

// The referral join form ("JOIN" of the join tab): the recommending owner (the member's
// name and mobile, read-only once filled, e-mail, post code, address and car), the
// prospective buyer (name, mobile, e-mail, post code, address, detailed address) and the
// car and dealer of interest (brand, series, province, city, dealer), between the club's
// introduction and statement texts, over the submit button. A seventh picker, never
// shown, holds the models of the chosen series for the checks.
class JoinActivityScreen : public BaseScreen {
 public:
  static constexpr double kInset = 20;
  static constexpr double kGap = 20;
  static constexpr double kRoomBelow = 20;

  JoinActivityScreen();
  ~JoinActivityScreen() override;

  // The recommending owner.
  std::shared_ptr<platform::controls::TextInput> comUserName;
  std::shared_ptr<platform::controls::TextInput> comMobile;
  std::shared_ptr<platform::controls::TextInput> comEmail;
  std::shared_ptr<platform::controls::TextInput> comZipcode;
  std::shared_ptr<platform::controls::TextInput> comAddress;
  std::shared_ptr<MyPickerList> carPicker;
  // The prospective buyer.
  std::shared_ptr<platform::controls::TextInput> proName;
  std::shared_ptr<platform::controls::TextInput> proMobile;
  std::shared_ptr<platform::controls::TextInput> proEmail;
  std::shared_ptr<platform::controls::TextInput> proZipcode;
  std::shared_ptr<platform::controls::TextInput> proAddress;
  std::shared_ptr<platform::controls::TextInput> proDetailAddress;
  // The car and dealer of interest.
  std::shared_ptr<MyPickerList> brandPicker;
  std::shared_ptr<MyPickerList> seriesPicker;
  std::shared_ptr<MyPickerList> modelPicker;  // not shown
  std::shared_ptr<MyPickerList> provincePicker;
  std::shared_ptr<MyPickerList> cityPicker;
  std::shared_ptr<MyPickerList> dealerPicker;

  std::shared_ptr<platform::controls::Label> introText;
  std::shared_ptr<platform::controls::Label> statementText;
  std::shared_ptr<platform::controls::Button> submitBtn;

  // Without a logged-in member opens the login panel; otherwise fills the member's name
  // and mobile and makes both rows read-only.
  void init() override;
  // The form's checks in their order; shows the message of the last failing one (a
  // missing recommending mobile ends them at once with the mobile-binding panel).
  bool check() const;
  // The "pdl/apply" request, without its callback.
  platform::runtime::Value requestObj() const;
  // The dealer lookup: {pid, cid, carseries}.
  platform::runtime::Value gettrydealerObj() const;
  // The bottom of the submit button plus the room below it.
  double contentHeight() const;

  std::string className() const override { return "JoinActivityScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<platform::controls::Label> title_;
  std::vector<std::shared_ptr<platform::controls::Label>> headings_;
  std::vector<std::shared_ptr<FormTableSprit>> tables_;
};

}  // namespace app
