#pragma once

#include <string>

#include "app/expand/TabTopScreen.h"

namespace app {

// The news tab's top screen ("NEWS_HOME_SCREEN"): a header with the news logo
// and a strip of three tabs, official news, video news and activities, whose
// pages are made on their first selection and kept. Its data object is the
// index of the tab to select (0, 1 or 2); without one the official tab is
// selected. Making it installs the news configuration, once per run.
class NewsHomeScreen : public TabTopScreen {
 public:
  static constexpr int kTabCount = 3;

  NewsHomeScreen();

  // Each show with new data lays the tab strip out again, so that the data picks the tab.
  void setData(platform::runtime::Value data) override;

  // The tab the data object names: 0, 1 or 2, else 0.
  int tabIndex() const;

  std::string className() const override { return "NewsHomeScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void initSelect() override;
};

}  // namespace app
