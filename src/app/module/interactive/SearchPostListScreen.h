#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace app {

// The post search results ("SEARCHPOST_LIST_SCREEN"): the matching threads in one
// list without paging, rows of the thread list's kind. Every visit searches again
// for the stored keywords; its back button leads to the interactive tab.
class SearchPostListScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitle = "搜索结果";

  SearchPostListScreen();
  ~SearchPostListScreen() override;

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  // A result was chosen: its thread opens, and the thread's back comes here again.
  void openThread(std::int32_t tid);

  std::string className() const override { return "SearchPostListScreen"; }

 protected:
  // The list exists from the screen's making: its mediator may arrive before the layout.
  void initSprite() override;
  void initialize() override;
  void draw() override;
  void dispatchBackHandler() override;

 private:
  void onBackTriggered(platform::display::Event& e);

  std::shared_ptr<platform::controls::Button> backBtn_;
};

}  // namespace app
