#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/FormTablePanel.h"
#include "platform/base/Value.h"

namespace app {

class CarServiceVO;

// One service order in detail ("订单详情"): its id, amount, station and the work done,
// in a form table that scrolls, over a "确认" button that closes the panel. One
// instance, made on the first show and kept for the run.
class CarServiceInforPanel : public FormTablePanel {
 public:
  using Flags = std::vector<std::string>;

  static constexpr const char* kIdTitle = "维修ID";
  static constexpr const char* kCostTitle = "维修费用";
  static constexpr const char* kStationTitle = "维修站名称";
  static constexpr const char* kWorkTitle = "维修项目内容";
  static constexpr const char* kConfirm = "确认";
  static constexpr const char* kConfirmAdd = "确认添加";
  static constexpr double kBottomInset = 200;
  static constexpr double kScrollInset = 330;
  static constexpr std::size_t kRows = 4;

  // Makes the instance on the first call, keeps the order of `data` and the title and
  // opens it as a modal top pop-up unless it is open. False when the layer refused it.
  static bool show(const std::string& text = "", const std::string& title = "", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFun = nullptr, const std::string& textAlign = "center",
                   const platform::runtime::Value& data = platform::runtime::Value());
  static const std::shared_ptr<CarServiceInforPanel>& instance();

  CarServiceInforPanel();
  ~CarServiceInforPanel() override;

  // The four values the rows show for an order, top to bottom.
  static std::vector<std::string> valuesOf(const CarServiceVO& order);

  const std::shared_ptr<CarServiceVO>& order() const { return order_; }

  std::string className() const override { return "CarServiceInforPanel"; }

 protected:
  void draw() override;
  void clear() override;

 private:
  static std::shared_ptr<CarServiceInforPanel>& single();
  void showContents(const std::string& title, std::optional<Flags> flags, const platform::runtime::Value& data);
  void onConfirm(platform::display::Event& e) override;

  std::shared_ptr<CarServiceVO> order_;
  Flags flags_;
};

}  // namespace app
