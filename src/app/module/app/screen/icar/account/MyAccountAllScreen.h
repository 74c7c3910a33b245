#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseScreen.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls

namespace app {

class FormTableSprit;
class ReportVO;

// The cost book's statistics tab ("MY_ACCOUNTALL_SCREEN", "费用统计"): a table of the
// car's eight figures, each shown with two decimals and its unit. The tab area is 774 high.
class MyAccountAllScreen : public BaseScreen {
 public:
  static constexpr double kTableInset = 20;
  static constexpr double kTabHeight = 774;

  MyAccountAllScreen();
  ~MyAccountAllScreen() override;

  // The value cells, one per figure.
  std::shared_ptr<platform::controls::Label> sumoilavgLabel;
  std::shared_ptr<platform::controls::Label> monthavgLabel;
  std::shared_ptr<platform::controls::Label> hundredoilfeeLabel;
  std::shared_ptr<platform::controls::Label> hundredmileagefeeLabel;
  std::shared_ptr<platform::controls::Label> alltotalsumLabel;
  std::shared_ptr<platform::controls::Label> allmileLabel;
  std::shared_ptr<platform::controls::Label> alloilnumLabel;
  std::shared_ptr<platform::controls::Label> avgoilpriceLabel;

  const std::shared_ptr<FormTableSprit>& table() const { return table_; }

  // Writes the report's figures into the value cells; null changes nothing.
  void setReport(const std::shared_ptr<ReportVO>& report);

  void initComplete() override;

  std::string className() const override { return "MyAccountAllScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void showReport();

  std::shared_ptr<FormTableSprit> table_;
  // The report on show, written again once the table has drawn its rows' titles.
  std::shared_ptr<ReportVO> report_;
};

}  // namespace app
