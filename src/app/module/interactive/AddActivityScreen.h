#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"
#include "app/model/interactive/ActivityValueVO.h"
#include "app/utils/TypedList.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextInput.h"

namespace app {

class FormTableSprit;

// The sign-up form of a driver activity: one text input per sign-up field of the
// activity, titled with the field's title, then the message area ("留言"), and the
// join button, which the panel's mediator listens to. One instance for the run;
// each opening builds the form anew, empty, for the activity it is opened for.
class AddActivityScreen : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  static constexpr const char* kTitle = "参加活动";
  static constexpr const char* kMessageTitle = "留言";
  static constexpr double kSideInset = 20;
  static constexpr double kFormInset = 10;
  // The panel is the form's height and this much more.
  static constexpr double kExtraHeight = 220;
  static constexpr double kButtonWidth = 220;
  static constexpr double kButtonHeight = 76;
  static constexpr double kButtonBottom = 30;

  // One sign-up field as the form answers it: the field's id and its input.
  struct Entry {
    std::string key;
    std::shared_ptr<platform::controls::TextInput> value;
  };

  // Makes the instance on first use, builds the form for the activity's fields and id,
  // hands it the other arguments and opens it as a modal top pop-up unless it is open.
  // False when the top pop-up layer refused it.
  static bool show(const std::string& text = "", const std::string& title = "", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "center",
                   VoList<ActivityValueVO> ufield = nullptr, std::int32_t tid = 0);
  // The single instance; null before the first show.
  static const std::shared_ptr<AddActivityScreen>& instance();

  AddActivityScreen();
  ~AddActivityScreen() override;

  // The instance's show: stores the arguments; the first flag labels the join button.
  void showContents(const std::string& text, const std::string& title, int gold, const std::string& key,
                    const std::string& type, std::optional<Flags> flags, Callback okFun, Callback cancelFunl,
                    const std::string& textAlign);

  // Runs the cancel function and closes the form; the `back` of a sign-up.
  void onCancelClick();

  // Counts the openings: a reply to a sign-up of an earlier opening must not close a later one.
  std::uint64_t opening() const { return opening_; }
  const VoList<ActivityValueVO>& ufield() const { return ufield_; }
  const std::shared_ptr<FormTableSprit>& form() const { return form_; }
  const Flags& flags() const { return flags_; }

  // The activity the form is open for.
  std::int32_t tid = 0;
  // One entry per sign-up field, in the order of ufield.
  std::vector<Entry> updatArr;
  // The message area.
  std::shared_ptr<platform::controls::TextArea> stateText;
  // The join button; its action is the mediator's.
  std::shared_ptr<platform::controls::Button> _okbtn;

  std::string className() const override { return "AddActivityScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  static std::shared_ptr<AddActivityScreen>& single();
  // The inputs and the table for the current ufield, in place of the last opening's.
  void buildForm();

  VoList<ActivityValueVO> ufield_;
  std::shared_ptr<FormTableSprit> form_;
  std::uint64_t opening_ = 0;

  // Stored as the callers pass them; only the flags are shown.
  std::string text_;
  std::string storedTitle_;
  int gold_ = 0;
  std::string key_;
  std::string type_;
  Flags flags_{std::string(OK)};
  Callback okFun_;
  Callback cancelFun_;
  std::string textAlign_ = "center";
};

}  // namespace app
