#pragma once

#include <memory>
#include <string>

#include "app/module/interactive/InteractiveTabFrame.h"

namespace app {

class InteractiveVO;

// The interactive tab ("INTERACTIVE_SCREEN"): a header with the tab's title
// picture and the post-search button, and four picture tabs (forum, driver
// groups, mall, driver activities), each showing its inner frame. Whatever data
// a caller passes is replaced by the hand-off record, and every show selects
// the outer tab the record names (backIndex); the search button shows only on
// the forum tab. Making it installs the community configuration, which start-up
// has installed already, so nothing changes.
class InteractiveScreen : public InteractiveTabFrame {
 public:
  static constexpr int kForumTab = 0;
  static constexpr const char* kSearchTitle = "帖子搜索";

  InteractiveScreen();

  // Stores the hand-off record in place of `data`.
  void setData(platform::runtime::Value data) override;

  const std::shared_ptr<platform::controls::Button>& searchButton() const { return searchBtn_; }

  std::string className() const override { return "InteractiveScreen"; }

 protected:
  void initialize() override;
  int tabToSelect() const override;
  void tabSelected(int index) override;

 private:
  std::shared_ptr<InteractiveVO> record() const;
  void onSearchTriggered(platform::display::Event& e);

  std::shared_ptr<platform::controls::Button> searchBtn_;
};

}  // namespace app
