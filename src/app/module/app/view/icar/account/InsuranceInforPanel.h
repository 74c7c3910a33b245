#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/FormTablePanel.h"
#include "platform/base/Value.h"

namespace platform::controls {
class TextInput;
}  // namespace platform::controls

namespace app {

class MyPickerList;

// The item editor of the itemised entry forms: a picker of the item type's options,
// the amount (or the item's name), the money in whole numbers and a remark, over
// "确认添加". Opened with an item to edit, or with {type} to add one; OK hands the
// item to the caller's function. One instance serves the whole run. Each opening
// fills the picker from the current type's options, so an item never shows another
// category's choices; with no options the picker offers none and OK does nothing.
class InsuranceInforPanel : public FormTablePanel {
 public:
  using Flags = std::vector<std::string>;
  using ItemFunction = std::function<void(const platform::runtime::Value&)>;

  static constexpr const char* kItemPrompt = "保险项目";
  static constexpr const char* kMoneyTitle = "金额";
  static constexpr const char* kRemarkTitle = "备注";
  static constexpr const char* kConfirmAdd = "确认添加";
  static constexpr double kBottomInset = 350;
  static constexpr double kScrollInset = 230;

  // Makes the instance when there is none, keeps `data` and opens the panel as a modal
  // top pop-up unless it is open. Only title, flags, okFun and data have an effect.
  static bool show(const std::string& text = "", const std::string& title = "", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   ItemFunction okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "center",
                   const platform::runtime::Value& data = platform::runtime::Value());
  static const std::shared_ptr<InsuranceInforPanel>& getInstance();

  InsuranceInforPanel();
  ~InsuranceInforPanel() override;

  // The title of the latest show.
  const std::string& getTitle() const { return title(); }

  const std::shared_ptr<MyPickerList>& itemPicker() const { return picker_; }
  const std::shared_ptr<platform::controls::TextInput>& amountInput() const { return amount_; }
  const std::shared_ptr<platform::controls::TextInput>& moneyInput() const { return money_; }
  const std::shared_ptr<platform::controls::TextInput>& remarkInput() const { return remark_; }

  std::string className() const override { return "InsuranceInforPanel"; }

 protected:
  void draw() override;
  void clear() override;

 private:
  static std::shared_ptr<InsuranceInforPanel>& single();
  void showContents(const std::string& title, std::optional<Flags> flags, ItemFunction okFun,
                    const platform::runtime::Value& data);
  void fill();
  void onConfirm(platform::display::Event& e) override;

  std::shared_ptr<MyPickerList> picker_;
  std::shared_ptr<platform::controls::TextInput> amount_;
  std::shared_ptr<platform::controls::TextInput> money_;
  std::shared_ptr<platform::controls::TextInput> remark_;
  platform::runtime::Value data_;
  ItemFunction okFun_;
  Flags flags_;
  bool refill_ = false;
};

}  // namespace app
