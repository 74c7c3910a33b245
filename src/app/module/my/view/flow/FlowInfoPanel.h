#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/module/my/view/flow/ConsigneePanel.h"
#include "platform/controls/Button.h"

namespace app {

class MyPickerList;

// One consignee address in full ("地址详细"): its stored values are the prompts of the
// eight inputs; OK sends what was typed over them ("flow/ediconsignee"), delete removes
// the address ("flow/delconsignee"). Its mediator brings the region pickers to the
// address's stored province, city and district. A failed check keeps the panel open
// with what was typed; the ok function runs only once a request was sent. The change
// goes under the session's uid; without a session the login panel opens instead.
// One instance, made on the first show.
class FlowInfoPanel : public ConsigneePanel {
 public:
  static constexpr const char* kEditLabel = "确定修改";

  // Makes the instance on the first call and shows the address `data` (a ShopFlowVO);
  // an opening empties the inputs. With two flags OK carries the first and delete the
  // second; with one only OK shows; none stand for one "确定". `okFun` runs after a sent
  // change, once the panel has closed; `cancelFunl` after a sent deletion, before the
  // panel closes. False when the top pop-up layer refused the panel.
  static bool show(const std::string& text = "", const std::string& title = "", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "center",
                   const platform::runtime::Value& data = platform::runtime::Value());
  // The single instance; null before the first show.
  static const std::shared_ptr<FlowInfoPanel>& instance();

  FlowInfoPanel();
  ~FlowInfoPanel() override;

  const std::shared_ptr<MyPickerList>& _provincePicklist() const { return picker(1); }
  const std::shared_ptr<MyPickerList>& _cityPicklist() const { return picker(2); }
  const std::shared_ptr<MyPickerList>& _districtPicklist() const { return picker(3); }
  const std::shared_ptr<platform::controls::Button>& okBtn() const { return okBtn_; }
  const std::shared_ptr<platform::controls::Button>& deleteBtn() const { return deleteBtn_; }

  // The request of OK for the shown address, or nothing after a failed check (its
  // notice shown). Each field is the typed text, else the stored value.
  std::optional<platform::runtime::Value> editRequest() const;

  std::string className() const override { return "FlowInfoPanel"; }

 protected:
  void initialize() override;
  void placeButtons(double width, double height) override;
  void applyOpening(bool fresh) override;

 private:
  static std::shared_ptr<FlowInfoPanel>& single();
  void onOk(platform::display::Event& e);
  void onDelete(platform::display::Event& e);

  std::shared_ptr<platform::controls::Button> okBtn_;
  std::shared_ptr<platform::controls::Button> deleteBtn_;
};

}  // namespace app
