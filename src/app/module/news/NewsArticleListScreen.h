#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::controls {
class Button;
}

namespace app {

// The base of the news's full-screen article lists: a blue header whose left
// item is a back button, over a paging list of article rows the height of the
// viewport under the header; no bottom bar. The header's back button and the
// hardware back key both call back().
class NewsArticleListScreen : public TabTopScreen {
 public:
  explicit NewsArticleListScreen(std::string titleTextId);
  ~NewsArticleListScreen() override;

  // Where this list leads back to.
  virtual void back() = 0;

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  // The header's title; settable before the header exists.
  std::string title() const;
  void setTitle(const std::string& title);

  std::string className() const override { return "NewsArticleListScreen"; }

 protected:
  void initialize() override;
  void dispatchBackHandler() override { back(); }

 private:
  void onBackTriggered(platform::display::Event& e);

  std::string title_;
  std::shared_ptr<platform::controls::Button> backBtn_;
};

}  // namespace app
