/*
 * Builds a table of eight value labels and fills it from a report. One constant row table drives
 * both halves: the constructor makes a label for each row, and showReport later writes the
 * matching figure into that same label. The report is kept, so it may arrive before or after the
 * screen has finished its setup; initComplete writes it again. Drawing and completion both set the
 * height of the surrounding tab area.
 */
#include "app/module/app/screen/icar/account/MyAccountAllScreen.h"

#include "app/expand/FormTableSprit.h"
#include "app/expand/TabDataVO.h"
#include "app/model/app/ReportVO.h"
#include "app/module/app/screen/icar/account/MyIcarAccountScreen.h"
#include "platform/controls/Label.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

namespace {

// Ties a title and unit to a label member of the screen and a figure member of the report. Being
// member pointers, they need an object when used, so one constant table serves every instance.
struct Row {
  const char* title;
  const char* unit;
  std::shared_ptr<controls::Label> MyAccountAllScreen::*label;
  double ReportVO::*figure;
};

// Rows 3 and 4 show the fuel cost and the whole cost per 100 km under these titles, as the
// club has always labelled them.
const Row kRows[] = {
    {"平均油耗", "L/百公里", &MyAccountAllScreen::sumoilavgLabel, &ReportVO::sumoilavg},
    {"月均费用", "元", &MyAccountAllScreen::monthavgLabel, &ReportVO::monthavg},
    {"百公里费用", "元", &MyAccountAllScreen::hundredoilfeeLabel, &ReportVO::hundredoilfee},
    {"百公里油费", "元", &MyAccountAllScreen::hundredmileagefeeLabel, &ReportVO::hundredmileagefee},
    {"总费用 ", "元", &MyAccountAllScreen::alltotalsumLabel, &ReportVO::alltotalsum},
    {"行驶里程 ", "公里", &MyAccountAllScreen::allmileLabel, &ReportVO::allmile},
    {"总加油量 ", "升", &MyAccountAllScreen::alloilnumLabel, &ReportVO::alloilnum},
    {"平均油价 ", "元/升", &MyAccountAllScreen::avgoilpriceLabel, &ReportVO::avgoilprice},
};

}  // namespace

// The labels are made here and not in initialize, because showReport uses them without a null
// check and setReport may run first.
MyAccountAllScreen::MyAccountAllScreen() {
  std::vector<TabDataVO> rows;
  for (const auto& row : kRows) {
    auto label = std::make_shared<controls::Label>();
    label->setName("value");
    this->*row.label = label;
    // The cell holds the same label as the member, so a later setText reaches the table without
    // rebuilding its rows.
    rows.emplace_back(Value::object({{"title", row.title}, {"content", Value(label)}}), TabDataVO::LABEL);
  }
  table_ = std::make_shared<FormTableSprit>(std::move(rows));
  table_->setName("statistics");
}

MyAccountAllScreen::~MyAccountAllScreen() = default;

void MyAccountAllScreen::initialize() {
  BaseScreen::initialize();
  table_->setPosition(kTableInset, kTableInset);
  addChild(table_);
}

void MyAccountAllScreen::draw() {
  BaseScreen::draw();
  MyIcarAccountScreen::setTabAreaHeight(*this, kTabHeight);
}

void MyAccountAllScreen::initComplete() {
  BaseScreen::initComplete();
  // The other tabs set the area to their own heights while they were shown.
  MyIcarAccountScreen::setTabAreaHeight(*this, kTabHeight);
  showReport();
}

// Keeps the shared report, not a copy of its figures, for initComplete to show again.
void MyAccountAllScreen::setReport(const std::shared_ptr<ReportVO>& report) {
  if (!report) return;
  report_ = report;
  showReport();
}

void MyAccountAllScreen::showReport() {
  if (!report_) return;
  // The unit follows the figure without a space: 8.5 in the first row reads 8.50L/百公里.
  for (const auto& row : kRows) (this->*row.label)->setText(ReportVO::twoDecimals((*report_).*row.figure) + row.unit);
  table_->reset();
}

}  // namespace app
