#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/expand/BaseScreen.h"
#include "app/expand/FormTableSprit.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"

namespace app {

// The spending tab of the points account ("COST_RECORD_SCREEN"): the box with
// the K币 spent and, under it, one small table per points change, in reply order.
class CostRecordScreen : public BaseScreen {
 public:
  static constexpr const char* kCaption = "我的K币消费额为";
  static constexpr double kTableX = 20;
  static constexpr double kFirstTableY = 190;
  // Four rows of 93 and 20 between tables.
  static constexpr double kTableStep = 4 * 93 + 20;
  // The header and the tab strip above the tab.
  static constexpr double kRoomAbove = 154;
  static constexpr const char* kTimeTitleId = "10000159";
  static constexpr const char* kOrderTitleId = "10000160";
  static constexpr const char* kPointsTitleId = "10000161";
  static constexpr const char* kDescTitleId = "10000162";

  CostRecordScreen();
  ~CostRecordScreen() override;

  // The amount label and the scroll container, null before the tab is built.
  const std::shared_ptr<platform::controls::Label>& myconinLabe() const { return myconinLabe_; }
  const std::shared_ptr<platform::controls::ScrollContainer>& scroller() const { return scroller_; }
  // The entry tables shown, in record order.
  const std::vector<std::shared_ptr<FormTableSprit>>& tables() const { return tables_; }

  // A record with entries replaces the amount and the tables; one without changes nothing.
  void setAccountLogVO(const platform::runtime::Value& value);

  // An entry's time (epoch seconds) as the device's local "2014-03-05 08:07:09".
  static std::string changeTimeText(std::int64_t epochSeconds);

  std::string className() const override { return "CostRecordScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<platform::controls::ScrollContainer> scroller_;
  std::shared_ptr<platform::controls::Label> myconinLabe_;
  std::vector<std::shared_ptr<FormTableSprit>> tables_;
};

}  // namespace app
