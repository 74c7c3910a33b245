#pragma once

#include <memory>
#include <string>

#include "app/expand/BannerTabScreen.h"

namespace app {

class TopSearchbar;

// The car encyclopedia's home ("WIKI_TAB_SCREEN"): under its header one scrolling page
// holds the banner with the keyword bar over it, the strip of the three tabs (featured
// entries, categories, picture entries) and the chosen tab. Back and home show the
// application tab.
class WikiTabScreen : public BannerTabScreen {
 public:
  static constexpr const char* kTitle = "Kavlo大百科";
  static constexpr const char* kBannerPath = "data/app/general/wikiTopImg.jpg";
  static constexpr double kSearchBarX = 16;
  static constexpr double kSearchBarY = 20;

  WikiTabScreen();
  ~WikiTabScreen() override;

  const std::shared_ptr<TopSearchbar>& searchBar() const { return searchBar_; }
  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& homeBtn() const { return homeBtn_; }

  void dispatchBackHandler() override;

  std::string className() const override { return "WikiTabScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  // The first tab is chosen at the first layout only: a return finds the tab it left.
  void initSelect() override;

 private:
  void onBack(platform::display::Event& e);

  bool tabChosen_ = false;
  std::shared_ptr<TopSearchbar> searchBar_;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> homeBtn_;
};

}  // namespace app
