#pragma once

#include <memory>
#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}

namespace app {

class HistoryorderVO;

// One order of the history: "单号:" and the number at the top left, "金额:" and the
// points paid in red below it, "日期:" and the order's local time at the lower right.
class HistoryOrderItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 128;
  static constexpr double kSide = 20;
  static constexpr double kTopY = 20;
  static constexpr double kLowerY = 74;

  HistoryOrderItemRenderer();
  ~HistoryOrderItemRenderer() override;

  std::shared_ptr<HistoryorderVO> order() const;

  const std::shared_ptr<platform::controls::Label>& numberLabel() const { return numberLabel_; }
  const std::shared_ptr<platform::controls::Label>& amountLabel() const { return amountLabel_; }
  const std::shared_ptr<platform::controls::Label>& dateLabel() const { return dateLabel_; }

  std::string className() const override { return "HistoryOrderItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void placeChildren();

  double rowWidth_ = 0;
  std::shared_ptr<platform::controls::Label> numberLabel_;
  std::shared_ptr<platform::controls::Label> amountLabel_;
  std::shared_ptr<platform::controls::Label> dateLabel_;
};

}  // namespace app
