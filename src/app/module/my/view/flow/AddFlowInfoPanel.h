#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/module/my/view/flow/ConsigneePanel.h"
#include "platform/controls/Button.h"

namespace app {

class MyPickerList;

// The add-address panel: the address form and one button, "确认添加", whose checks and
// request are its mediator's. Opened by the address list's add button, by checkout
// while the member keeps no address, and by the server client on "needconsignee". A
// successful add closes it through onCancelClick. One instance, made on the first show.
class AddFlowInfoPanel : public ConsigneePanel {
 public:
  static constexpr const char* kAddLabel = "确认添加";

  // Makes the instance on the first call; an opening empties the inputs; the arguments
  // (and `data`, kept when it is an address) are applied again while the panel is up.
  // `text`, `gold`, `key`, `type` and `textAlign` are accepted and not shown; `okFun` is
  // kept and never called. False when the top pop-up layer refused the panel.
  static bool show(const std::string& text = "", const std::string& title = "", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "center",
                   const platform::runtime::Value& data = platform::runtime::Value());
  // The single instance; null before the first show.
  static const std::shared_ptr<AddFlowInfoPanel>& instance();

  AddFlowInfoPanel();
  ~AddFlowInfoPanel() override;

  const std::shared_ptr<MyPickerList>& provincePicklist() const { return picker(1); }
  const std::shared_ptr<MyPickerList>& cityPicklist() const { return picker(2); }
  const std::shared_ptr<MyPickerList>& districtPicklist() const { return picker(3); }
  const std::shared_ptr<platform::controls::Button>& okbtn() const { return okbtn_; }

  // After a successful add: the cancel function, then the panel closes and its inputs empty.
  void onCancelClick();

  // Whether an add sent from this opening awaits its reply; a tap then sends nothing.
  bool isSending() const { return sending_; }
  void setSending(bool value) { sending_ = value; }

  std::string className() const override { return "AddFlowInfoPanel"; }

 protected:
  void initialize() override;
  void placeButtons(double width, double height) override;
  void applyOpening(bool fresh) override;

 private:
  static std::shared_ptr<AddFlowInfoPanel>& single();

  std::shared_ptr<platform::controls::Button> okbtn_;
  bool sending_ = false;
};

}  // namespace app
