#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"
#include "platform/base/Value.h"

namespace platform::controls {
class ScrollContainer;
class TextInput;
}  // namespace platform::controls

namespace app {

class FormTableSprit;
class MyPickerList;
class ShopFlowVO;

// What the add-address and the address edit panels share: the eleven-row form of a
// consignee address (three region pickers, eight text inputs) in a scroll area under
// the panel's header, the arguments of the current opening, and the count of
// openings, by which a late reply knows whether the panel it was sent from is still
// the one on show. Every opening (a show while the panel is not up) empties the eight
// inputs, so that nothing typed for one address waits in the panel for another.
class ConsigneePanel : public BasePanel {
 public:
  using Flags = std::vector<std::string>;
  using Inputs = std::array<std::shared_ptr<platform::controls::TextInput>, 8>;

  // The request keys of the eight inputs, in form order.
  static constexpr std::array<const char*, 8> kInputKeys = {"consignee", "email", "address",       "zipcode",
                                                            "tel",       "mobile", "sign_building", "best_time"};
  static constexpr const char* kRegionTitle = "配送区域 ";
  static constexpr std::array<const char*, 3> kPromptIds = {"10000102", "10000103", "10000104"};
  static constexpr const char* kMobileEmpty = "手机号不能为空";
  static constexpr const char* kMobileWrong = "手机号码错误";
  static constexpr std::size_t kMobileLength = 11;
  static constexpr std::size_t kMobileIndex = 5;
  static constexpr double kSideInset = 20;
  static constexpr double kBottomInset = 100;   // the panel is the viewport's height less this
  static constexpr double kFormInset = 10;
  static constexpr double kButtonWidth = 180;
  static constexpr double kButtonHeight = 77;
  static constexpr double kButtonArea = 137;    // below the scroll area: the buttons and their margin

  ~ConsigneePanel() override;

  const std::shared_ptr<MyPickerList>& picker(int level) const { return pickers_.at(std::size_t(level - 1)); }
  const Inputs& inputs() const { return inputs_; }
  const std::shared_ptr<platform::controls::TextInput>& input(std::size_t i) const { return inputs_.at(i); }
  const std::shared_ptr<FormTableSprit>& form() const { return form_; }
  const std::shared_ptr<platform::controls::ScrollContainer>& scroller() const { return scroller_; }
  // The address of the current opening (the edit panel's; the add panel keeps what it is given).
  const std::shared_ptr<ShopFlowVO>& address() const { return _data; }
  const Flags& flags() const { return flags_; }
  std::uint64_t opening() const { return opening_; }
  // True while the panel is up in the opening `which`.
  bool isOpenIn(std::uint64_t which) const;

  // The prompt of the first region picker without a selection (provinces first), or
  // nothing when all three have one. A lower level cannot be chosen before the upper.
  std::optional<std::string> missingRegion() const;
  // The `id`s of the selected entries of the three pickers, as the server gave them.
  platform::runtime::Value regionId(int level) const;

  // Empties the eight inputs.
  void emptyInputs();

 protected:
  // mobileDigitsOnly: the mobile row takes digits only; dateField: the delivery time is a date field.
  ConsigneePanel(const char* name, bool mobileDigitsOnly, bool dateField);

  // The static show's common part: a new opening when the panel is not up, the address
  // and the arguments stored, and the panel opened on top.
  template <class Panel>
  static bool open(std::shared_ptr<Panel>& single, const std::string& title, std::optional<Flags> flags,
                   Callback okFun, Callback cancelFunl, const platform::runtime::Value& data);

  void initialize() override;
  void draw() override;
  void clear() override;
  // Lays the buttons out; the panel's size is (width, height).
  virtual void placeButtons(double width, double height) = 0;
  // After the arguments of a show were stored.
  virtual void applyOpening(bool fresh) { (void)fresh; }

  std::shared_ptr<ShopFlowVO> _data;
  Flags flags_{std::string(OK)};
  Callback okFun_;
  Callback cancelFun_;

 private:
  bool beginShow(const std::string& title, std::optional<Flags> flags, Callback okFun, Callback cancelFunl,
                 const platform::runtime::Value& data);

  std::array<std::shared_ptr<MyPickerList>, 3> pickers_;
  Inputs inputs_;
  std::shared_ptr<FormTableSprit> form_;
  std::shared_ptr<platform::controls::ScrollContainer> scroller_;
  std::uint64_t opening_ = 0;
};

template <class Panel>
bool ConsigneePanel::open(std::shared_ptr<Panel>& single, const std::string& title, std::optional<Flags> flags,
                          Callback okFun, Callback cancelFunl, const platform::runtime::Value& data) {
  if (!single) single = std::make_shared<Panel>();
  return single->beginShow(title, std::move(flags), std::move(okFun), std::move(cancelFunl), data);
}

}  // namespace app
