/*
 * Checks the lists of maintenance and test-drive bookings and the detail panel that a picked row
 * opens. A helper shows the booking screen, switches to the member's own bookings and returns that
 * page; the case then answers the list request and reads the rows back as text. Both lists use the
 * same row renderer and the one shared CarOderInforPanel, so the panel has to be closed before the
 * next pick can be judged.
 */
#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/TabContentSprite.h"
#include "app/expand/TabTextSprit.h"
#include "app/expand/TopHeader.h"
#include "app/module/app/view/bespeak/CarOderInforPanel.h"
#include "app/module/app/view/bespeak/MyCarInfoItemRenderer.h"
#include "app/utils/MyDateFormat.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

// A maintenance booking without a test-drive car and one with an empty one.
constexpr const char* kMaintenance =
    R"({"array":[{"servicenum":"WX20261228001","servicename":"南京宁众Kavlo授权服务站","mycar":"Kavlo·S7 2015款","trycar":"",
                  "dateline":1766880000,"arrivaltime":1767315600,"status":"待确认"},
                 {"servicenum":"WX20260915017","servicename":"上海徐汇Kavlo授权服务站","mycar":"Kavlo·S3 2014款",
                  "dateline":1757900000,"arrivaltime":1758160800,"status":"已完成"}]})";
// The reverse of the maintenance bookings: "mycar" is empty and "trycar" is filled, so a row has
// to take its car from the field that has one.
constexpr const char* kTestDrives =
    R"({"array":[{"servicenum":"SJ20260607003","dealername":"上海永达Kavlo 4S店","mycar":"","trycar":"Kavlo E5 插电混动",
                  "dateline":1749250000,"arrivaltime":1749690000,"status":"已试驾"}]})";

class MyBookings : public BookingFixture {
 protected:
  // "我的预约" of the maintenance screen, chosen by its tab button.
  MyMaintainAppointmentScreen* maintenanceBookings() {
    showScreen(ScreenName::MAINTAINAPPOINTMENT_SCREEN);
    auto* screen = tabs<MaintainAppointmentTabScreen>();
    if (!screen) return nullptr;
    screen->btnGroup()->setSelectedIndex(BookingTabScreen::kMyTab);
    settle();
    return tab<MyMaintainAppointmentScreen>(*screen);
  }
  // Reaches the bookings through myHandler() instead of the tab button, so the two helpers cover
  // both ways in.
  MyDriveAppointmentScreen* testDriveBookings() {
    showScreen(ScreenName::DRIVEAPPOINTMENT_SCREEN);
    auto* screen = tabs<DriveAppointmentTabScreen>();
    if (!screen) return nullptr;
    screen->myHandler();
    settle();
    return tab<MyDriveAppointmentScreen>(*screen);
  }
  // Joins number, status and car with "|", so one comparison covers the order of the rows as well
  // as their contents.
  std::vector<std::string> rowTexts(BookingListScreen& page) {
    std::vector<std::string> out;
    for (auto* row : rowsOf<MyCarInfoItemRenderer>(*page.list()))
      out.push_back(row->numberLabel()->text() + "|" + row->statusLabel()->text() + "|" + row->carLabel()->text());
    return out;
  }
  // Validates first, so that the rows are up to date when they are read. Every row must have a
  // content text here, since it is used without a check.
  static std::vector<std::string> panelValues() {
    const auto& panel = CarOderInforPanel::instance();
    panel->validate();
    std::vector<std::string> shown;
    for (const auto& row : panel->form()->rows()) shown.push_back(row->tabContentSprite()->contentText()->text());
    return shown;
  }
};

TEST_F(MyBookings, RowsShowTheBookedCarAndTheDetailPanelItsDates) {
  auto* page = maintenanceBookings();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(answer("bespeak/mybookservice", kMaintenance));
  settle();
  EXPECT_EQ(rowTexts(*page), (std::vector<std::string>{"预约号:WX20261228001|待确认|预约车型:Kavlo·S7 2015款",
                                                       "预约号:WX20260915017|已完成|预约车型:Kavlo·S3 2014款"}));
  const auto rows = rowsOf<MyCarInfoItemRenderer>(*page->list());
  ASSERT_EQ(rows.size(), 2u);
  // The reply gives seconds and the formatter takes milliseconds. The factor is applied to a
  // floating-point number, because the product, about 1.77e12, does not fit a 32-bit integer.
  EXPECT_EQ(rows[0]->timeLabel()->text(), "预约时间:" + MyDateFormat::getDateStringByDate4(1766880000.0 * 1000));
  // The tab is as high as the rows and the maintenance list's room under them.
  EXPECT_EQ(tabs<MaintainAppointmentTabScreen>()->navigator()->height(), 2 * 128 + 120);

  // The same row twice opens the panel twice.
  for (int time = 0; time < 2; ++time) {
    page->list()->setSelectedIndex(0);
    settle();
    const auto& panel = CarOderInforPanel::instance();
    ASSERT_TRUE(isOpen(panel.get())) << time;
    EXPECT_EQ(panel->header()->title(), "订单详情");
    // The comparison is exact: station and car end in a space, and the status carries its red
    // markup.
    EXPECT_EQ(panelValues(), (std::vector<std::string>{
                                 "WX20261228001", "南京宁众Kavlo授权服务站 ", "Kavlo·S7 2015款 ",
                                 MyDateFormat::getDateStringByDate4(1766880000.0 * 1000),
                                 MyDateFormat::getDateStringByDate4(1767315600.0 * 1000),
                                 "<font color='#ff0000' >待确认</font>"}));
    // Closes the panel so that the next round cannot find it still open from this one.
    tapOn(*panel->confirmBtn());
    settle();
    EXPECT_FALSE(isOpen(panel.get()));
  }
}

TEST_F(MyBookings, TestDriveRowsShowTheirCarAndTheSameRowOpensThePanelOnce) {
  auto* page = testDriveBookings();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(answer("bespeak/mybooktry", kTestDrives));
  settle();
  EXPECT_EQ(rowTexts(*page), (std::vector<std::string>{"预约号:SJ20260607003|已试驾|预约车型:Kavlo E5 插电混动"}));
  EXPECT_EQ(tabs<DriveAppointmentTabScreen>()->navigator()->height(), 128);
  page->list()->setSelectedIndex(0);
  settle();
  const auto& panel = CarOderInforPanel::instance();
  ASSERT_TRUE(isOpen(panel.get()));
  EXPECT_EQ(panel->header()->title(), "预约信息");
  // The third value is the car, in the same order as the maintenance panel, and here it comes from
  // "trycar".
  EXPECT_EQ(panelValues()[2], "Kavlo E5 插电混动 ");
  tapOn(*panel->confirmBtn());
  settle();
  // Picking row 0 again opens nothing here, while the maintenance list opens its panel both times.
  page->list()->setSelectedIndex(0);
  settle();
  EXPECT_FALSE(isOpen(panel.get()));
}

TEST_F(MyBookings, EachListShowsOnlyItsOwnKindWhenTheOtherKindsReplyComesLate) {
  auto* maintenance = maintenanceBookings();
  ASSERT_NE(maintenance, nullptr);
  // The member moves on to the test-drive bookings before the maintenance bookings come.
  auto* drives = testDriveBookings();
  ASSERT_NE(drives, nullptr);
  // The maintenance reply arrives while the test-drive list is on screen. Its two bookings must
  // not appear there, even though that list is still empty.
  ASSERT_TRUE(answer("bespeak/mybookservice", kMaintenance));
  settle();
  EXPECT_TRUE(rowTexts(*drives).empty());
  ASSERT_TRUE(answer("bespeak/mybooktry", kTestDrives));
  settle();
  EXPECT_EQ(rowTexts(*drives).size(), 1u);

  // And back: a late test-drive reply leaves the maintenance list to its own bookings.
  maintenance = maintenanceBookings();
  // Going to the test drives and back leaves a request of each kind waiting. The test-drive one is
  // answered first, so it reaches the maintenance list before that list's own bookings.
  testDriveBookings();
  maintenance = maintenanceBookings();
  ASSERT_TRUE(answer("bespeak/mybooktry", kTestDrives));
  ASSERT_TRUE(answer("bespeak/mybookservice", kMaintenance));
  settle();
  EXPECT_EQ(rowTexts(*maintenance), (std::vector<std::string>{"预约号:WX20261228001|待确认|预约车型:Kavlo·S7 2015款",
                                                              "预约号:WX20260915017|已完成|预约车型:Kavlo·S3 2014款"}));
}

TEST_F(MyBookings, NoBookingsShowTheNoRecordLabelUnderTheMaintenanceTab) {
  auto* page = maintenanceBookings();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(answer("bespeak/mybookservice", R"({"array":[]})"));
  settle();
  // Without rows only the room of 120 remains, which is where the label has its place.
  EXPECT_EQ(tabs<MaintainAppointmentTabScreen>()->navigator()->height(), 120);
  // The label may be absent, so this must hold before its visibility is read.
  ASSERT_NE(page->list()->noRecordLabel(), nullptr);
  EXPECT_TRUE(page->list()->noRecordLabel()->visible());
}

}  // namespace
}  // namespace app::testing
