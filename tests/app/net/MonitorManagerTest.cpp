#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/core/AppServices.h"
#include "app/net/MonitorManager.h"
#include "app/net/MonitorNetVO.h"

namespace app {
namespace {

class MonitorManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppServices::resetForTests();
    MonitorNetVO::ID = 0;
  }
  void TearDown() override { AppServices::resetForTests(); }
};

TEST_F(MonitorManagerTest, KeepsTheLastHundredNewestFirst) {
  MonitorManager& monitor = MonitorManager::getInstance();
  for (int i = 1; i <= 101; ++i) {
    auto record = std::make_shared<MonitorNetVO>();
    record->action = "news/index";
    monitor.addMonitor(record);
  }
  monitor.addMonitor(nullptr);
  const auto& list = monitor.monitorList();
  ASSERT_EQ(list.size(), 100u);
  EXPECT_EQ(list.front()->id(), 101u);  // newest first
  EXPECT_EQ(list.back()->id(), 2u);     // the first record was dropped
  monitor.clear();
  EXPECT_TRUE(monitor.monitorList().empty());
  EXPECT_THROW(MonitorManager(), std::logic_error);
}

TEST_F(MonitorManagerTest, ARecordMeasuresItsReplyInCompressedGb2312AndItsTimes) {
  MonitorNetVO record;
  EXPECT_EQ(record.id(), 1u);
  // 83 bytes in GB2312 (106 compressed as UTF-8); zlib makes 94 of them.
  record.setResponeString(R"({"array":[{"aid":3124,"title":"全新Kavlo S7正式上市，售价16.98万元起","is_new":1}]})");
  EXPECT_EQ(record.responeStringByteLegth(), 94);
  record.setResponeString("{}");
  EXPECT_EQ(record.responeStringByteLegth(), 10);  // a new text is measured anew

  // Unset times stay NaN; a failure's network time is the time until it came.
  EXPECT_TRUE(std::isnan(record.sRuningTime));
  EXPECT_EQ(record.nRuningTime(), 0);
  record.requestDate = 1000;
  record.responeDate = 1250.7;
  record.clintCompleteData = 1262.7;
  EXPECT_EQ(record.nRuningTime(), 250);
  EXPECT_DOUBLE_EQ(record.cRuningTime(), 12);
}

}  // namespace
}  // namespace app
