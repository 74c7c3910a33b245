#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/FormTablePanel.h"
#include "app/expand/ShowArguments.h"

namespace platform::controls {
class Button;
class Label;
}  // namespace platform::controls

namespace app {

class FormTableSprit;
class HistoryorderVO;

// The details of one past order: number, amount, time, the goods' names and the
// order's status, in a scrolling table under a header with a close button, and "确认"
// at the bottom. One instance for the run; each opening shows the order it is given.
class HistoryOderInforPanel : public FormTablePanel {
 public:
  using Flags = std::vector<std::string>;

  static constexpr const char* kConfirmLabel = "确认";
  static constexpr std::size_t kRows = 5;

  static bool show(const std::string& text = "", const std::string& title = "", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "center",
                   std::shared_ptr<HistoryorderVO> data = nullptr);
  static const std::shared_ptr<HistoryOderInforPanel>& instance();

  HistoryOderInforPanel();
  ~HistoryOderInforPanel() override;

  const std::shared_ptr<HistoryorderVO>& order() const { return order_; }
  const std::shared_ptr<platform::controls::Button>& okBtn() const { return confirmBtn(); }
  // The value labels, top to bottom.
  const std::vector<std::shared_ptr<platform::controls::Label>>& labels() const { return labels_; }

  std::string className() const override { return "HistoryOderInforPanel"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void showContents(const std::string& text, const std::string& title, int gold, const std::string& key,
                    const std::string& type, std::optional<Flags> flags, Callback okFun, Callback cancelFunl,
                    const std::string& textAlign);
  void onConfirm(platform::display::Event& e) override;

  std::shared_ptr<HistoryorderVO> order_;
  std::vector<std::shared_ptr<platform::controls::Label>> labels_;

  ShowArguments shown_;
};

}  // namespace app
