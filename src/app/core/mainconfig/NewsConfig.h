#pragma once

#include "app/core/GameConfig.h"

namespace app {

// The news tab's wiring, installed once by the news home's constructor, that is
// on the first show of the news home: its constructor registers the news group
// of screens (the further news screens and the forum, group, activity and mall
// screens reached from every tab) with the main UI; configure() maps the news
// views to their mediators and the news events to their commands.
class NewsConfig : public GameConfig {
 public:
  NewsConfig();
  std::string className() const override { return "NewsConfig"; }

 protected:
  void mediators() override;
  void commands() override;
};

}  // namespace app
