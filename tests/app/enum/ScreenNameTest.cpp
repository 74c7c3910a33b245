#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "app/enum/ScreenName.h"

namespace {

using app::ScreenName;

TEST(ScreenNameTest, EveryIdIsItsOwnNameButTheVideoNews) {
  std::set<std::string_view> values;
  for (const ScreenName::Entry& e : ScreenName::all()) {
    values.insert(e.value);
    if (e.name == "NEWS_VIDEO_SCREEN") continue;
    EXPECT_EQ(e.value, e.name);
  }
  EXPECT_EQ(ScreenName::all().size(), 110u);
  EXPECT_EQ(values.size(), 110u);  // no two screens share an id
}

TEST(ScreenNameTest, OddSpellingsStandAsTheyAre) {
  EXPECT_EQ(ScreenName::NEWS_VIDEO_SCREEN, "NEWS_VEDIO_SCREEN");
  EXPECT_EQ(ScreenName::ACTIVTY_LIST_SCREEN, "ACTIVTY_LIST_SCREEN");
  EXPECT_EQ(ScreenName::MAINTAINPPOINTMENT_INDEXT_SCREEN, "MAINTAINPPOINTMENT_INDEXT_SCREEN");
  EXPECT_EQ(ScreenName::SERVE_STATICON_GPS_SCREEN, "SERVE_STATICON_GPS_SCREEN");
  EXPECT_EQ(ScreenName::RIDERSPRIVILEGE_INFOR_SCREEN, "RIDERSPRIVILEGE_INFOR_SCREEN");
}

}  // namespace
