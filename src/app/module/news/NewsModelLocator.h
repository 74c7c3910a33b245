#pragma once

#include "platform/base/Value.h"

namespace app {

// What the news screens hand to each other: the data object the article detail
// is shown with, where the detail's back leads, and the space the detail keeps
// under the article body. Reached through getInstance(); constructing a second
// one throws "Singleton class".
class NewsModelLocator {
 public:
  using Value = platform::runtime::Value;

  // Where the article detail's back leads.
  enum Back : int {
    BACK_NEWS_HOME = 1,
    BACK_MORE_OFFICIAL = 2,
    BACK_VIDEO_TAB = 3,
    BACK_VIDEO_LIST = 4,
    BACK_ACTIVITY_LIST = 5,
    BACK_CARE_CLASSROOM = 6,
  };

  static NewsModelLocator& getInstance();

  NewsModelLocator();
  ~NewsModelLocator();
  NewsModelLocator(const NewsModelLocator&) = delete;
  NewsModelLocator& operator=(const NewsModelLocator&) = delete;

  // The detail's data object: `title` (its header) and `aid` (the article).
  Value newsItemObj = Value::object();
  int newsBack = 0;
  int newsGapHeight = 0;
};

}  // namespace app
