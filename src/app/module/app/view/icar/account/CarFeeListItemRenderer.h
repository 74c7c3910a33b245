#pragma once

#include <memory>
#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {
class Button;
class Label;
}  // namespace platform::controls

namespace app {

class FeeListVO;

// One entry of the cost book's entry list: its date, amount and cost type on a box, and a
// "删除" button that deletes the entry at once for the current car.
class CarFeeListItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 200;
  static constexpr double kRowInset = 40;  // the row is the viewport width less this
  static constexpr double kTextX = 20;
  static constexpr double kDateY = 20;
  static constexpr double kTotalY = 82;
  static constexpr double kTypeY = 144;
  static constexpr double kButtonY = 120;
  static constexpr double kButtonRight = 20;

  CarFeeListItemRenderer();
  ~CarFeeListItemRenderer() override;

  // The three texts a row shows for an entry (the last two HTML).
  static std::string dateText(const FeeListVO& entry);
  static std::string totalText(const FeeListVO& entry);
  static std::string typeText(const FeeListVO& entry);

  const std::shared_ptr<platform::controls::Label>& dateLabel() const { return date_; }
  const std::shared_ptr<platform::controls::Label>& totalLabel() const { return total_; }
  const std::shared_ptr<platform::controls::Label>& typeLabel() const { return type_; }
  const std::shared_ptr<platform::controls::Button>& deleteBtn() const { return delete_; }

  std::string className() const override { return "CarFeeListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void onDelete(platform::display::Event& e);
  std::shared_ptr<FeeListVO> entry() const;

  double rowWidth_;
  std::shared_ptr<platform::controls::Label> date_;
  std::shared_ptr<platform::controls::Label> total_;
  std::shared_ptr<platform::controls::Label> type_;
  std::shared_ptr<platform::controls::Button> delete_;
};

}  // namespace app
