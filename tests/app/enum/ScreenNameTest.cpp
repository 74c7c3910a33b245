/*
 * Guards the table of screen ids. One test walks the whole table for duplicate ids and for ids
 * that differ from their names; the other pins chosen constants to literal spellings, so that a
 * well-meant correction of an odd spelling fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "app/enum/ScreenName.h"

namespace {

using app::ScreenName;

TEST(ScreenNameTest, EveryIdIsItsOwnNameButTheVideoNewsAndNoTwoShareOne) {
  std::set<std::string_view> values;
  for (const ScreenName::Entry& e : ScreenName::all()) {
    // The second member of the result is false when the id is already in the set, so a shared id
    // fails at its later row.
    EXPECT_TRUE(values.insert(e.value).second) << e.name << " shares its id " << e.value;
    // Skipped after the insert, so this id is still checked for uniqueness.
    if (e.name == "NEWS_VIDEO_SCREEN") continue;
    EXPECT_EQ(e.value, e.name);
  }
}

TEST(ScreenNameTest, TheIdsOthersRelyOnAreInTheTableWithTheirSpelling) {
  // The constant and the table row are compared with the literal separately, since either could
  // change without the other.
  struct Case {
    std::string_view constant;
    std::string_view name;
    std::string_view id;
  };
  // The shell's first screen, those the server client and the news screens show by id,
  // and the spellings that look like slips but are the ids everywhere.
  const Case cases[] = {
      {ScreenName::NEWS_HOME_SCREEN, "NEWS_HOME_SCREEN", "NEWS_HOME_SCREEN"},
      {ScreenName::MY_CARPORT_SCREEN, "MY_CARPORT_SCREEN", "MY_CARPORT_SCREEN"},
      {ScreenName::NEWS_VIDEO_DETAIL_SCREEN, "NEWS_VIDEO_DETAIL_SCREEN", "NEWS_VIDEO_DETAIL_SCREEN"},
      {ScreenName::APPLICATION_SCREEN, "APPLICATION_SCREEN", "APPLICATION_SCREEN"},
      {ScreenName::GUIDE_SCREEN, "GUIDE_SCREEN", "GUIDE_SCREEN"},
      {ScreenName::NEWS_VIDEO_SCREEN, "NEWS_VIDEO_SCREEN", "NEWS_VEDIO_SCREEN"},
      {ScreenName::ACTIVTY_LIST_SCREEN, "ACTIVTY_LIST_SCREEN", "ACTIVTY_LIST_SCREEN"},
      {ScreenName::MAINTAINPPOINTMENT_INDEXT_SCREEN, "MAINTAINPPOINTMENT_INDEXT_SCREEN",
       "MAINTAINPPOINTMENT_INDEXT_SCREEN"},
      {ScreenName::SERVE_STATICON_GPS_SCREEN, "SERVE_STATICON_GPS_SCREEN", "SERVE_STATICON_GPS_SCREEN"},
      {ScreenName::RIDERSPRIVILEGE_INFOR_SCREEN, "RIDERSPRIVILEGE_INFOR_SCREEN", "RIDERSPRIVILEGE_INFOR_SCREEN"},
  };
  const auto all = ScreenName::all();
  for (const Case& c : cases) {
    EXPECT_EQ(c.constant, c.id) << c.name;
    const auto row = std::find_if(all.begin(), all.end(), [&](const ScreenName::Entry& e) { return e.name == c.name; });
    // Stops the test here, because the next line would dereference the end iterator.
    ASSERT_NE(row, all.end()) << c.name << " is missing from the table";
    EXPECT_EQ(row->value, c.id) << c.name;
  }
}

}  // namespace
